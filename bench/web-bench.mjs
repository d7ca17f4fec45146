// Figures of the web build: what a phone downloads, how soon the first frame shows (the first start, and
// the second, with everything kept by the service worker), what a steady frame costs. They report and
// never assert.
//   node bench/web-bench.mjs WEB-DIR NODE-MODULES
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { findChromium, launch, serve } from '../tools/web/browser.mjs';

const [webDir, nodeModules] = process.argv.slice(2);
const runs = 5;
const mb = (bytes) => (bytes / 1e6).toFixed(2);
const median = (values) => values.sort((a, b) => a - b)[values.length >> 1];

// Every file of the page, gzipped as the server sends it: the page itself, and the music beside it in
// assets/, which the game fetches once it plays.
const files = (dir) => readdirSync(dir, { withFileTypes: true }).flatMap((e) =>
  e.isDirectory() ? files(join(dir, e.name)) : [join(dir, e.name)]);
let raw = 0;
let sent = 0;
let later = 0;
const pageFiles = readdirSync(webDir).filter((f) => f.startsWith('index.')).map((f) => join(webDir, f));
for (const file of [...pageFiles, ...files(join(webDir, 'assets'))]) {
  const data = readFileSync(file);
  const gz = gzipSync(data, { level: 6 }).length;
  raw += data.length;
  sent += gz;
  if (!pageFiles.includes(file)) later += gz;
  console.log(`${relative(webDir, file)}: ${mb(data.length)} MB, ${mb(gz)} MB gzipped`);
}
console.log(`before the first frame: ${mb(sent - later)} MB gzipped; fetched after it: ${mb(later)} MB`);
console.log(`download: ${mb(sent)} MB gzipped (${mb(raw)} MB as built)`);

const chromium = findChromium();
if (!chromium) {
  console.log('no chromium: the browser figures are left out');
  process.exit(0);
}
const server = await serve(webDir);
const firsts = [];
const seconds = [];
const work = [];
const intervals = [];
for (let run = 0; run < runs; run++) {
  // A new profile each time: nothing cached, nothing saved.
  const profile = mkdtempSync(join(tmpdir(), 'pustosh-bench-'));
  const context = await launch(nodeModules, chromium, profile, { viewport: { width: 1280, height: 720 } });
  const page = context.pages()[0] ?? await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.Module?.frames?.firstDrawnAt != null, null, { timeout: 60000 });
  firsts.push(await page.evaluate(() => Module.frames.firstDrawnAt));
  // Steady: after the start-up, five seconds of the main screen.
  await page.waitForTimeout(2000);
  const a = await page.evaluate(() => ({ ...Module.frames, at: performance.now() }));
  await page.waitForTimeout(5000);
  const b = await page.evaluate(() => ({ ...Module.frames, at: performance.now() }));
  work.push((b.totalMs - a.totalMs) / (b.count - a.count));
  intervals.push((b.at - a.at) / (b.count - a.count));
  // The second start: the page closed once its offline copy is kept, and opened again in a new tab.
  await page.waitForFunction(() => window.Module?.offlineReady, null, { timeout: 60000 });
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
console.log(`first frame after the page starts loading: ${median(firsts).toFixed(0)} ms (median of ${runs})`);
console.log(`the same at the second start, everything kept offline: ${median(seconds).toFixed(0)} ms (median of ${runs})`);
console.log(`over a phone's 4G: first start ${median(phoneFirsts).toFixed(0)} ms, second start ` +
            `${median(phoneSeconds).toFixed(0)} ms (medians of 3)`);
console.log(`steady frame, the game's work: ${median(work).toFixed(2)} ms a frame`);
console.log(`steady frame interval: ${median(intervals).toFixed(1)} ms (${(1000 / median(intervals)).toFixed(0)} frames a second)`);
