// The game in a browser page, as the browser test plays it: objects found by their scene path through
// the page's locate hook, a finger on the canvas (held for a frame or two, as a thumb is), frames
// counted, and the preference store read through the page.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

// How long a step may wait for the game: generous, since CI plays the page beside a compile on two cores.
const kPatience = 30000;

export class GamePage {
  constructor(page, shotDir) {
    this.page = page;
    this.shotDir = shotDir;
    this.finger = null;
  }

  call(name, type, args) {
    return this.page.evaluate(([n, t, a]) => Module.ccall(n, t, a.map(() => 'string'), a), [name, type, args]);
  }

  // Where the object is drawn, in CSS pixels: { x, y } its centre, width and height, and the font size of
  // its text (null when it shows none); null when not shown.
  async locate(path) {
    const at = await this.call('pustosh_web_locate', 'string', [path]);
    if (!at) return null;
    const [x, y, width, height, text] = at.split(' ').map(Number);
    return { x, y, width, height, text: text ?? null };
  }

  async where(path) {
    const at = await this.locate(path);
    if (!at) throw new Error(`'${path}' is not shown`);
    return at;
  }

  // The object's box in a screenshot's pixels (the device's, not CSS ones).
  async area(path) {
    const { x, y, width, height } = await this.where(path);
    const scale = await this.page.evaluate(() => devicePixelRatio);
    return { left: (x - width / 2) * scale, top: (y - height / 2) * scale,
             width: width * scale, height: height * scale };
  }

  // Waits for `holds(arg)` in the page; a timeout names what was awaited.
  async waitFor(what, holds, arg) {
    try {
      await this.page.waitForFunction(holds, arg, { timeout: kPatience });
    } catch (error) {
      throw new Error(`waited ${kPatience / 1000} s for ${what}: ${error.message}`);
    }
  }

  shown(path) {
    return this.waitFor(`'${path}' to be shown`,
                      (p) => Module.ccall('pustosh_web_locate', 'string', ['string'], [p]) !== '', path);
  }

  gone(path) {
    return this.waitFor(`'${path}' to go`,
                      (p) => Module.ccall('pustosh_web_locate', 'string', ['string'], [p]) === '', path);
  }

  // Turns the page to a new shape: once the canvas has the new size, the game lays itself out again in its
  // next frame. A tap aimed before then would land where a control was in the old layout.
  async turn(width, height) {
    await this.page.setViewportSize({ width, height });
    await this.waitFor(`the canvas at ${width}x${height}`, ([w, h]) => {
      const canvas = document.getElementById('canvas');
      return canvas.clientWidth === w && canvas.clientHeight === h;
    }, [width, height]);
    await this.frames(5);
  }

  // A few frames of the game, whatever the browser's pace.
  async frames(n) {
    const start = await this.page.evaluate(() => Module.frames.count);
    await this.waitFor(`${n} frames`, (s) => Module.frames.count >= s, start + n);
  }

  async shot(name) {
    const png = await this.page.screenshot();
    writeFileSync(join(this.shotDir, `${name}.png`), png);
    return png;
  }

  async touch(type, points) {
    this.finger ??= await this.page.context().newCDPSession(this.page);
    await this.finger.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  // Down on the object, up two frames later: the game sees a press and a release, not both in one frame.
  async tap(path) {
    const { x, y } = await this.where(path);
    await this.touch('touchStart', [{ x, y }]);
    await this.frames(2);
    await this.touch('touchEnd', []);
    await this.frames(2);
  }

  // Down on one object, ten moves over ten frames to the other, a short rest there, and up.
  async drag(fromPath, toPath) {
    const from = await this.where(fromPath);
    const to = await this.where(toPath);
    await this.touch('touchStart', [{ x: from.x, y: from.y }]);
    await this.frames(2);
    for (let i = 1; i <= 10; i++) {
      await this.touch('touchMove', [{ x: from.x + (to.x - from.x) * i / 10, y: from.y + (to.y - from.y) * i / 10 }]);
      await this.frames(1);
    }
    await this.frames(3);
    await this.touch('touchEnd', []);
    await this.frames(3);
  }

  // The stored text under `key`, or null when the store has none.
  async stored(key) {
    if (!await this.call('pustosh_web_pref_has', 'number', [key])) return null;
    return this.call('pustosh_web_pref_get', 'string', [key]);
  }

  async saved(key) {
    const text = await this.stored(key);
    return text === null ? null : JSON.parse(text);
  }

  // Polls the store (the game saves once a second) until `holds` says yes.
  async until(what, holds) {
    for (const deadline = Date.now() + kPatience; Date.now() < deadline;) {
      if (await holds()) return;
      await this.page.waitForTimeout(100);
    }
    throw new Error(`the store never showed ${what}`);
  }

  // The stored text of every slot whose scene path starts `prefix` and ends in a number, from 1 up to the
  // first that is not shown; the store keeps a slot under its object's name.
  async slots(prefix) {
    const texts = new Map();
    for (let n = 1; await this.locate(`${prefix}${n}`); n++) {
      const key = `${prefix}${n}`.split('/').pop();
      texts.set(key, await this.stored(key));
    }
    return texts;
  }
}
