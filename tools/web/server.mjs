// A static file server for the web build, compressed as a web server would send it. Only files inside
// the folder are served.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.ogg': 'audio/ogg',
};
const compressed = new Map();  // path -> {mtimeMs, body}

async function body(file, info) {
  const known = compressed.get(file);
  if (known && known.mtimeMs === info.mtimeMs) return known.body;
  const fresh = gzipSync(await readFile(file), { level: 6 });
  compressed.set(file, { mtimeMs: info.mtimeMs, body: fresh });
  return fresh;
}

function handler(root, sent) {
  return async (request, response) => {
    try {
      const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      const file = resolve(join(root, path.endsWith('/') ? path + 'index.html' : path));
      if (file !== root && !file.startsWith(root + sep)) throw Object.assign(new Error('outside'), { code: 'ENOENT' });
      const info = await stat(file);
      if (!info.isFile()) throw Object.assign(new Error('not a file'), { code: 'ENOENT' });
      const gzip = /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
      // Asked again (the service worker keeping the page offline), an unchanged file is not sent again.
      const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}${gzip ? '-gz' : ''}"`;
      const headers = { 'Content-Type': types[extname(file)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache',
                        ETag: tag };
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers);
        response.end();
        return;
      }
      const data = gzip ? await body(file, info) : await readFile(file);
      if (gzip) headers['Content-Encoding'] = 'gzip';
      response.writeHead(200, { ...headers, 'Content-Length': data.length });
      response.end(request.method === 'HEAD' ? undefined : data);
      if (request.method !== 'HEAD') sent?.({ path, bytes: data.length, at: Date.now() });
    } catch (error) {
      const missing = error.code === 'ENOENT' || error instanceof URIError;
      response.writeHead(missing ? 404 : 500, { 'Content-Type': 'text/plain' });
      response.end(missing ? 'not found\n' : 'server error\n');
    }
  };
}

// Resolves once listening; `url` is the address to open. `sent`, when given, hears of every body sent:
// its path, its bytes as sent and the time (Date.now()).
export function startServer(folder, port = 0, host = '127.0.0.1', sent = null) {
  const root = resolve(folder);
  const server = createServer(handler(root, sent));
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => {
      server.url = `http://${host}:${server.address().port}/`;
      done(server);
    });
  });
}
