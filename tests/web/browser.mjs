// What the browser tests share: Debian's Chromium (headless) driven by playwright-core, the page
// served from build/web/ (and the scenarios from tests/scenarios/), and a Game that plays the
// page with real pointer and touch events at the places the page says its objects are.
import { execFileSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { serve } from './serve.mjs';

export const repo = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
// Installed by tools/web.sh from tests/web/package.json.
const { chromium } = await import(
  pathToFileURL(join(repo, 'build/web-test/node_modules/playwright-core/index.mjs')).href);

// The browser on the PATH (Debian's chromium), or the one CHROMIUM names.
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'])
    .toString().trim();
}

// Without the background-networking flags Chromium keeps calling home, which a closed network
// refuses many times over. Chromium will not start as root without --no-sandbox; it is passed
// only then.
const flags = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync'];
if (process.getuid?.() === 0) flags.push('--no-sandbox');

// A browser keeping its profile in `folder`, as a player's does across restarts; with the
// page's size and language of newContext.
export function launchWithProfile(folder) {
  return chromium.launchPersistentContext(folder, { executablePath: chromiumPath(), args: flags,
    viewport: { width: 540, height: 960 }, locale: 'en-US' });
}

// Serves build/web/ with tests/scenarios/ under /scenarios/, starts the browser.
export async function start() {
  const server = await serve(join(repo, 'build/web'), 0, { '/scenarios/': join(repo, 'tests/scenarios') });
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: flags });
  const url = `http://127.0.0.1:${server.port}/`;
  return {
    url,
    browser,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// A phone-shaped page (540 x 960 CSS pixels: the canvas fills it exactly) in English.
export async function newContext(browser, options = {}) {
  return browser.newContext({ viewport: { width: 540, height: 960 }, locale: 'en-US', hasTouch: true,
    ...options });
}

const seconds = 1000;

export class Game {
  constructor(page) {
    this.page = page;
    this.touch = null;  // a DevTools session, for touch events
  }

  static async open(context, url) {
    const game = new Game(await context.newPage());
    game.page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
    await game.page.goto(url);
    await game.page.waitForFunction(() => window.firstFrameAt, null, { timeout: 60 * seconds });
    return game;
  }

  async call(name, argument) {
    return this.page.evaluate(([name, argument]) =>
      JSON.parse(Module.ccall(name, 'string', argument === undefined ? [] : ['string'],
                              argument === undefined ? [] : [argument])), [name, argument]);
  }

  find(name) { return this.call('lovedrops_find', name); }
  storeKey(key) { return this.call('lovedrops_store_key', key); }
  scene() { return this.call('lovedrops_scene'); }
  log() { return this.page.evaluate(() => Module.logLines.slice()); }

  // Waits until `test` (async) holds, checking every 100 ms; fails naming `what`.
  async until(what, test, timeout = 30 * seconds) {
    const end = Date.now() + timeout;
    for (;;) {
      if (await test()) return;
      if (Date.now() > end) throw new Error(`waited ${timeout / seconds} s for ${what}`);
      await this.page.waitForTimeout(100);
    }
  }

  async shown(name, timeout) {
    let place;
    await this.until(`${name} to be shown`, async () => (place = await this.find(name)).shown, timeout);
    return place;
  }

  async hidden(name, timeout) {
    await this.until(`${name} to be hidden`, async () => !(await this.find(name)).shown, timeout);
  }

  async sceneIs(name, timeout) {
    await this.until(`scene ${name}`, async () => (await this.scene()) === name, timeout);
  }

  // A tap with the mouse, or with a finger when `finger` is set, at the centre of `name`.
  async tap(name, { finger = false } = {}) {
    const { x, y } = await this.shown(name);
    if (finger) {
      await this.fingers('touchStart', [{ x, y }]);
      await this.page.waitForTimeout(50);
      await this.fingers('touchEnd', []);
    } else {
      await this.page.mouse.move(x, y);
      await this.page.mouse.down();
      await this.page.waitForTimeout(50);
      await this.page.mouse.up();
    }
    await this.page.waitForTimeout(100);
  }

  // Presses `from`, moves to `to` in 10 steps a frame apart, releases there. With a finger,
  // `secondFinger` names an object a second finger presses halfway and lifts before the end.
  async drag(from, to, { finger = false, secondFinger = null } = {}) {
    const start = await this.shown(from);
    const end = await this.shown(to);
    const second = secondFinger ? await this.shown(secondFinger) : null;
    const steps = 10;
    const at = (i) => ({ x: start.x + ((end.x - start.x) * i) / steps, y: start.y + ((end.y - start.y) * i) / steps });
    const points = (i) => (second && i >= steps / 2 && i < steps ? [at(i), second] : [at(i)]);
    if (finger) await this.fingers('touchStart', points(0));
    else {
      await this.page.mouse.move(start.x, start.y);
      await this.page.mouse.down();
    }
    for (let i = 1; i <= steps; ++i) {
      await this.page.waitForTimeout(17);
      if (!finger) await this.page.mouse.move(at(i).x, at(i).y);
      else if (points(i).length > points(i - 1).length) await this.fingers('touchStart', points(i));
      else if (points(i).length < points(i - 1).length) await this.fingers('touchEnd', points(i));
      else await this.fingers('touchMove', points(i));
    }
    await this.page.waitForTimeout(50);
    if (finger) await this.fingers('touchEnd', []);
    else await this.page.mouse.up();
    await this.page.waitForTimeout(100);
  }

  // Touch points through DevTools' Input domain, as a touch screen reports them.
  async fingers(type, touchPoints) {
    if (!this.touch) this.touch = await this.page.context().newCDPSession(this.page);
    await this.touch.send('Input.dispatchTouchEvent', { type, touchPoints });
  }

  async back() {
    await this.page.keyboard.press('Escape');
  }
}
