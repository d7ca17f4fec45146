// The browser test: plays the web build in the system's chromium, as a phone would show it.
//   node tests/web/browser-test.mjs WEB-DIR NODE-MODULES SHOT-DIR
// Exit 0 when every check passed, 1 on the first that failed, 77 (skipped) without chromium.
import { strict as assert } from 'node:assert';
import { execFileSync } from 'node:child_process';
import { randomInt } from 'node:crypto';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { findChromium, launch, serve } from '../../tools/web/browser.mjs';
import { GamePage } from './game-page.mjs';
import { changedShare, decodePng } from './png.mjs';

const [webDir, nodeModules, shotDir] = process.argv.slice(2);
const chromium = findChromium();
if (!chromium) {
  console.log('SKIPPED: no chromium on PATH or in PUSTOSH_CHROMIUM (tools/install-deps.sh installs it)');
  process.exit(77);
}
mkdirSync(shotDir, { recursive: true });

const profile = mkdtempSync(join(tmpdir(), 'pustosh-chromium-'));
// The page is served from a copy: the test makes a new build of it later.
const served = join(profile, 'served');
cpSync(webDir, served, { recursive: true });
let server = await serve(served);
// A phone held sideways (and, for part of the run, upright): touch, three device pixels to a CSS pixel.
const context = await launch(nodeModules, chromium, profile,
  { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
const problems = [];
let passed = 0;

async function check(name, body) {
  await body();
  passed++;
  console.log(`ok: ${name}`);
}

// The game's random draws (the trader's offers) come from one seed, said first and with a failure:
// PUSTOSH_WEB_SEED=N replays them.
const seed = /^[0-9]+$/.test(process.env.PUSTOSH_WEB_SEED ?? '') ? process.env.PUSTOSH_WEB_SEED
                                                                  : String(randomInt(2 ** 32));
console.log(`web seed ${seed} (PUSTOSH_WEB_SEED=${seed} replays it)`);
// The server may be started again on another port, so the address is read when it is needed.
const address = () => `${server.url}?seed=${seed}`;

try {
  const page = context.pages()[0] ?? await context.newPage();
  page.on('console', (m) => {
    if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
  });
  page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));

  // The page tells once that the browser may clear its storage; that notice has a check of its own below.
  await page.addInitScript(() => localStorage.setItem('pustosh-persist-told', '1'));

  const game = new GamePage(page, shotDir);
  const firstFrame = () => page.waitForFunction(() => window.Module?.frames?.drawn > 0, null, { timeout: 60000 });

  await page.goto(address());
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

  await check('the music, fetched after the first frame as Ogg Vorbis, plays on the start screen', async () => {
    await game.shown('Sound/Music: Убежище');
    const order = await page.evaluate(() => ({
      firstFrame: Module.frames.firstDrawnAt,
      music: performance.getEntriesByType('resource').filter((e) => e.name.includes('/GameSounds/Music/'))
        .map((e) => ({ at: e.startTime, file: decodeURIComponent(e.name.split('/').pop()) })),
    }));
    assert.ok(order.music.length > 0 && order.music.every((m) => m.at > order.firstFrame), JSON.stringify(order));
    // Decoded by the browser: its WAV file, for browsers that cannot, is never fetched.
    assert.ok(order.music.every((m) => m.file.endsWith('.ogg')), JSON.stringify(order));
  });

  await check('the map picture, left out of the package for a small copy, is fetched after the first frame', async () => {
    await page.waitForFunction(() => performance.getEntriesByType('resource')
      .some((e) => e.name.endsWith('/Image/UI/map.png')), null, { timeout: 30000 });
    const map = await page.evaluate(() => ({
      firstFrame: Module.frames.firstDrawnAt,
      fetched: performance.getEntriesByType('resource').filter((e) => e.name.endsWith('/Image/UI/map.png'))
        .map((e) => e.startTime),
    }));
    assert.ok(map.fetched.length === 1 && map.fetched[0] > map.firstFrame, JSON.stringify(map));
  });

  await check('a finger on the start screen\'s new game opens the main scene', async () => {
    await game.shot('0-start');
    await game.tap('Canvas/Menu/NewGame');
    await game.shown('Canvas/HelpButton');
    await game.frames(10);
  });

  const notice = 'NoticeWindow/Panel';
  const before = await game.shot('1-main');
  await check('a finger on the help control opens the notice, and the screenshot shows it', async () => {
    assert.equal(await game.locate(notice), null, 'no notice before the tap');
    await game.tap('Canvas/HelpButton');
    await game.shown(`${notice}/CloseButton`);
    await game.frames(3);
    const share = changedShare(before, await game.shot('2-notice'));
    assert.ok(share > 0.1, `the notice changed only ${(share * 100).toFixed(1)} % of the screen`);
  });

  await check('the mouse closes the notice and the screen is as it was', async () => {
    const { x, y } = await game.where(`${notice}/CloseButton`);
    await page.mouse.click(x, y);
    await game.frames(5);
    assert.equal(await game.locate(notice), null, 'one notice, closed: none is left');
    const share = changedShare(before, await game.shot('3-closed'));
    assert.ok(share < 0.01, `${(share * 100).toFixed(1)} % of the screen differs from before the notice`);
  });

  // A short run of the game by finger. Each step is checked in the store and in its screenshots: the
  // objects it touched look different afterwards, one it did not touch looks the same.
  const bag = 'Canvas/Inventory/';
  const percent = (share) => `${(share * 100).toFixed(1)} %`;
  // A count that changed moves a few pixels of its label; an untouched object moves none.
  const looks = async (before, after, changed, same) => {
    const [a, b] = [decodePng(before), decodePng(after)];
    const share = async (path) => changedShare(a, b, await game.area(path));
    const shares = [];
    for (const path of changed) {
      const s = await share(path);
      assert.ok(s > 0.02, `${path} changed only ${percent(s)}`);
      shares.push(`${path.split('/').pop()} ${percent(s)}`);
    }
    for (const path of same) {
      const s = await share(path);
      assert.ok(s < 0.005, `${path} changed ${percent(s)}, it was not touched`);
      shares.push(`untouched ${path.split('/').pop()} ${percent(s)}`);
    }
    console.log(`   changed: ${shares.join(', ')}`);
  };
  const doc = (text) => (text === null ? null : JSON.parse(text));
  const closeWindow = async (window) => {
    await game.tap(`${window}/Panel/CloseButton`);
    await game.gone(`${window}/Panel`);
    await game.frames(3);
  };
  // The keys of the played items: the worn one, the slots the steps touched.
  const played = new Set(['HeroHead']);
  let bought = null;

  await check('a finger opens the bag\'s head armour and puts it on: the worn place and its slot swap', async () => {
    await game.until('a saved game', async () => (await game.stored('Hero')) !== null);
    const slots = await game.slots(`${bag}Slot`);
    const [from, armour] = [...slots].find(([, text]) => doc(text)?.types === 'Head');
    const untouched = [...slots.keys()].find((key) => key !== from && slots.get(key) !== null);
    const taken = await game.saved('HeroHead');
    const before = await game.shot('4-bag');
    await game.tap(`${bag}${from}`);
    await game.shown('HeadWindow/Panel/Use');
    await game.shot('5-head-window');
    await game.tap('HeadWindow/Panel/Use');
    // The window goes with the item put on.
    await game.gone('HeadWindow/Panel');
    await game.frames(3);
    const worn = doc(armour).nameRus;
    await game.until(`${worn} worn and ${taken.nameRus} in ${from}`, async () =>
      (await game.saved('HeroHead'))?.nameRus === worn && (await game.saved(from))?.nameRus === taken.nameRus);
    await looks(before, await game.shot('6-worn'), ['Canvas/Pages/Equipment/Head', `${bag}${from}`],
                [`${bag}${untouched}`]);
    played.add(from);
  });

  await check('a finger drags an item from one bag slot to a free one', async () => {
    const slots = await game.slots(`${bag}Slot`);
    const keys = [...slots.keys()];
    const from = keys.find((key) => !played.has(key) && slots.get(key) !== null);
    const to = keys.findLast((key) => slots.get(key) === null);
    const untouched = keys.find((key) => key !== from && !played.has(key) && slots.get(key) !== null);
    const before = await game.shot('7-before-drag');
    await game.drag(`${bag}${from}`, `${bag}${to}`);
    await game.until(`${from}'s item in ${to}`, async () =>
      (await game.stored(to)) === slots.get(from) && (await game.stored(from)) === null);
    await looks(before, await game.shot('8-dragged'), [`${bag}${from}`, `${bag}${to}`],
                [`${bag}${untouched}`]);
    played.add(from).add(to);
  });

  await check('a finger buys the trader\'s first offer: its rubles go to the trader, the item to the bag', async () => {
    await game.tap('Canvas/Tabs/TraderTab');
    await game.shown('Trader/Panel/Offers/Offer1');
    await game.frames(3);
    const slots = await game.slots(`${bag}Slot`);
    const purse = await game.saved('Hero');
    const before = await game.shot('9-trader');
    await game.tap('Trader/Panel/Offers/Offer1');
    await game.shown('TradeWindow/Panel/BuyButton');
    await game.shot('10-buy-window');
    await game.tap('TradeWindow/Panel/BuyButton');
    await closeWindow('TradeWindow');
    // The item reaches its slot a moment after the rubles go: wait for a save that holds both.
    let changed = [];
    let hero = null;
    await game.until('the rubles paid and the item in the bag', async () => {
      hero = await game.saved('Hero');
      const now = await game.slots(`${bag}Slot`);
      changed = [...now.keys()].filter((key) => now.get(key) !== slots.get(key));
      return hero.rubles < purse.rubles && changed.length > 0;
    });
    assert.equal(changed.length, 1, `one slot takes the bought item, not ${changed.join(', ')}`);
    assert.equal(hero.traderRubles - purse.traderRubles, purse.rubles - hero.rubles,
                 'what the hero paid, the trader got');
    const untouched = [...slots.keys()].find((key) => key !== changed[0] && slots.get(key) !== null);
    // An offer of an article the bag holds joins its stack: then only the stack's count shows it.
    const into = `${bag}${changed[0]}${slots.get(changed[0]) === null ? '' : '/Stack'}`;
    bought = await game.shot('11-bought');
    await looks(before, bought, ['Trader/Panel/MyRubles', into], [`${bag}${untouched}`]);
    played.add(changed[0]);
  });

  // The controls a thumb uses and the texts it reads on the main screen; each must be at least 48 CSS
  // pixels a side, each text 12 (captions and counts; body text 14).
  const controls = ['Canvas/TopBar/BackButton', 'Canvas/HelpButton', 'Canvas/SettingsButton',
    'Canvas/Tabs/EquipmentTab', 'Canvas/Tabs/TraderTab', 'Canvas/Tabs/MapTab',
    ...Array.from({ length: 30 }, (_, i) => `${bag}Slot${i + 1}`)];
  const texts = [['Canvas/TopBar/Health/Caption', 12], ['Canvas/TopBar/Energy/Value', 14],
    ['Canvas/Tabs/TraderTab/Caption', 14]];
  const smallest = async (shape) => {
    let control = Infinity;
    for (const path of controls) {
      const at = await game.where(path);
      assert.ok(at.width >= 47.99 && at.height >= 47.99, `${path} is ${at.width}x${at.height} CSS px ${shape}`);
      control = Math.min(control, at.width, at.height);
    }
    let text = Infinity;
    for (const [path, least] of texts) {
      const at = await game.where(path);
      assert.ok(at.text >= least, `${path}'s text is ${at.text} CSS px ${shape}`);
      text = Math.min(text, at.text);
    }
    // The stack counts the bag shows.
    for (let n = 1; n <= 30; n++) {
      const at = await game.locate(`${bag}Slot${n}/Stack`);
      if (!at?.text) continue;
      assert.ok(at.text >= 12, `Slot${n}'s count is ${at.text} CSS px ${shape}`);
      text = Math.min(text, at.text);
    }
    console.log(`   ${shape}: smallest control ${control.toFixed(1)} px, smallest text ${text.toFixed(1)} px`);
  };

  await check('held sideways, every control is thumb-sized and every text big enough', async () => {
    await smallest('sideways');
  });

  await check('turned upright with a window open: the layout turns at once, the window stays and fits', async () => {
    const slots = await game.slots(`${bag}Slot`);
    const [slot, text] = [...slots].find(([, t]) => doc(t)?.types === 'Body');
    // Away from the trader, a tap on the bag opens the item's own window.
    await game.tap('Canvas/Tabs/EquipmentTab');
    await game.frames(3);
    await game.tap(`${bag}${slot}`);
    await game.shown('BodyWindow/Panel/CloseButton');
    await game.turn(390, 844);
    const [panel, tabs, inventory] = [await game.where('BodyWindow/Panel'), await game.where('Canvas/Tabs'),
      await game.where('Canvas/Inventory')];
    assert.ok(panel.width <= 390, `the window is ${panel.width} px wide on a 390 px screen`);
    assert.ok(tabs.y > inventory.y, 'upright, the tabs are under the bag, where a thumb reaches them');
    await game.shot('11a-upright-window');
    await closeWindow('BodyWindow');
    assert.equal(await game.stored(slot), text, 'turning changed nothing in the bag');
  });

  await check('upright, a finger drags an item to a free slot, and everything is thumb-sized', async () => {
    await smallest('upright');
    const slots = await game.slots(`${bag}Slot`);
    const keys = [...slots.keys()];
    const from = keys.find((key) => !played.has(key) && slots.get(key) !== null);
    const to = keys.findLast((key) => slots.get(key) === null);
    await game.drag(`${bag}${from}`, `${bag}${to}`);
    await game.until(`${from}'s item in ${to} upright`, async () =>
      (await game.stored(to)) === slots.get(from) && (await game.stored(from)) === null);
    await game.shot('11b-upright-dragged');
    played.add(from).add(to);
    await game.turn(844, 390);
    // The bag as it is now, seen while trading as after the reload.
    await game.tap('Canvas/Tabs/TraderTab');
    await game.shown('Trader/Panel/Offers/Offer1');
    await game.frames(10);
    bought = await game.shot('11c-sideways-again');
  });

  const token = `web-test-${process.pid}-${Date.now()}`;
  let hero = null;
  await check('a committed frame reaches the browser\'s storage', async () => {
    await game.call('pustosh_web_pref_set', null, ['WebTest', token]);
    await game.frames(2);
    const commits = await page.evaluate(() => Module.ccall('pustosh_web_commits', 'number', [], []));
    await page.waitForFunction((c) => Module.storage.savedCommits >= c, commits, { timeout: 10000 });
    assert.equal(await page.evaluate(() => Module.storage.refused), null, 'storage refused');
    hero = await game.saved('Hero');
  });

  await check('the page\'s own texts follow the language chosen in the game, and the page keeps it', async () => {
    await game.call('pustosh_web_pref_set', null, ['Settings', '{"language":"ENG"}']);
    await game.frames(1);
    assert.match(await page.evaluate(() => Module.pageText('update')), /^A new version/);
    assert.equal(await page.evaluate(() => localStorage.getItem('pustosh-language')), 'ENG');
    await game.call('pustosh_web_pref_set', null, ['Settings', '{"language":"RUS"}']);
    await game.frames(1);
    assert.match(await page.evaluate(() => Module.pageText('update')), /новая версия/);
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
    await game.frames(3);
  });

  await check('after a reload the saved store is back: the worn, moved and bought items and the rubles', async () => {
    const kept = new Map();
    for (const key of played) kept.set(key, await game.stored(key));
    await page.reload();
    await firstFrame();
    assert.equal(await game.stored('WebTest'), token);
    assert.ok(hero, 'the game saved its hero before the reload');
    const back = await game.saved('Hero');
    assert.equal(back.player_name, hero.player_name);
    assert.deepEqual([back.rubles, back.traderRubles], [hero.rubles, hero.traderRubles]);
    for (const [key, text] of kept) assert.equal(await game.stored(key), text, `${key} after the reload`);
  });

  await check('the start screen goes on with the saved game, and the bag looks as before the reload', async () => {
    await game.frames(3);
    await game.shot('12-reloaded');
    await game.tap('Canvas/Menu/Continue');
    await game.shown('Canvas/HelpButton');
    // The bag was last seen while trading, when its slots show the trader's prices.
    await game.tap('Canvas/Tabs/TraderTab');
    await game.shown('Trader/Panel/Offers/Offer1');
    await game.frames(10);
    const share = changedShare(bought, await game.shot('13-continued'), await game.area('Canvas/Inventory'));
    assert.ok(share < 0.01, `${percent(share)} of the bag differs from before the reload`);
  });

  await check('the page is an app: a manifest with the icons phones ask for, either way up, full screen', async () => {
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'any');
    const sizes = manifest.icons.map((icon) => icon.sizes);
    assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), `icons ${sizes}`);
    assert.ok(manifest.icons.some((icon) => icon.purpose === 'maskable'), 'a maskable icon');
    for (const icon of manifest.icons) {
      const type = await page.evaluate(async (src) => (await fetch(src)).headers.get('content-type'), icon.src);
      assert.equal(type, 'image/png', icon.src);
    }
  });

  const cachedAfter = async () => {
    await page.waitForFunction(() => window.Module?.offlineReady && navigator.serviceWorker.controller, null,
                               { timeout: 60000 });
    return page.evaluate(async () => caches.keys());
  };
  const startedAt = () => page.evaluate(() => Module.frames.firstDrawnAt);
  const firstStart = await startedAt();
  let caches = [];
  await check('with the server stopped after the first visit, a reload still plays and finds the saved game', async () => {
    caches = await cachedAfter();
    assert.equal(caches.length, 1, `one build kept: ${caches}`);
    await page.reload();
    await firstFrame();
    const cachedStart = await startedAt();
    const port = new URL(server.url).port;
    server.closeAllConnections();
    await new Promise((done) => server.close(done));
    await page.reload();
    await firstFrame();
    const offlineStart = await startedAt();
    console.log(`   first frame: first start ${firstStart.toFixed(0)} ms, cached ${cachedStart.toFixed(0)} ms, ` +
                `with the server stopped ${offlineStart.toFixed(0)} ms`);
    assert.deepEqual((await game.saved('Hero')).rubles, hero.rubles);
    await game.tap('Canvas/Menu/Continue');
    await game.shown('Canvas/HelpButton');
    server.port = port;
  });

  // The bag as the store holds it, slot by slot; the record outlives a new game in the same page.
  const bagNow = async () => JSON.stringify([...(await game.slots(`${bag}Slot`))]);
  let newGame = null;
  await check('offline, the settings export the game as a download, and after a new game an import brings it back', async () => {
    const played = await bagNow();
    await game.tap('Canvas/SettingsButton');
    await game.shown('Canvas/Settings/Export');
    const download = page.waitForEvent('download');
    await game.tap('Canvas/Settings/Export');
    const file = join(profile, 'exported.json');
    await (await download).saveAs(file);
    const exported = JSON.parse(readFileSync(file, 'utf8'));
    assert.equal(JSON.parse(exported.keys.Hero).rubles, hero.rubles);
    await game.tap('Canvas/SettingsButton');
    await game.gone('Canvas/Settings/Export');

    await game.tap('Canvas/TopBar/BackButton');
    await game.shown('Canvas/Menu/NewGame');
    await game.tap('Canvas/Menu/NewGame');
    // Over a saved game the start screen asks first.
    await game.shown('ConfirmWindow/Panel/Answers/Yes');
    await game.tap('ConfirmWindow/Panel/Answers/Yes');
    await game.shown('Canvas/HelpButton');
    await game.until('a new game\'s bag', async () => (await bagNow()) !== played);
    newGame = await bagNow();

    await game.tap('Canvas/SettingsButton');
    await game.shown('Canvas/Settings/Import');
    const chooser = page.waitForEvent('filechooser');
    await game.tap('Canvas/Settings/Import');
    await (await chooser).setFiles(file);
    await game.shown('ConfirmWindow/Panel/Answers/Yes');
    await game.shot('14-import-ask');
    await game.tap('ConfirmWindow/Panel/Answers/Yes');
    await game.until('the exported bag back', async () => (await bagNow()) === played);
  });

  await check('a generation loads from the start screen: the new game the import replaced', async () => {
    await game.shown('Canvas/TopBar/BackButton');
    await game.tap('Canvas/TopBar/BackButton');
    await game.shown('Canvas/Menu/Load');
    await game.tap('Canvas/Menu/Load');
    await game.shown('LoadPanel/Row1');
    await game.shot('15-generations');
    await game.tap('LoadPanel/Row1');
    await game.shown('ConfirmWindow/Panel/Answers/Yes');
    await game.tap('ConfirmWindow/Panel/Answers/Yes');
    await game.shown('Canvas/HelpButton');
    await game.until('the new game\'s bag', async () => (await bagNow()) === newGame);
  });

  await check('a new build served replaces the old cache whole, once the player takes it', async () => {
    // The new build: the same page with its script changed, and a service worker made for it.
    writeFileSync(join(served, 'index.js'), readFileSync(join(served, 'index.js'), 'utf8') + '\n// a new build\n');
    const tool = join(dirname(fileURLToPath(import.meta.url)), '../../tools/web/make-offline.mjs');
    execFileSync(process.execPath, [tool, served]);
    server = await serve(served, Number(server.port));
    await page.reload();
    await firstFrame();
    await page.waitForFunction(() => window.Module?.updateReady, null, { timeout: 60000 });
    const offered = await page.evaluate(() => document.getElementById('update').textContent);
    assert.match(offered, /новая версия/);
    const stillOld = await page.evaluate(async () => caches.match('index.js').then((r) => r.text()));
    assert.ok(!stillOld.includes('// a new build'), 'the old build plays on until the player takes the new one');
    const reloaded = page.waitForEvent('framenavigated');
    await page.click('#update');
    await reloaded;
    await firstFrame();
    const now = await page.evaluate(async () => caches.keys());
    assert.equal(now.length, 1, `one build kept: ${now}`);
    assert.notEqual(now[0], caches[0], 'the new build\'s cache');
    const script = await page.evaluate(async () => caches.match('index.js').then((r) => r.text()));
    assert.ok(script.includes('// a new build'), 'the new build\'s script is the one kept');
    await game.tap('Canvas/Menu/Continue');
    await game.shown('Canvas/HelpButton');
    assert.equal(await bagNow(), newGame, 'the saved game survives the new build');
  });

  await check('a browser that may clear the page\'s storage is told so once', async () => {
    const told = await context.newPage();
    await told.addInitScript(() => {
      if (!sessionStorage.getItem('reloaded')) localStorage.removeItem('pustosh-persist-told');
      navigator.storage.persist = async () => false;
    });
    const shown = async () => {
      await told.waitForFunction(() => window.Module?.storage?.persisted === false, null, { timeout: 60000 });
      return told.evaluate(() => getComputedStyle(document.getElementById('status')).opacity === '1' &&
                                 /стереть/.test(document.getElementById('status').textContent));
    };
    await told.goto(address());
    assert.ok(await shown(), 'told the first time');
    await told.evaluate(() => sessionStorage.setItem('reloaded', '1'));
    await told.reload();
    assert.ok(!(await shown()), 'and not again');
    await told.close();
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
    await refusing.goto(address());
    await refusing.waitForFunction(() => window.Module?.frames?.drawn > 0, null, { timeout: 60000 });
    await refusing.waitForFunction(() => Module.frames.count > 30, null, { timeout: 10000 });
    const status = await refusing.evaluate(() => ({
      refused: Module.storage.refused, shown: document.getElementById('status').textContent }));
    assert.ok(status.refused, 'the refusal is known');
    assert.match(status.shown, /^Игра не сохраняется: /);
    assert.equal(warnings.length, 1, `told ${warnings.length} times`);
    assert.deepEqual(problems, []);
    await refusing.close();
  });
} catch (error) {
  console.log(`FAILED (web seed ${seed}): ${error.message}`);
  if (problems.length) console.log(problems.join('\n'));
  process.exitCode = 1;
} finally {
  await context.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`${passed} passed, ${process.exitCode ? 1 : 0} failed`);
console.log(`screenshots: ${shotDir}`);
