// The ad configuration fetched in the page through the browser's fetch, from servers that
// answer well and badly: the same limits as libcurl on the desktop (a 1 MiB body, the connect
// time-out, the low-speed limit), and each outcome logged once; the game goes on to the start
// screen whatever the server does.
import { test, after, before } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { Game, newContext, start } from './browser.mjs';

const allowed = { 'Access-Control-Allow-Origin': '*' };
// The paths of the requests whose connection is open.
const open = new Set();
const twoMegabytes = 'x'.repeat(2 * 1024 * 1024);
const routes = {
  '/good': (request, response) => response.writeHead(200, { ...allowed, 'Content-Type': 'application/json' })
    .end('{"Banner": "GDT", "CP": "CSJ", "INFO": "GDT", "VIDEO": "CSJ"}'),
  '/missing': (request, response) => response.writeHead(404, allowed).end('no such file'),
  '/large': (request, response) => response.writeHead(200, allowed).end(twoMegabytes),
  // Without a length: the body is counted as it arrives.
  '/large-unannounced': (request, response) => {
    response.writeHead(200, { ...allowed, 'Transfer-Encoding': 'chunked' });
    for (let i = 0; i < 32; ++i) response.write(twoMegabytes.slice(0, 64 * 1024));
    response.end();
  },
  // Headers, then ten bytes a second: the low-speed limit ends it. (With its type named,
  // Chromium hands the headers on at once rather than waiting for bytes to sniff a type from.)
  '/trickle': (request, response) => {
    response.writeHead(200, { ...allowed, 'Content-Type': 'application/json', 'X-Content-Type-Options': 'nosniff' });
    response.flushHeaders();
    const timer = setInterval(() => response.write('xxxxxxxxxx'), 1000);
    response.on('close', () => clearInterval(timer));
  },
  // Takes the connection and never answers.
  '/silent': () => {},
  // An answer the page may not read: no permission for its origin.
  '/foreign': (request, response) => response.writeHead(200).end('{}'),
};

let site;
let server;
let closedPort;
before(async () => {
  site = await start();
  server = createServer((request, response) => {
    open.add(request.url);
    response.on('close', () => open.delete(request.url));
    routes[request.url](request, response);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  const nobody = createServer();
  await new Promise((done) => nobody.listen(0, '127.0.0.1', done));
  closedPort = nobody.address().port;
  nobody.close();
});
after(async () => {
  server.closeAllConnections();
  server.close();
  await site.close();
});

// What the game logs of its configuration fetch from `address`, once it is done. The page stays
// open (the context closes it).
async function fetchOutcome(context, address) {
  const game = await Game.open(context, `${site.url}?ad-config=${encodeURIComponent(address)}`);
  await game.until(`the ad configuration from ${address}`,
    async () => (await game.log()).some((line) => line.startsWith('AdCon:')), 20000);
  await game.sceneIs('StartGame');
  const lines = (await game.log()).filter((line) => /ad configuration|AdCon:/.test(line));
  return lines.join('\n');
}

const cases = [
  ['a good document is applied', '/good', /^AdCon:GDT\nAdCon:CSJ\nAdCon:GDT\nAdCon:CSJ$/],
  ['a 404 is a status', '/missing', /^error: ad configuration: cannot fetch .*: HTTP status 404;/],
  ['a body over 1 MiB is refused', '/large', /cannot fetch .*: response body larger than 1048576 bytes;/],
  ['an unannounced body over 1 MiB is refused', '/large-unannounced',
    /cannot fetch .*: response body larger than 1048576 bytes;/],
  ['a trickle ends at the low-speed limit', '/trickle', /cannot fetch .*: Operation too slow: less than 100 bytes\/sec/],
  ['a silent server ends at the connect time-out', '/silent', /cannot fetch .*: Connection timed out after 5\d\d\d milliseconds/],
  ['an answer without permission for the page is unreachable', '/foreign',
    /^warning: ad configuration: cannot fetch .*: the server could not be reached/],
];

test('the ad configuration through the browser\'s fetch, from good and bad servers', async () => {
  const context = await newContext(site.browser);
  const base = `http://127.0.0.1:${server.address().port}`;
  const outcomes = await Promise.all([
    ...cases.map(([, path]) => fetchOutcome(context, base + path)),
    fetchOutcome(context, `http://127.0.0.1:${closedPort}/ConAd.json`),
  ]);
  cases.forEach(([what, , expected], i) => assert.match(outcomes[i], expected, what));
  assert.match(outcomes[cases.length], /^warning: ad configuration: cannot fetch .*: the server could not be reached/,
    'nothing listening is unreachable');
  // A request the game gave up is stopped in the browser too, its page still open: its
  // connection closes (one left running would go on writing into memory the game has freed).
  for (const path of ['/trickle', '/silent', '/large-unannounced']) {
    const end = Date.now() + 5000;
    while (open.has(path) && Date.now() < end) await new Promise((done) => setTimeout(done, 50));
    assert.ok(!open.has(path), `${path}: the browser still holds the connection`);
  }
  await context.close();
});
