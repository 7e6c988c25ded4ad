// A new player in the browser: the start screen, the tutorial that chapter 1 opens on a first
// run (played with the mouse), then chapter 1 to its win "雨中浪漫" (played with a finger, a
// second one ignored),
// then a reload: the completion, the ending and the stamp on chapter 1's card are still there.
// On the way, the start screen and chapter 1's first moment are compared with the desktop's
// pictures of them (docs/screenshots/, made by tools/screenshots.sh).
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Game, newContext, repo, start } from './browser.mjs';
import { comparePictures } from './compare_pictures.mjs';

let site;
before(async () => { site = await start(); });
after(async () => { await site.close(); });

// The windmill brings the rain a few seconds later and the game stays locked until then;
// the rain ("yu") shows the moment it opens again.
async function bringTheRain(game, windmill, finger) {
  await game.tap(windmill, { finger });
  await game.shown('yu', 20000);
  await game.page.waitForTimeout(500);
}

async function pickTheUmbrella(game, finger) {
  await game.tap('san', { finger });
  await game.shown('TipPanel');
  await game.tap('TipPanel', { finger });
  await game.hidden('TipPanel');
}

// Near-identical: the same picture but for what moves (the desktop's shot is taken at one
// moment of game time, the browser's near it). The desktop's pictures are made without the
// native part, so a chapter's banner advertisement (its bottom tenth) is left out.
async function looksLikeTheDesktop(game, desktopPicture, most, rows = 1) {
  const shot = await game.page.screenshot();
  if (process.env.LOVEDROPS_WEB_SHOTS) writeFileSync(join(process.env.LOVEDROPS_WEB_SHOTS, desktopPicture), shot);
  const figures = await comparePictures(game.page.context().browser(), shot,
    join(repo, 'docs/screenshots', desktopPicture), rows);
  console.log(`${desktopPicture}: mean difference ${figures.meanDifference.toFixed(2)} of 255, ` +
              `${(figures.differingShare * 100).toFixed(2)} % of pixels differ`);
  assert.ok(figures.meanDifference < most.mean && figures.differingShare < most.share,
    `${desktopPicture}: ${JSON.stringify(figures)}`);
}

test('a new player plays the tutorial and chapter 1 to its win, and a reload keeps both', async () => {
  const context = await newContext(site.browser);
  const game = await Game.open(context, site.url);
  await game.sceneIs('StartGame');
  // The desktop's picture is taken 3 s after the start.
  await game.page.waitForFunction(() => performance.now() - window.firstFrameAt > 2900);
  await looksLikeTheDesktop(game, 'start_panel.png', { mean: 3, share: 0.03 });
  await game.tap('StartBtn');
  await game.tap('level1');
  await game.sceneIs('StageHall');

  // The tutorial (level 25), with the mouse: its introduction, then windmill, umbrella, girl.
  await game.shown('EnterBtn', 40000);
  await game.tap('EnterBtn');
  await bringTheRain(game, 'fengche', false);
  await pickTheUmbrella(game, false);
  await game.drag('Slot1', 'nvzhu');
  await game.shown('Success', 20000);
  assert.equal((await game.storeKey('ZQTutorial')).int, 0);
  assert.equal((await game.storeKey('ZQComplete25')).has, true);

  // Chapter 1 proper, with a finger.
  await game.tap('HomeBtn', { finger: true });
  await game.sceneIs('StartGame');
  await game.tap('level1', { finger: true });
  await game.sceneIs('StageHall');
  await game.shown('fengcheye', 20000);
  await game.hidden('LoadPanel');
  await game.page.waitForTimeout(500);
  await looksLikeTheDesktop(game, 'level_1.png', { mean: 2, share: 0.02 }, 0.9);
  await pickTheUmbrella(game, true);
  await bringTheRain(game, 'fengcheye', true);
  // A second finger on the back button meanwhile is ignored: the level stays, the drop wins.
  await game.drag('Slot1', 'nvzhu', { finger: true, secondFinger: 'BackBtn' });
  await game.shown('Success', 20000);
  assert.equal(await game.scene(), 'StageHall');
  const ending = await game.storeKey('雨中浪漫');
  assert.equal(ending.has, true, 'the ending is recorded');
  assert.equal(ending.persistent, true, 'the store is in the browser\'s storage');
  assert.equal((await game.storeKey('ZQComplete1')).has, true);
  // The save reaches IndexedDB before the page goes.
  await game.until('the store to be written to IndexedDB',
    () => game.page.evaluate(() => !Module.storageSyncing && Module.storageSynced > 0));

  await game.page.reload();
  await game.page.waitForFunction(() => window.firstFrameAt, null, { timeout: 60000 });
  await game.sceneIs('StartGame');
  assert.equal((await game.storeKey('雨中浪漫')).has, true, 'the ending survives the reload');
  assert.equal((await game.storeKey('ZQComplete1')).has, true, 'the completion survives the reload');
  await game.tap('StartBtn');
  await game.shown('Stamp', 10000);
  await context.close();
});
