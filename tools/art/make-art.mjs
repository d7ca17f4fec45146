// Paints the game's own pictures as PNG files: the frames that panels, windows, slots and buttons are
// drawn with (worn metal, rust, faded paint; nine-slice pictures, see engine/ui/Image.h), the wasteland
// behind the pages and the wasteland map. Everything is procedural and seeded, so every build paints the
// same pictures.
// Usage: node make-art.mjs <style json> <out dir>
// The frames' sizes and border widths come from the style file, so scenes and pictures agree.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";

import { Canvas, shrink } from "./Canvas.mjs";
import { encodePng } from "./Png.mjs";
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

function save(picture, canvas, texts) {
    const file = join(outDir, `${picture}.png`);
    mkdirSync(dirname(file), { recursive: true });
    writeFileSync(file, encodePng(canvas, texts));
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
    // A grain the painter left out goes with the picture, for the game to lay over it as it loads it.
    const grain = paint(canvas, entry, style.palette);
    save(picture, canvas, grain ? { grain: `${grain.amount} ${grain.seed}` } : {});
    // A small copy of a picture the web page fetches after its first frame, to show until it has come.
    if (entry.previewWidth) {
        const width = entry.previewWidth;
        save(`${picture}.preview`, shrink(canvas, width, Math.round((width * entry.height) / entry.width)));
    }
}
console.log(`make-art: ${Object.keys(frames).length + Object.keys(scenery).length} pictures`);
