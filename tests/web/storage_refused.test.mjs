// A browser that refuses the page its storage (as private browsing or blocked site data do: every
// IndexedDB open fails): the game says so, plays on from memory, reads back what it wrote, and
// a reload starts afresh.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { Game, newContext, start } from './browser.mjs';

let site;
before(async () => { site = await start(); });
after(async () => { await site.close(); });

test('refused storage shows the save notice and the run goes on from memory', async () => {
  const context = await newContext(site.browser);
  await context.addInitScript(() => {
    IDBFactory.prototype.open = function () {
      throw new DOMException('The user denied permission to access the database.', 'SecurityError');
    };
  });
  const game = await Game.open(context, site.url);
  await game.sceneIs('StartGame');
  const notice = await game.shown('panel(Clone)', 10000);
  assert.equal(notice.text, 'Progress cannot be saved right now.');
  assert.ok((await game.log()).some((line) => line.includes('browser storage refused')));

  await game.tap('StartBtn');
  await game.tap('level1');
  await game.sceneIs('StageHall');
  const level = await game.storeKey('ZQCurrentLevel');
  assert.equal(level.int, 1, 'the run reads back what it wrote');
  assert.equal(level.persistent, false);

  await game.page.reload();
  await game.page.waitForFunction(() => window.firstFrameAt, null, { timeout: 60000 });
  await game.sceneIs('StartGame');
  assert.equal((await game.storeKey('ZQCurrentLevel')).has, false, 'nothing was kept');
  await context.close();
});
