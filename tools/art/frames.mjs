// Frame pictures for nine-slice drawing: a rounded plate with a bevelled rim, rivets at the corners and
// wear (rust and chipped paint) on the rim. The middle is one flat colour with a faint grain, since it is
// stretched; the wear sits in the border, which keeps its size. The shadow look is no plate but the soft
// shadow a window casts: it darkens over the border and stays even in the middle.
import { clamp, fbm, hash, hex, mix, shade, smooth } from "./Canvas.mjs";

// Distance from the outline into a rounded rectangle of the canvas's size (negative outside).
function inside(x, y, w, h, radius) {
    const qx = Math.max(radius - x, x - (w - 1 - radius), 0);
    const qy = Math.max(radius - y, y - (h - 1 - radius), 0);
    const corner = Math.hypot(qx, qy);
    const straight = Math.min(x, y, w - 1 - x, h - 1 - y);
    return qx > 0 && qy > 0 ? radius - corner : straight;
}

// The looks: which share of the border is rim, how the rim and middle are coloured, and their wear.
const looks = {
    panel: { rim: 0.42, rimColour: "metal", face: "panel", rust: 0.6, chips: 0, rivets: true, sunken: false },
    window: { rim: 0.45, rimColour: "paint", face: "panel", rust: 0.64, chips: 0.58, rivets: true, sunken: false },
    slot: { rim: 0.35, rimColour: "metal", face: "slot", rust: 0.62, chips: 0, rivets: false, sunken: true },
    button: { rim: 0.3, rimColour: "metal", face: "button", rust: 0.7, chips: 0.55, rivets: false, sunken: false },
};

// Fully dark from the border inward, fading out to nothing at the picture's edge, with round corners.
function paintShadow(canvas, frame, palette) {
    const { width: w, height: h } = canvas;
    const b = frame.borderPixels;
    const colour = hex(palette.shadow);
    canvas.forEach((x, y) => {
        const t = smooth(0, b, inside(x, y, w, h, b));
        canvas.set(x, y, colour, 0.8 * t ** 1.2);
    });
}

export function paintFrame(canvas, frame, palette) {
    if (frame.look === "shadow") return paintShadow(canvas, frame, palette);
    const look = looks[frame.look];
    if (!look) throw new Error(`no frame look "${frame.look}"`);
    const colour = (name) => hex(palette[name]);
    const { width: w, height: h } = canvas;
    const b = frame.borderPixels;
    const rimWidth = Math.max(3, b * look.rim);
    const radius = b * 0.28;
    const rim = colour(look.rimColour);
    const face = colour(look.face);
    const metal = colour("metal");
    const rust = colour("rust");
    const dark = shade(colour("ink"), 0.7);
    const seed = frame.seed ?? 7;
    canvas.forEach((x, y) => {
        const d = inside(x, y, w, h, radius);
        if (d < -0.5) return;
        const alpha = clamp(d + 0.5);
        // Which way the rim faces: lit from above, so the top edge is light and the bottom one dark.
        const toTop = y / h;
        const light = 1.18 - 0.42 * toTop;
        let c;
        if (d < 1.5) {
            c = dark;
        } else if (d < rimWidth) {
            c = shade(rim, light);
            // Chipped paint shows the metal below it, and rust below that.
            if (look.chips > 0) {
                const n = fbm(x / 9, y / 9, seed + 3);
                if (n > look.chips) c = mix(c, shade(metal, light), smooth(look.chips, look.chips + 0.05, n));
            }
            const grain = fbm(x / 2.5, y / 2.5, seed + 9, 2) - 0.5;
            c = shade(c, 1 + grain * 0.18);
            // A scratch or two along the rim.
            if (hash(Math.floor((x + y) / 3), 0, seed) > 0.985) c = mix(c, [1, 1, 1], 0.15);
        } else {
            // The groove inside the rim, then the middle.
            const groove = 1 - 0.45 * (1 - smooth(0, 2, d - rimWidth));
            c = shade(face, groove);
            if (look.sunken) {
                // Sunk into the panel: shadowed along its top and left.
                const depth = Math.min(y, x) - rimWidth;
                c = shade(c, 0.7 + 0.3 * smooth(0, b * 0.5, depth));
            } else if (frame.look === "button") {
                c = shade(c, 1.12 - 0.22 * toTop);
            }
            c = shade(c, 1 + (fbm(x / 4, y / 4, seed + 5, 2) - 0.5) * 0.04);
        }
        // Rust eats at the rim and stains just past it.
        if (d >= 1.5 && d < rimWidth + 4) {
            const n = fbm(x / 11, y / 11, seed + 11);
            const reach = 1 - smooth(rimWidth - 1, rimWidth + 4, d);
            const amount = smooth(look.rust, look.rust + 0.14, n) * reach * 0.85;
            const speck = hash(x, y, seed + 13) > 0.95 ? 0.3 * reach : 0;
            c = mix(c, shade(rust, 0.75 + 0.45 * fbm(x / 3, y / 3, seed + 17, 2)), clamp(amount + speck));
        }
        canvas.set(x, y, c, alpha);
    });
    if (look.rivets) {
        const at = rimWidth / 2 + 0.5;
        const r = Math.max(1.5, rimWidth * 0.22);
        for (const [cx, cy] of [[at, at], [w - 1 - at, at], [at, h - 1 - at], [w - 1 - at, h - 1 - at]]) {
            for (let y = Math.floor(cy - r - 1); y <= cy + r + 1; ++y) {
                for (let x = Math.floor(cx - r - 1); x <= cx + r + 1; ++x) {
                    const dist = Math.hypot(x - cx, y - cy);
                    if (dist > r + 0.5) continue;
                    const lit = 1.25 - 0.5 * ((y - cy) / r + 1) / 2 - 0.2 * ((x - cx) / r);
                    const edge = clamp(r + 0.5 - dist);
                    canvas.blend(x, y, dist > r - 1 ? dark : shade(metal, lit), edge);
                }
            }
        }
    }
}
