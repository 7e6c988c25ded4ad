// A new player in the browser: the start screen, the tutorial that chapter 1 opens on a first
// run (played with the mouse), then chapter 1 to its win "雨中浪漫" (played with a finger),
// then a reload: the completion, the ending and the stamp on chapter 1's card are still there.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { Game, newContext, start } from './browser.mjs';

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

test('a new player plays the tutorial and chapter 1 to its win, and a reload keeps both', async () => {
  const context = await newContext(site.browser);
  const game = await Game.open(context, site.url);
  await game.sceneIs('StartGame');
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
  await pickTheUmbrella(game, true);
  await bringTheRain(game, 'fengcheye', true);
  await game.drag('Slot1', 'nvzhu', { finger: true });
  await game.shown('Success', 20000);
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
