// A save survives the browser: the player opens chapter 2, the browser is closed and started
// again with the same profile, and the game still has the chapter it stored.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Game, launchWithProfile, start } from './browser.mjs';

let site;
let profile;
before(async () => {
  site = await start();
  profile = mkdtempSync(join(tmpdir(), 'lovedrops-profile-'));
});
after(async () => {
  await site.close();
  rmSync(profile, { recursive: true, force: true });
});

test('what the game saved is there after the browser restarts', async () => {
  let browser = await launchWithProfile(profile);
  let game = await Game.open(browser, site.url);
  await game.sceneIs('StartGame');
  await game.tap('StartBtn');
  await game.tap('level2');
  await game.sceneIs('StageHall');
  assert.equal((await game.storeKey('ZQCurrentLevel')).int, 2);
  await game.until('the store to be written to IndexedDB',
    () => game.page.evaluate(() => !Module.storageSyncing && Module.storageSynced > 0));
  await browser.close();

  browser = await launchWithProfile(profile);
  game = await Game.open(browser, site.url);
  await game.sceneIs('StartGame');
  const level = await game.storeKey('ZQCurrentLevel');
  assert.equal(level.int, 2, 'the chosen chapter is still saved');
  assert.equal(level.persistent, true);
  await browser.close();
});
