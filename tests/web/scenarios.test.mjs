// The project's scenarios (tests/scenarios/) played in the page: the game's own scenario runner,
// built into the same WebAssembly as the page, plays each headless inside Chromium, so every
// ending below is reached by the browser build's code. Chapters 2, 9, 13, 17 and 24, every
// ending of each, and the chapter-1 scenarios the first test plays with real pointer events.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import { newContext, repo, start } from './browser.mjs';

const chapters = /./;
const scenarios = readdirSync(join(repo, 'tests/scenarios'))
  .filter((name) => name.endsWith('.scenario') && chapters.test(name)).sort();

let site;
let context;
before(async () => {
  site = await start();
  context = await newContext(site.browser);
});
after(async () => { await site.close(); });

for (const scenario of scenarios) {
  test(scenario, async () => {
    const page = await context.newPage();
    await page.goto(`${site.url}?scenario=scenarios/${scenario}`);
    const report = new RegExp(`^/scenario/${scenario.replace(/\./g, '\\.')}: (passed|FAILED|not played)`);
    await page.waitForFunction((source) => Module.logLines.some((line) => new RegExp(source).test(line)),
      report.source, { timeout: 120000 });
    const lines = await page.evaluate(() => Module.logLines.slice());
    const outcome = lines.find((line) => report.test(line));
    await page.close();
    assert.match(outcome, /: passed/, lines.slice(-40).join('\n'));
  });
}
