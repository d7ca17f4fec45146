// Just enough PNG to compare two screenshots: 8-bit RGB or RGBA, not interlaced (what chromium writes).
import { inflateSync } from 'node:zlib';

export function decodePng(file) {
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (at < file.length) {
    const length = file.readUInt32BE(at);
    const type = file.toString('latin1', at + 4, at + 8);
    const chunk = file.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = chunk.readUInt32BE(0);
      height = chunk.readUInt32BE(4);
      const [depth, colour, , , interlace] = chunk.subarray(8, 13);
      if (depth !== 8 || (colour !== 2 && colour !== 6) || interlace) throw new Error('unexpected PNG format');
      channels = colour === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(chunk);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const v = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
                  : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      const predicted = [0, a, b, (a + b) >> 1, paeth][filter];
      pixels[y * stride + x] = (v + predicted) & 0xff;
    }
  }
  return { width, height, channels, pixels };
}

// The share of pixels whose colour differs clearly between two screenshots of one size (PNG files or
// decoded), over the whole picture or over `area` ({ left, top, width, height } in its pixels).
export function changedShare(before, after, area = null) {
  const a = Buffer.isBuffer(before) ? decodePng(before) : before;
  const b = Buffer.isBuffer(after) ? decodePng(after) : after;
  if (a.width !== b.width || a.height !== b.height) throw new Error('screenshots of different sizes');
  const { left, top, width, height } = area ?? { left: 0, top: 0, width: a.width, height: a.height };
  const x0 = Math.max(0, Math.round(left));
  const y0 = Math.max(0, Math.round(top));
  const x1 = Math.min(a.width, Math.round(left + width));
  const y1 = Math.min(a.height, Math.round(top + height));
  if (x1 <= x0 || y1 <= y0) throw new Error(`no pixels in ${JSON.stringify(area)}`);
  let changed = 0;
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      const i = y * a.width + x;
      let d = 0;
      for (let k = 0; k < 3; k++) d += Math.abs(a.pixels[i * a.channels + k] - b.pixels[i * b.channels + k]);
      if (d > 24) changed++;
    }
  }
  return changed / ((x1 - x0) * (y1 - y0));
}
