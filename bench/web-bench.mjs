// Figures of the web build against their budgets: what a phone downloads before the first frame and in
// all, how soon the first frame shows (the first start, and the second, with everything kept by the
// service worker), what a steady frame costs. Each budgeted figure is printed with "under" or "OVER";
// the script exits with 1 when one is over.
//   node bench/web-bench.mjs WEB-DIR NODE-MODULES
import { mkdtempSync, rmSync } from 'node:fs';
import { loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { findChromium, launch, serve } from '../tools/web/browser.mjs';

const [webDir, nodeModules] = process.argv.slice(2);
const runs = 5;
const mb = (bytes) => (bytes / 1e6).toFixed(2);
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const load = () => loadavg().map((l) => l.toFixed(1)).join(' ');
// What must hold: bytes gzipped as the server sends them (1 MB = 10^6 bytes), milliseconds.
const budgets = { beforeFirstFrame: 2e6, inAll: 4e6, firstFrameMs: 400 };
const over = [];
const verdict = (name, value, budget) => {
  if (value > budget) over.push(name);
  return value > budget ? 'OVER' : 'under';
};

const chromium = findChromium();
if (!chromium) {
  console.log('no chromium: nothing measured');
  process.exit(0);
}
console.log(`load (1, 5, 15 minutes) at the start: ${load()} on ${(await import('node:os')).cpus().length} cores`);
// What the page was sent, counted at the server, gzipped as it sends it: by the first frame, and in all
// once the page is kept offline (the service worker has fetched every file) and its music has come.
let sent = [];
const server = await serve(webDir, 0, '127.0.0.1', (body) => sent.push(body));
const firstBytes = [];
const allBytes = [];
let lastRun = [];
const firsts = [];
const seconds = [];
const work = [];
const intervals = [];
for (let run = 0; run < runs; run++) {
  // A new profile each time: nothing cached, nothing saved.
  const profile = mkdtempSync(join(tmpdir(), 'pustosh-bench-'));
  const context = await launch(nodeModules, chromium, profile, { viewport: { width: 1280, height: 720 } });
  const page = context.pages()[0] ?? await context.newPage();
  sent = [];
  await page.goto(server.url);
  await page.waitForFunction(() => window.Module?.frames?.firstDrawnAt != null, null, { timeout: 60000 });
  const first = await page.evaluate(() => ({ at: Module.frames.firstDrawnAt, epoch: performance.timeOrigin + Module.frames.firstDrawnAt }));
  firsts.push(first.at);
  // Steady: after the start-up, five seconds of the main screen.
  await page.waitForTimeout(2000);
  const a = await page.evaluate(() => ({ ...Module.frames, at: performance.now() }));
  await page.waitForTimeout(5000);
  const b = await page.evaluate(() => ({ ...Module.frames, at: performance.now() }));
  work.push((b.totalMs - a.totalMs) / (b.count - a.count));
  intervals.push((b.at - a.at) / (b.count - a.count));
  // The second start: the page closed once its offline copy is kept, and opened again in a new tab.
  await page.waitForFunction(() => window.Module?.offlineReady, null, { timeout: 60000 });
  await page.waitForFunction(() => performance.getEntriesByType('resource')
    .some((e) => e.name.includes('/GameSounds/Music/')), null, { timeout: 60000 });
  await page.waitForTimeout(500);
  firstBytes.push(sent.filter((body) => body.at <= first.epoch).reduce((sum, body) => sum + body.bytes, 0));
  allBytes.push(sent.reduce((sum, body) => sum + body.bytes, 0));
  lastRun = sent.map((body) => ({ ...body, before: body.at <= first.epoch }));
  await page.close();
  const again = await context.newPage();
  await again.goto(server.url);
  await again.waitForFunction(() => window.Module?.frames?.firstDrawnAt != null, null, { timeout: 60000 });
  seconds.push(await again.evaluate(() => Module.frames.firstDrawnAt));
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
// The same two starts over a phone's network (4G as browsers emulate it: 9 Mbit/s down, 170 ms round
// trips): the first start waits for the download, the second does not touch the network.
const phone = { offline: false, latency: 170, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 };
const phoneFirsts = [];
const phoneSeconds = [];
for (let run = 0; run < 3; run++) {
  const profile = mkdtempSync(join(tmpdir(), 'pustosh-bench-'));
  const context = await launch(nodeModules, chromium, profile, { viewport: { width: 1280, height: 720 } });
  const start = async (page) => {
    await (await context.newCDPSession(page)).send('Network.emulateNetworkConditions', phone);
    await page.goto(server.url);
    await page.waitForFunction(() => window.Module?.frames?.firstDrawnAt != null, null, { timeout: 120000 });
    return page.evaluate(() => Module.frames.firstDrawnAt);
  };
  const page = context.pages()[0] ?? await context.newPage();
  phoneFirsts.push(await start(page));
  await page.waitForFunction(() => window.Module?.offlineReady, null, { timeout: 120000 });
  await page.close();
  phoneSeconds.push(await start(await context.newPage()));
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}
server.close();
console.log('sent in the last first start, gzipped, in order:');
for (const body of lastRun)
  console.log(`  ${decodeURIComponent(body.path)}: ${mb(body.bytes)} MB${body.before ? ', before the first frame' : ''}`);
const beforeFirst = median(firstBytes);
const inAll = median(allBytes);
const firstMs = median(firsts);
console.log(`sent before the first frame: ${mb(beforeFirst)} MB gzipped (median of ${runs}; budget ${mb(budgets.beforeFirstFrame)} MB: ${verdict('before the first frame', beforeFirst, budgets.beforeFirstFrame)})`);
console.log(`sent in all: ${mb(inAll)} MB gzipped (median of ${runs}; budget ${mb(budgets.inAll)} MB: ${verdict('in all', inAll, budgets.inAll)})`);
console.log(`first frame after the page starts loading: ${firstMs.toFixed(0)} ms (median of ${runs}: ${firsts.map((t) => t.toFixed(0)).join(', ')}; budget ${budgets.firstFrameMs} ms on a quiet machine: ${verdict('first frame', firstMs, budgets.firstFrameMs)})`);
console.log(`the same at the second start, everything kept offline: ${median(seconds).toFixed(0)} ms (median of ${runs})`);
console.log(`over a phone's 4G: first start ${median(phoneFirsts).toFixed(0)} ms, second start ` +
            `${median(phoneSeconds).toFixed(0)} ms (medians of 3)`);
console.log(`steady frame, the game's work: ${median(work).toFixed(2)} ms a frame`);
console.log(`steady frame interval: ${median(intervals).toFixed(1)} ms (${(1000 / median(intervals)).toFixed(0)} frames a second)`);
console.log(`load (1, 5, 15 minutes) at the end: ${load()}`);
if (over.length) {
  console.log(`over budget: ${over.join(', ')}`);
  process.exit(1);
}
