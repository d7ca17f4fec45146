// Paints the web page's app icons from the game's own art: the wasteland at dusk, square, in the sizes
// phones ask for (the style file's "appIcons"). A maskable icon is the same picture: it fills to the
// edges, and what a phone's mask cuts off is only sky and ground.
// Usage: node make-app-icons.mjs <style json> <out dir>
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

import { Canvas } from "./Canvas.mjs";
import { encodePng } from "./Png.mjs";
import { paintWasteland } from "./scenery.mjs";

const [styleFile, outDir] = process.argv.slice(2);
if (!outDir) {
    console.error("usage: node make-app-icons.mjs <style json> <out dir>");
    process.exit(1);
}
const style = JSON.parse(readFileSync(styleFile, "utf8"));
const icons = style.appIcons ?? {};
mkdirSync(outDir, { recursive: true });
for (const [name, icon] of Object.entries(icons)) {
    const canvas = new Canvas(icon.size, icon.size);
    paintWasteland(canvas, { seed: icon.seed }, style.palette);
    writeFileSync(join(outDir, `${name}.png`), encodePng(canvas));
}
console.log(`make-app-icons: ${Object.keys(icons).length} icons`);
