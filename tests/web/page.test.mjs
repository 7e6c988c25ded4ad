// The page around the game: the canvas fills a phone-shaped page and sits centred on a wide
// one, nothing scrolls or zooms under a finger, Escape is the back key, the browser's language
// is the game's, and a second finger is ignored while the first one drags.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { Game, newContext, start } from './browser.mjs';

let site;
before(async () => { site = await start(); });
after(async () => { await site.close(); });

test('the canvas fills a 540 x 960 page and is centred on a wide one', async () => {
  for (const [width, height] of [[540, 960], [1280, 800], [390, 844]]) {
    const context = await newContext(site.browser, { viewport: { width, height } });
    const game = await Game.open(context, site.url);
    await game.sceneIs('StartGame');
    const page = await game.page.evaluate(() => {
      const canvas = document.getElementById('canvas');
      const box = canvas.getBoundingClientRect();
      return { width: box.width, height: box.height, pixels: canvas.width,
               touchAction: getComputedStyle(canvas).touchAction,
               scrolls: document.documentElement.scrollHeight > innerHeight,
               ratio: devicePixelRatio };
    });
    assert.deepEqual([page.width, page.height], [width, height], 'the canvas is the page');
    assert.equal(page.pixels, width * page.ratio);
    assert.equal(page.touchAction, 'none');
    assert.equal(page.scrolls, false);
    // The start panel covers the whole 1080 x 1920 canvas: its centre is the canvas's.
    const panel = await game.shown('StartPanel');
    const scale = Math.min(width / 1080, height / 1920);
    assert.ok(Math.abs(panel.x - width / 2) < 1, `centred across at ${width} x ${height}`);
    assert.ok(Math.abs(panel.y - height / 2) < 1, `centred down at ${width} x ${height}`);
    const button = await game.shown('StartBtn');
    assert.ok(button.y > height / 2 && button.y < height / 2 + 960 * scale);
    await context.close();
  }
});

test('a phone turned sideways: the canvas follows the page', async () => {
  const context = await newContext(site.browser);
  const game = await Game.open(context, site.url);
  await game.sceneIs('StartGame');
  await game.page.setViewportSize({ width: 960, height: 540 });
  await game.until('the canvas to take the new size', () =>
    game.page.evaluate(() => document.getElementById('canvas').width === 960 * devicePixelRatio));
  const panel = await game.shown('StartPanel');
  assert.deepEqual([Math.round(panel.x), Math.round(panel.y)], [480, 270]);
  await context.close();
});

test('the browser\'s language is the game\'s', async () => {
  for (const [locale, label] of [['en-US', 'Start'], ['ja-JP', 'スタート'], ['ko-KR', null]]) {
    const context = await newContext(site.browser, { locale });
    const game = await Game.open(context, site.url);
    await game.sceneIs('StartGame');
    const text = (await game.shown('StartBtn')).text;
    if (label) assert.equal(text, label, locale);
    else assert.ok(text !== 'Start' && text.length > 0, `${locale}: ${text}`);
    await context.close();
  }
});

test('Escape is the back key', async () => {
  const context = await newContext(site.browser);
  const game = await Game.open(context, site.url);
  await game.sceneIs('StartGame');
  await game.page.focus('#canvas');
  await game.back();
  // One press warns before quitting, as a phone's back key does.
  await game.until('the back key\'s warning', async () =>
    (await game.log()).some((line) => line.includes('Press back again to quit')), 5000);
  await context.close();
});

test('the loading bar follows the data as it arrives', async () => {
  const context = await newContext(site.browser);
  await context.addInitScript(() => {
    window.barWidths = [];
    document.addEventListener('DOMContentLoaded', () => {
      const fill = document.querySelector('#loading .fill');
      new MutationObserver(() => window.barWidths.push(parseFloat(fill.style.width)))
        .observe(fill, { attributes: true, attributeFilter: ['style'] });
    });
  });
  const page = await context.newPage();
  // A slow line (16 MB/s), so that the data takes about a second.
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 20, downloadThroughput: 16 * 1024 * 1024, uploadThroughput: -1 });
  await page.goto(site.url);
  await page.waitForFunction(() => window.firstFrameAt, null, { timeout: 60000 });
  const widths = await page.evaluate(() => window.barWidths);
  assert.ok(widths.length >= 5, `the bar moved ${widths.length} times`);
  assert.deepEqual(widths, [...widths].sort((a, b) => a - b), 'it only grows');
  assert.equal(widths.at(-1), 100);
  assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display), 'none');
  await context.close();
});
