// The wasteland behind the pages and the wasteland map.
import { clamp, fbm, hash, hex, mix, shade, smooth } from "./Canvas.mjs";

// A ridge line across the picture: its height (0 top, 1 bottom) at x.
function ridge(x, width, seed, base, rough, scale) {
    return base - rough * (fbm((x / width) * scale, seed * 0.37, seed, 5) - 0.5);
}

// Ruins on the middle ground: blocks of broken buildings, as the height of their tops at each column.
function skyline(width, seed, ground) {
    const tops = new Float32Array(width).fill(1);
    const windows = new Uint8Array(width);
    let x = Math.floor(width * 0.04);
    let n = 0;
    while (x < width) {
        const r = hash(n, 1, seed);
        const w = Math.floor(width * (0.02 + 0.05 * hash(n, 2, seed)));
        const gap = Math.floor(width * (0.005 + 0.06 * hash(n, 3, seed) * hash(n, 4, seed)));
        const tall = r > 0.35 ? 0.08 + 0.22 * hash(n, 5, seed) : 0.03;
        for (let i = 0; i < w && x + i < width; ++i) {
            // Broken tops: a jagged bite out of some buildings.
            const bite = hash(n, 6, seed) > 0.5 ? Math.max(0, Math.sin((i / w) * Math.PI * 2.3 + n) * 0.05) : 0;
            const jag = (hash(x + i, 7, seed) - 0.5) * 0.012;
            tops[x + i] = Math.min(tops[x + i], ground(x + i) - tall + bite + jag);
            windows[x + i] = r > 0.35 && i % 9 > 4 && i > 3 && i < w - 3 ? 1 : 0;
        }
        x += w + gap;
        ++n;
    }
    return { tops, windows };
}

// The dust's grain, a value of its own at every pixel, is most of what the picture costs to store: with
// `entry.grainOnLoad` it is left out and returned, for the game to lay over the picture as it loads it
// (engine/platform/sdl/PictureGrain.h), the same at every pixel as painted in.
export function paintWasteland(canvas, entry, palette) {
    const { width: w, height: h } = canvas;
    const seed = entry.seed ?? 3;
    const grain = { amount: 0.12, seed: seed + 8 };
    const ink = hex(palette.ink);
    const skyHigh = mix(ink, hex(palette.metal), 0.25);
    const skyLow = mix(hex(palette.rust), hex(palette.sand), 0.35);
    const haze = hex(palette.sand);
    const far = mix(hex(palette.metal), skyLow, 0.45);
    const mid = mix(ink, hex(palette.rust), 0.25);
    const near = shade(ink, 0.9);
    const sun = { x: w * 0.68, y: h * 0.42, r: h * 0.07 };
    const farRidge = (x) => ridge(x, w, seed, 0.6, 0.16, 3);
    const midGround = (x) => ridge(x, w, seed + 1, 0.7, 0.05, 2);
    const ruins = skyline(w, seed + 2, midGround);
    const nearRidge = (x) => ridge(x, w, seed + 3, 0.84, 0.12, 4);
    canvas.forEach((x, y) => {
        const v = y / h;
        // Dusty sky, brighter and warmer toward the horizon, with drifting dust clouds.
        let c = mix(skyHigh, skyLow, smooth(0.05, 0.62, v));
        const cloud = fbm(x / (w * 0.18), y / (h * 0.06), seed + 4, 5);
        c = mix(c, haze, smooth(0.55, 0.85, cloud) * 0.18 * (1 - v));
        const ds = Math.hypot(x - sun.x, y - sun.y);
        c = mix(c, haze, clamp(1 - ds / (sun.r * 6)) ** 2 * 0.35);
        if (ds < sun.r) c = mix(c, mix(haze, [1, 1, 1], 0.3), smooth(sun.r, sun.r * 0.85, ds) * 0.75);
        if (v > farRidge(x)) c = mix(far, c, 0.35 * (1 - smooth(farRidge(x), farRidge(x) + 0.15, v)));
        if (v > ruins.tops[x]) {
            c = shade(mid, 0.9 + 0.2 * fbm(x / 30, y / 30, seed + 5, 3));
            // Dead window holes, a few with a faint glow.
            if (ruins.windows[x] && Math.floor(y / 7) % 3 === 1 && v < midGround(x) - 0.02) {
                const lit = hash(Math.floor(x / 9), Math.floor(y / 21), seed) > 0.93;
                c = lit ? mix(c, haze, 0.5) : shade(c, 0.55);
            }
        }
        if (v > midGround(x)) c = shade(mix(mid, near, 0.5), 0.9 + 0.25 * fbm(x / 60, y / 12, seed + 6, 4));
        if (v > nearRidge(x)) {
            const dune = fbm(x / 90, y / 25, seed + 7, 5);
            c = shade(near, 0.75 + 0.5 * dune);
        }
        // Grain of dust over everything, and a darker frame so the pages stand out.
        if (!entry.grainOnLoad) c = shade(c, 1 - grain.amount / 2 + grain.amount * hash(x, y, grain.seed));
        const edge = Math.hypot((x / w - 0.5) * 1.2, v - 0.45);
        c = shade(c, 1 - 0.55 * smooth(0.35, 0.85, edge));
        canvas.set(x, y, c);
    });
    // Leaning poles with a sagging wire between them.
    const poles = [0.12, 0.27, 0.41].map((t, i) => ({ x: Math.floor(w * t), lean: (hash(i, 9, seed) - 0.5) * 0.15 }));
    for (const p of poles) {
        const foot = nearRidge(p.x) * h + 8;
        const top = foot - h * 0.22;
        for (let y = Math.floor(top); y < foot; ++y) {
            const x = Math.floor(p.x + (foot - y) * p.lean);
            for (let k = -2; k <= 2; ++k) canvas.blend(x + k, y, near, 1);
            if (y < top + 6) for (let k = -14; k <= 14; ++k) canvas.blend(x + k, y, near, 1);
        }
    }
    return entry.grainOnLoad ? grain : null;
}

