// The app's icons (192 and 512 pixels square) from the title picture as quorvex-pack renders
// it: the square around the name and the clock tower, scaled down by averaging.
//   node web/icons.mjs RENDERED_TITLE.png OUT_DIR
import { join } from 'node:path';
import { readPng, writePng } from './png.mjs';

const [source, outDir] = process.argv.slice(2);
const picture = readPng(source);
// The square's side and left edge as parts of the picture's width, from its top edge.
const side = Math.round(picture.width * 0.4), left = Math.round((picture.width - side) / 2);

function scaled(size) {
  const rgb = new Uint8Array(size * size * 3);
  for (let y = 0; y < size; ++y) {
    for (let x = 0; x < size; ++x) {
      const x0 = left + Math.floor((x * side) / size), x1 = left + Math.floor(((x + 1) * side) / size);
      const y0 = Math.floor((y * side) / size), y1 = Math.floor(((y + 1) * side) / size);
      const sum = [0, 0, 0];
      for (let sy = y0; sy < Math.max(y1, y0 + 1); ++sy)
        for (let sx = x0; sx < Math.max(x1, x0 + 1); ++sx)
          for (let k = 0; k < 3; ++k) sum[k] += picture.rgb[(sy * picture.width + sx) * 3 + k];
      const n = Math.max(y1 - y0, 1) * Math.max(x1 - x0, 1);
      for (let k = 0; k < 3; ++k) rgb[(y * size + x) * 3 + k] = Math.round(sum[k] / n);
    }
  }
  return { width: size, height: size, rgb };
}

for (const size of [192, 512]) writePng(join(outDir, `icon-${size}.png`), scaled(size));
