// After a first visit the service worker has every file of the page: with the network gone, a
// reload starts the game and it plays (the level selection opens).
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { Game, newContext, start } from './browser.mjs';

let site;
before(async () => { site = await start(); });
after(async () => { await site.close(); });

test('the game starts and plays offline after the first visit', async () => {
  const context = await newContext(site.browser);
  const game = await Game.open(context, site.url);
  await game.page.waitForFunction(async () => (await navigator.serviceWorker.ready).active !== null,
    null, { timeout: 60000 });
  await context.setOffline(true);
  await game.page.reload();
  await game.page.waitForFunction(() => window.firstFrameAt, null, { timeout: 60000 });
  assert.equal(await game.page.evaluate(() => navigator.serviceWorker.controller !== null), true);
  await game.sceneIs('StartGame');
  await game.tap('StartBtn');
  await game.shown('level1');
  await context.close();
});
