// A picture being painted: RGBA values from 0 to 1, straight (not premultiplied) alpha, and the noise and
// colour helpers the painters share.
export class Canvas {
    constructor(width, height) {
        this.width = width;
        this.height = height;
        this.pixels = new Float32Array(width * height * 4);
    }

    get(x, y) {
        const i = (y * this.width + x) * 4;
        return [this.pixels[i], this.pixels[i + 1], this.pixels[i + 2], this.pixels[i + 3]];
    }

    set(x, y, [r, g, b], a = 1) {
        const i = (y * this.width + x) * 4;
        this.pixels[i] = r;
        this.pixels[i + 1] = g;
        this.pixels[i + 2] = b;
        this.pixels[i + 3] = a;
    }

    // Lays `colour` over the pixel with opacity `a`.
    blend(x, y, colour, a) {
        if (x < 0 || y < 0 || x >= this.width || y >= this.height || a <= 0) return;
        const i = (y * this.width + x) * 4;
        const t = Math.min(a, 1);
        for (let c = 0; c < 3; ++c) this.pixels[i + c] += (colour[c] - this.pixels[i + c]) * t;
        this.pixels[i + 3] = Math.max(this.pixels[i + 3], t);
    }

    forEach(paint) {
        for (let y = 0; y < this.height; ++y) for (let x = 0; x < this.width; ++x) paint(x, y);
    }
}

// The canvas at a smaller size, each pixel the mean of the ones it covers.
export function shrink(canvas, width, height) {
    const out = new Canvas(width, height);
    const fx = canvas.width / width;
    const fy = canvas.height / height;
    out.forEach((x, y) => {
        const sum = [0, 0, 0, 0];
        let n = 0;
        for (let sy = Math.floor(y * fy); sy < Math.floor((y + 1) * fy); ++sy)
            for (let sx = Math.floor(x * fx); sx < Math.floor((x + 1) * fx); ++sx, ++n)
                canvas.get(sx, sy).forEach((v, k) => (sum[k] += v));
        out.set(x, y, sum.map((v) => v / n), sum[3] / n);
    });
    return out;
}

export function hex(text) {
    const v = parseInt(text.slice(1, 7), 16);
    return [((v >> 16) & 255) / 255, ((v >> 8) & 255) / 255, (v & 255) / 255];
}

export function mix(a, b, t) {
    return [a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t];
}

export function shade(c, k) {
    return [c[0] * k, c[1] * k, c[2] * k];
}

export const clamp = (v, lo = 0, hi = 1) => Math.max(lo, Math.min(hi, v));
export const smooth = (e0, e1, v) => {
    const t = clamp((v - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
};

// A repeatable pseudo-random value from 0 to 1 for a lattice point and a seed.
export function hash(x, y, seed) {
    let h = (x * 374761393 + y * 668265263 + seed * 2147483647) | 0;
    h = Math.imul(h ^ (h >>> 13), 1274126177);
    return ((h ^ (h >>> 16)) >>> 0) / 4294967296;
}

export function valueNoise(x, y, seed) {
    const xi = Math.floor(x);
    const yi = Math.floor(y);
    const fx = x - xi;
    const fy = y - yi;
    const u = fx * fx * (3 - 2 * fx);
    const v = fy * fy * (3 - 2 * fy);
    const a = hash(xi, yi, seed);
    const b = hash(xi + 1, yi, seed);
    const c = hash(xi, yi + 1, seed);
    const d = hash(xi + 1, yi + 1, seed);
    return a + (b - a) * u + (c - a) * v + (a - b - c + d) * u * v;
}

// Several octaves of value noise, from 0 to 1.
export function fbm(x, y, seed, octaves = 4) {
    let sum = 0;
    let amp = 0.5;
    let total = 0;
    for (let o = 0; o < octaves; ++o) {
        sum += valueNoise(x, y, seed + o * 17) * amp;
        total += amp;
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / total;
}
