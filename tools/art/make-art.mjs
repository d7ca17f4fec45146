// Paints the game's own pictures as PNG files: the frames that panels, windows, slots and buttons are
// drawn with (worn metal, rust, faded paint; nine-slice pictures, see engine/ui/Image.h), the wasteland
// behind the pages and the wasteland map. Everything is procedural and seeded, so every build paints the
// same pictures.
// Usage: node make-art.mjs <style json> <out dir>
// The frames' sizes and border widths come from the style file, so scenes and pictures agree.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { deflateSync } from "node:zlib";

import { Canvas } from "./Canvas.mjs";
import { paintFrame } from "./frames.mjs";
import { paintMap, paintWasteland } from "./scenery.mjs";

function fail(message) {
    console.error(`make-art: ${message}`);
    process.exit(1);
}

const [styleFile, outDir] = process.argv.slice(2);
if (!outDir) fail("usage: node make-art.mjs <style json> <out dir>");
let style;
try {
    style = JSON.parse(readFileSync(styleFile, "utf8"));
} catch (e) {
    fail(`cannot read ${styleFile}: ${e.message}`);
}

// CRC-32 of PNG chunks.
const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});
function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const out = Buffer.alloc(12 + data.length);
    out.writeUInt32BE(data.length, 0);
    out.write(type, 4, "latin1");
    data.copy(out, 8);
    out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
    return out;
}

function encodePng(canvas) {
    const { width, height, pixels } = canvas;
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header[8] = 8; // bits per channel
    header[9] = 6; // RGBA
    const raw = Buffer.alloc((width * 4 + 1) * height);
    for (let y = 0; y < height; ++y) {
        raw[y * (width * 4 + 1)] = 0;
        for (let i = 0; i < width * 4; ++i) {
            const v = pixels[y * width * 4 + i];
            raw[y * (width * 4 + 1) + 1 + i] = Math.max(0, Math.min(255, Math.round(v * 255)));
        }
    }
    const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
    return Buffer.concat([
        signature,
        chunk("IHDR", header),
        chunk("IDAT", deflateSync(raw, { level: 9 })),
        chunk("IEND", Buffer.alloc(0)),
    ]);
}

function save(picture, canvas) {
    const file = join(outDir, `${picture}.png`);
    mkdirSync(dirname(file), { recursive: true });
    writeFileSync(file, encodePng(canvas));
}

const frames = style.frames ?? {};
for (const [picture, frame] of Object.entries(frames)) {
    if (!Number.isInteger(frame.pixels) || !Number.isInteger(frame.borderPixels) || frame.borderPixels * 2 >= frame.pixels)
        fail(`${picture}: a frame needs whole "pixels" larger than twice its "borderPixels"`);
    const canvas = new Canvas(frame.pixels, frame.pixels);
    paintFrame(canvas, frame, style.palette);
    save(picture, canvas);
}

const scenery = style.scenery ?? {};
const painters = { wasteland: paintWasteland, map: paintMap };
for (const [picture, entry] of Object.entries(scenery)) {
    const paint = painters[entry.kind];
    if (!paint) fail(`${picture}: no painter for "${entry.kind}"`);
    const canvas = new Canvas(entry.width, entry.height);
    paint(canvas, entry, style.palette);
    save(picture, canvas);
}
console.log(`make-art: ${Object.keys(frames).length + Object.keys(scenery).length} pictures`);