export function paintMap(canvas, entry, palette) {
    const { width: w, height: h } = canvas;
    const seed = entry.seed ?? 5;
    const paper = mix(hex(palette.sand), hex(palette.paint), 0.35);
    const lowland = mix(paper, hex(palette.paint), 0.45);
    const highland = mix(paper, hex(palette.rust), 0.35);
    const inkLine = shade(hex(palette.ink), 1.2);
    const water = mix(hex(palette.metal), [0.25, 0.35, 0.4], 0.6);
    const height = (x, y) => fbm(x / 380, y / 380, seed, 6);
    // The river: a meandering line from the top edge to the bottom one.
    const riverX = (y) => w * (0.35 + 0.18 * Math.sin(y / 210) + 0.12 * (fbm(y / 300, 0, seed + 1, 3) - 0.5));
    // Roads: two gently bending lines.
    const roadA = (x) => h * (0.62 + 0.1 * Math.sin(x / 330 + 1));
    const roadB = (y) => w * (0.7 + 0.08 * Math.sin(y / 260));
    canvas.forEach((x, y) => {
        const e = height(x, y);
        let c = mix(lowland, highland, smooth(0.4, 0.7, e));
        // Contour lines every tenth of the height.
        const band = (e * 10) % 1;
        if (band < 0.06) c = mix(c, inkLine, 0.28);
        // A scorched zone, and stains of age on the paper.
        const burn = fbm(x / 160, y / 160, seed + 2, 4);
        c = mix(c, shade(hex(palette.rust), 0.6), smooth(0.68, 0.8, burn) * 0.45);
        c = shade(c, 0.92 + 0.12 * fbm(x / 40, y / 40, seed + 3, 3));
        const dr = Math.abs(x - riverX(y));
        if (dr < 9) c = mix(c, water, smooth(9, 5, dr));
        const da = Math.abs(y - roadA(x));
        const db = Math.abs(x - roadB(y));
        if ((da < 2.5 && Math.floor(x / 14) % 2 === 0) || (db < 2.5 && Math.floor(y / 14) % 2 === 0))
            c = mix(c, inkLine, 0.75);
        // The grid of map squares.
        if (x % 200 < 2 || y % 200 < 2) c = mix(c, inkLine, 0.22);
        const edge = Math.max(Math.abs(x / w - 0.5), Math.abs(y / h - 0.5));
        c = shade(c, 1 - 0.45 * smooth(0.38, 0.5, edge));
        canvas.set(x, y, c);
    });
    // Ruined towns: clusters of blocks along the roads, and a marked site in each.
    for (let t = 0; t < 7; ++t) {
        const cx = Math.floor(w * (0.1 + 0.8 * hash(t, 1, seed)));
        const cy = Math.floor(h * (0.1 + 0.8 * hash(t, 2, seed)));
        for (let k = 0; k < 14; ++k) {
            const bx = cx + Math.floor((hash(t, k + 3, seed) - 0.5) * 120);
            const by = cy + Math.floor((hash(t, k + 40, seed) - 0.5) * 90);
            const bw = 8 + Math.floor(hash(t, k + 80, seed) * 16);
            const bh = 8 + Math.floor(hash(t, k + 120, seed) * 12);
            for (let y = by; y < by + bh; ++y) for (let x = bx; x < bx + bw; ++x) canvas.blend(x, y, inkLine, 0.55);
        }
        // A cross marks a place worth a look.
        for (let k = -10; k <= 10; ++k)
            for (let q = -2; q <= 2; ++q) {
                canvas.blend(cx + k, cy + k + q, hex(palette.danger), 0.9);
                canvas.blend(cx + k, cy - k + q, hex(palette.danger), 0.9);
            }
    }
}
