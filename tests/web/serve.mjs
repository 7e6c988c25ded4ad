// Serves a folder (build/web/ by default) over http on 127.0.0.1, as any static host would:
// the page, the wasm with its own type, gzip to browsers that ask for it.
// Usage: node tests/web/serve.mjs [folder] [port]; imported by the browser tests and the bench.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.json': 'application/json',
};

// Starts serving `folder` (and each folder of `more` under its address prefix, as
// {'/scenarios/': 'tests/scenarios'}); resolves to the server (its port on .port) once it listens.
export function serve(folder, port = 0, more = {}) {
  const zipped = new Map();  // path -> gzip of the file, made once
  const server = createServer(async (request, response) => {
    let path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    let root = resolve(folder);
    for (const [prefix, other] of Object.entries(more)) {
      if (path.startsWith(prefix)) {
        root = resolve(other);
        path = path.slice(prefix.length - 1);
      }
    }
    let file = normalize(join(root, path));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if ((await stat(file)).isDirectory()) file = join(file, 'index.html');
      let body = await readFile(file);
      const headers = { 'Content-Type': types[extname(file)] || 'application/octet-stream',
                        'Cache-Control': 'no-cache' };
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        if (!zipped.has(file)) zipped.set(file, gzipSync(body, { level: 6 }));
        body = zipped.get(file);
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers).end(body);
    } catch {
      response.writeHead(404).end('not found');
    }
  });
  return new Promise((done) => server.listen(port, '127.0.0.1', () => {
    server.port = server.address().port;
    done(server);
  }));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const folder = process.argv[2] || 'build/web';
  const server = await serve(folder, Number(process.argv[3] || 8000));
  console.log(`serving ${folder} on http://127.0.0.1:${server.port}/ (Ctrl-C stops)`);
}
