// The browser build's figures, on this machine in headless Chromium, beside the desktop's:
//   transfer  bytes over the wire for a first visit (gzip, as served by tests/web/serve.mjs),
//             file by file
//   start     navigation to the first start-screen frame: cold (a new profile), and again with
//             the service worker serving every file (median of 3 each)
//   frame     the loop's time a frame at 540 x 960 (steps and drawing): on the start screen and
//             in the tutorial level, 10 s each
//   heap      the WebAssembly memory at its peak (it never shrinks) after those
// Goals: under 20 MB to transfer, under 2 s to the first frame cold, under 4 ms a frame, under
// 96 MB of heap. Figures, not a test: it fails only when the page does not run.
// Usage: tools/web.sh bench (builds the page first); the desktop's figures come from
// build/release/ when it has the game and its benches (cmake --preset release, then build).
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { Game, newContext, repo, start } from '../tests/web/browser.mjs';

const megabytes = (bytes) => (bytes / (1024 * 1024)).toFixed(2);
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const site = await start();

// A first visit in a new profile, with what came over the wire counted by DevTools.
async function coldVisit() {
  const context = await newContext(site.browser);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  const names = new Map();
  const transfer = new Map();
  cdp.on('Network.responseReceived', (event) => names.set(event.requestId, new URL(event.response.url).pathname));
  cdp.on('Network.loadingFinished', (event) => {
    const name = names.get(event.requestId);
    if (name) transfer.set(name, (transfer.get(name) || 0) + event.encodedDataLength);
  });
  await page.goto(site.url);
  await page.waitForFunction(() => window.firstFrameAt, null, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => window.firstFrameAt);
  // The service worker has the page's files once it controls the page.
  await page.waitForFunction(async () => (await navigator.serviceWorker.ready).active !== null);
  return { context, page, firstFrame, transfer };
}

// One visit first, not timed: the server compresses each file at its first request, as a
// static host has it compressed beforehand.
await (await coldVisit()).context.close();
const cold = [];
let first = null;
for (let run = 0; run < 3; ++run) {
  const visit = await coldVisit();
  cold.push(visit.firstFrame);
  if (run < 2) await visit.context.close();
  else first = visit;
}
const warm = [];
for (let run = 0; run < 3; ++run) {
  await first.page.reload();
  await first.page.waitForFunction(() => window.firstFrameAt, null, { timeout: 60000 });
  warm.push(await first.page.evaluate(() => window.firstFrameAt));
}
const fromWorker = await first.page.evaluate(() => navigator.serviceWorker.controller !== null);

console.log('web page (build/web/) in headless Chromium at 540 x 960');
console.log('transfer, first visit (gzip):');
let total = 0;
for (const [name, bytes] of [...first.transfer].sort((a, b) => b[1] - a[1])) {
  total += bytes;
  console.log(`  ${name.padEnd(24)} ${megabytes(bytes).padStart(7)} MB`);
}
console.log(`  ${'all'.padEnd(24)} ${megabytes(total).padStart(7)} MB   (goal: under 20 MB)`);
console.log(`first start-screen frame, cold:  ${median(cold).toFixed(0)} ms (runs: ${cold.map((t) => t.toFixed(0)).join(', ')}; goal: under 2000 ms)`);
console.log(`first start-screen frame, from the service worker: ${median(warm).toFixed(0)} ms (runs: ${warm.map((t) => t.toFixed(0)).join(', ')}; served by it: ${fromWorker})`);

const game = new Game(first.page);
const frames = () => first.page.evaluate(() => JSON.parse(Module.ccall('lovedrops_frame_times', 'string', [], [])));
await first.page.waitForTimeout(10000);
const startScreen = await frames();
await game.tap('StartBtn');
await game.tap('level1');
await game.sceneIs('StageHall');
await first.page.waitForTimeout(10000);
const level = await frames();
const show = (what, f) => console.log(`frame time, ${what}: mean ${f.mean.toFixed(2)} ms, 95th percentile ${f.p95.toFixed(2)} ms, longest ${f.max.toFixed(2)} ms (goal: under 4 ms)`);
show('start screen', startScreen);
show('tutorial level', level);
const heap = await first.page.evaluate(() => Module.HEAP8.length);
console.log(`WebAssembly heap at its peak: ${megabytes(heap)} MB (goal: under 96 MB)`);
await site.close();

// The desktop's side, from the release build when it is there.
console.log('desktop (build/release/):');
const folderBytes = (folder) => readdirSync(folder, { recursive: true })
  .map((name) => join(folder, name)).filter((path) => statSync(path).isFile() && !path.endsWith('.md'))
  .reduce((sum, path) => sum + statSync(path).size, 0);
console.log(`  data/ ${megabytes(folderBytes(join(repo, 'data')))} MB on disk`);
const game_ = join(repo, 'build/release/game/lovedrops');
const startup = join(repo, 'build/release/bench/startup_bench');
if (existsSync(game_)) console.log(`  lovedrops ${megabytes(statSync(game_).size)} MB`);
if (existsSync(startup)) {
  try {
    const command = process.env.DISPLAY ? [startup, game_, '3'] : ['xvfb-run', '-a', '-s', '-screen 0 1280x1024x24', startup, game_, '3'];
    console.log(execFileSync(command[0], command.slice(1)).toString().trim().split('\n').map((l) => `  ${l}`).join('\n'));
  } catch (error) {
    console.log(`  startup_bench did not run: ${error.message.split('\n')[0]}`);
  }
} else {
  console.log('  (build the release preset for the desktop\'s start-up figures: build/release/bench/startup_bench)');
}
