// Writes one SVG per entry of the icon map: <out>/<picture path>.svg, the icon drawn in the entry's colour.
// Usage: node make-icons.mjs <icon set json> <icon map json> <out dir>
// Every entry whose icon is not in the set is listed, and then the run fails.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";

function fail(lines) {
    for (const line of lines) console.error(`make-icons: ${line}`);
    process.exit(1);
}

function readJson(file) {
    try {
        return JSON.parse(readFileSync(file, "utf8"));
    } catch (e) {
        fail([`cannot read ${file}: ${e.message}`]);
    }
}

// A picture path stays inside the output folder: relative, no empty, "." or ".." parts.
function badPath(picture) {
    if (picture.includes("\\") || picture.includes("\0")) return true;
    return picture.split("/").some((part) => part === "" || part === "." || part === "..");
}

// The rasterizer on the phone knows plain hex colours only, so the colour is written into the body itself.
const colourPattern = /^#[0-9a-fA-F]{6}$/;

const [setFile, mapFile, outDir] = process.argv.slice(2);
if (!outDir) fail(["usage: node make-icons.mjs <icon set json> <icon map json> <out dir>"]);

const set = readJson(setFile);
const map = readJson(mapFile);
if (typeof set?.icons !== "object") fail([`${setFile} is not an icon set`]);
if (typeof map !== "object" || map === null || Array.isArray(map)) fail([`${mapFile} is not an object`]);

const problems = [];
const pictures = [];
for (const [picture, entry] of Object.entries(map)) {
    const icon = entry?.icon;
    if (badPath(picture)) problems.push(`"${picture}": not a relative picture path`);
    else if (typeof icon !== "string") problems.push(`"${picture}": no icon name`);
    else if (!Object.hasOwn(set.icons, icon)) problems.push(`"${picture}": icon "${icon}" is not in the set`);
    else if (!colourPattern.test(entry.color ?? "")) problems.push(`"${picture}": colour must be #rrggbb`);
    else pictures.push({ picture, icon: set.icons[icon], color: entry.color });
}
if (problems.length > 0) fail(problems);

for (const { picture, icon, color } of pictures) {
    const left = icon.left ?? set.left ?? 0;
    const top = icon.top ?? set.top ?? 0;
    const width = icon.width ?? set.width ?? 16;
    const height = icon.height ?? set.height ?? 16;
    const body = icon.body.replaceAll("currentColor", color);
    const svg =
        `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}" ` +
        `viewBox="${left} ${top} ${width} ${height}">${body}</svg>\n`;
    const file = join(outDir, `${picture}.svg`);
    mkdirSync(dirname(file), { recursive: true });
    writeFileSync(file, svg, "utf8");
}
console.log(`make-icons: ${pictures.length} pictures`);
