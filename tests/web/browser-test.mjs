// The browser test: plays the web build in the system's chromium, as a phone would show it.
//   node tests/web/browser-test.mjs WEB-DIR NODE-MODULES SHOT-DIR
// Exit 0 when every check passed, 1 on the first that failed, 77 (skipped) without chromium.
import { strict as assert } from 'node:assert';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { findChromium, launch, serve } from '../../tools/web/browser.mjs';
import { changedShare } from './png.mjs';

const [webDir, nodeModules, shotDir] = process.argv.slice(2);
const chromium = findChromium();
if (!chromium) {
  console.log('SKIPPED: no chromium on PATH or in PUSTOSH_CHROMIUM (tools/install-deps.sh installs it)');
  process.exit(77);
}
mkdirSync(shotDir, { recursive: true });

const server = await serve(webDir);
const profile = mkdtempSync(join(tmpdir(), 'pustosh-chromium-'));
// A phone held sideways: touch, three device pixels to a CSS pixel.
const context = await launch(nodeModules, chromium, profile,
  { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
const problems = [];
let passed = 0;

async function check(name, body) {
  await body();
  passed++;
  console.log(`ok: ${name}`);
}

try {
  const page = context.pages()[0] ?? await context.newPage();
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));

  const firstFrame = () => page.waitForFunction(() => window.Module?.frames?.drawn > 0, null, { timeout: 60000 });
  const call = (name, type, args) =>
    page.evaluate(([n, t, a]) => Module.ccall(n, t, a.map(() => 'string'), a), [name, type, args]);
  const locate = async (path) => {
    const at = await call('pustosh_web_locate', 'string', [path]);
    return at ? at.split(' ').map(Number) : null;
  };
  // A few frames of the game, whatever the browser's pace.
  const frames = async (n) => {
    const start = await page.evaluate(() => Module.frames.count);
    await page.waitForFunction((s) => Module.frames.count >= s, start + n, { timeout: 10000 });
  };
  const shot = async (name) => {
    const png = await page.screenshot();
    writeFileSync(join(shotDir, `${name}.png`), png);
    return png;
  };

  await page.goto(server.url);
  await firstFrame();

  await check('the page fills the screen, does not scroll, and the canvas has the device\'s pixels', async () => {
    const m = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return { w: c.width, h: c.height, cssW: r.width, cssH: r.height, vw: innerWidth, vh: innerHeight,
               dpr: devicePixelRatio, scrollH: document.scrollingElement.scrollHeight,
               scrollW: document.scrollingElement.scrollWidth };
    });
    assert.deepEqual([m.cssW, m.cssH], [m.vw, m.vh], 'canvas covers the window');
    assert.deepEqual([m.w, m.h], [Math.round(m.vw * m.dpr), Math.round(m.vh * m.dpr)], 'canvas pixels');
    assert.ok(m.scrollH <= m.vh && m.scrollW <= m.vw, `page scrolls: ${JSON.stringify(m)}`);
  });

  const shown = (path) => page.waitForFunction((p) => Module.ccall('pustosh_web_locate', 'string', ['string'], [p]) !== '',
                                             path, { timeout: 10000 });
  await check('a finger on the start screen\'s new game opens the main scene', async () => {
    await shot('0-start');
    const [x, y] = await locate('Canvas/Menu/NewGame');
    await page.touchscreen.tap(x, y);
    await shown('Canvas/HelpButton');
    await frames(10);
  });

  const notice = 'NoticeWindow/Panel';
  const before = await shot('1-main');
  await check('a finger on the help control opens the notice, and the screenshot shows it', async () => {
    assert.equal(await locate(notice), null, 'no notice before the tap');
    const [x, y] = await locate('Canvas/HelpButton');
    await page.touchscreen.tap(x, y);
    await shown(`${notice}/CloseButton`);
    await frames(3);
    const share = changedShare(before, await shot('2-notice'));
    assert.ok(share > 0.1, `the notice changed only ${(share * 100).toFixed(1)} % of the screen`);
  });

  await check('the mouse closes the notice and the screen is as it was', async () => {
    const [x, y] = await locate(`${notice}/CloseButton`);
    await page.mouse.click(x, y);
    await frames(5);
    assert.equal(await locate(notice), null, 'one notice, closed: none is left');
    const share = changedShare(before, await shot('3-closed'));
    assert.ok(share < 0.01, `${(share * 100).toFixed(1)} % of the screen differs from before the notice`);
  });

  const token = `web-test-${process.pid}-${Date.now()}`;
  let hero = null;
  await check('a committed frame reaches the browser\'s storage', async () => {
    await call('pustosh_web_pref_set', null, ['WebTest', token]);
    await frames(2);
    const commits = await page.evaluate(() => Module.ccall('pustosh_web_commits', 'number', [], []));
    await page.waitForFunction((c) => Module.storage.savedCommits >= c, commits, { timeout: 10000 });
    assert.equal(await page.evaluate(() => Module.storage.refused), null, 'storage refused');
    if (await call('pustosh_web_pref_has', 'number', ['Hero'])) hero = JSON.parse(await call('pustosh_web_pref_get', 'string', ['Hero']));
  });

  await check('hiding the tab runs the quit calls at once: their save commits before any further frame', async () => {
    const seen = await page.evaluate(() => {
      const commits = () => Module.ccall('pustosh_web_commits', 'number', [], []);
      const hide = (hidden) => {
        Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
        Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      };
      const before = commits();
      const frame = Module.frames.count;
      hide(true);
      const after = commits();
      const framesBetween = Module.frames.count - frame;
      hide(false);
      return { before, after, framesBetween };
    });
    assert.equal(seen.framesBetween, 0);
    assert.ok(seen.after > seen.before, `no commit when hidden: ${JSON.stringify(seen)}`);
    await frames(3);
  });

  await check('after a reload the saved state is back, and the start screen offers to go on with it', async () => {
    await page.reload();
    await firstFrame();
    assert.equal(await call('pustosh_web_pref_get', 'string', ['WebTest']), token);
    assert.ok(hero, 'the game saved its hero before the reload');
    const back = JSON.parse(await call('pustosh_web_pref_get', 'string', ['Hero']));
    assert.equal(back.player_name, hero.player_name);
    assert.equal(back.rubles, hero.rubles);
    await frames(3);
    await shot('4-reloaded');
    const [x, y] = await locate('Canvas/Menu/Continue');
    await page.touchscreen.tap(x, y);
    await shown('Canvas/HelpButton');
  });

  await check('the console has no errors', async () => {
    assert.deepEqual(problems, []);
  });

  await check('a browser that refuses storage gets a running game and one notice of it', async () => {
    const refusing = await context.newPage();
    const warnings = [];
    refusing.on('console', (m) => {
      if (m.type() === 'warning' && /storage/.test(m.text())) warnings.push(m.text());
      if (m.type() === 'error') problems.push(`console error (no storage): ${m.text()}`);
    });
    refusing.on('pageerror', (e) => problems.push(`page error (no storage): ${e.message}`));
    await refusing.addInitScript(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
    await refusing.goto(server.url);
    await refusing.waitForFunction(() => window.Module?.frames?.drawn > 0, null, { timeout: 60000 });
    await refusing.waitForFunction(() => Module.frames.count > 30, null, { timeout: 10000 });
    const status = await refusing.evaluate(() => ({
      refused: Module.storage.refused, shown: document.getElementById('status').textContent }));
    assert.ok(status.refused, 'the refusal is known');
    assert.match(status.shown, /не сохранится/);
    assert.equal(warnings.length, 1, `told ${warnings.length} times`);
    assert.deepEqual(problems, []);
    await refusing.close();
  });
} catch (error) {
  console.log(`FAILED: ${error.message}`);
  if (problems.length) console.log(problems.join('\n'));
  process.exitCode = 1;
} finally {
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`${passed} passed, ${process.exitCode ? 1 : 0} failed`);
console.log(`screenshots: ${shotDir}`);
