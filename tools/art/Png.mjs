// A painted Canvas as a PNG file, for every picture the art tools write: 8-bit RGB when every pixel is
// opaque, RGBA otherwise, each row with the filter that leaves it smallest (the scenery's smooth skies
// and grounds shrink to a fraction unfiltered). Text chunks carry what the game adds when it loads the
// picture (engine/platform/sdl/PictureGrain.h).
import { deflateSync } from "node:zlib";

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

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a);
    const pb = Math.abs(p - b);
    const pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Rows filtered by the usual rule of thumb: the filter whose bytes, taken as signed, sum smallest.
function filterRows(bytes, stride, height, channels) {
    const out = Buffer.alloc((stride + 1) * height);
    const none = new Uint8Array(stride);
    const tried = Array.from({ length: 5 }, () => new Uint8Array(stride));
    for (let y = 0; y < height; ++y) {
        const row = bytes.subarray(y * stride, (y + 1) * stride);
        const up = y > 0 ? bytes.subarray((y - 1) * stride, y * stride) : none;
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? row[i - channels] : 0;
            const c = i >= channels ? up[i - channels] : 0;
            tried[0][i] = row[i];
            tried[1][i] = row[i] - a;
            tried[2][i] = row[i] - up[i];
            tried[3][i] = row[i] - ((a + up[i]) >> 1);
            tried[4][i] = row[i] - paeth(a, up[i], c);
        }
        let best = 0;
        let bestCost = Infinity;
        tried.forEach((candidate, filter) => {
            let cost = 0;
            for (const v of candidate) cost += v < 128 ? v : 256 - v;
            if (cost < bestCost) [best, bestCost] = [filter, cost];
        });
        out[y * (stride + 1)] = best;
        out.set(tried[best], y * (stride + 1) + 1);
    }
    return out;
}

// `texts`: keyword -> text, written as tEXt chunks before the pixels.
export function encodePng(canvas, texts = {}) {
    const { width, height, pixels } = canvas;
    let opaque = true;
    for (let i = 3; i < pixels.length && opaque; i += 4) opaque = pixels[i] >= 1;
    const channels = opaque ? 3 : 4;
    const bytes = new Uint8Array(width * height * channels);
    for (let p = 0; p < width * height; ++p)
        for (let k = 0; k < channels; ++k)
            bytes[p * channels + k] = Math.max(0, Math.min(255, Math.round(pixels[p * 4 + k] * 255)));
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header[8] = 8; // bits per channel
    header[9] = opaque ? 2 : 6; // RGB or RGBA
    const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
    return Buffer.concat([
        signature,
        chunk("IHDR", header),
        ...Object.entries(texts).map(([key, text]) => chunk("tEXt", Buffer.from(`${key}\0${text}`, "latin1"))),
        chunk("IDAT", deflateSync(filterRows(bytes, width * channels, height, channels), { level: 9 })),
        chunk("IEND", Buffer.alloc(0)),
    ]);
}
