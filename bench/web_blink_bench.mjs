// What a blinking cursor over an unchanged picture costs a browser, shown five ways, against a
// still picture: the canvas rows redrawn with putImageData (how the page shows the game's own
// cursor), only the cursor's cell redrawn, a small element over the canvas switched by a
// timer, a CSS animation that the compositor runs by itself, and an animated PNG of the
// cursor's two looks, which the compositor turns without the page's script. The cursor turns
// every 0.11 s, as the game's does. Each way runs in a fresh browser; the rounds alternate.
//   node bench/web_blink_bench.mjs [SECONDS] [ROUNDS]
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';
import { launchBrowser, serveSite } from '../tests/web/harness.mjs';
import { browserCpu, describeShare } from './browser_cpu.mjs';

const seconds = Number(process.argv[2] || 20);
const rounds = Number(process.argv[3] || 2);

// The cursor's two looks, a white block and a white dot, 5×7 pixels each for 0.11 s in turn, as
// an animated PNG.
function crc32(bytes) {
  let crc = ~0;
  for (const b of bytes) {
    crc ^= b;
    for (let k = 0; k < 8; ++k) crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  }
  return ~crc >>> 0;
}
function chunk(name, body) {
  const out = Buffer.alloc(12 + body.length);
  out.writeUInt32BE(body.length, 0);
  out.write(name, 4, 'latin1');
  body.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + body.length)), 8 + body.length);
  return out;
}
function blinkingPng() {
  const [w, h] = [5, 7];
  const block = Buffer.alloc(h * (w * 3 + 1), 255), dot = Buffer.alloc(h * (w * 3 + 1));
  for (let y = 0; y < h; ++y) block[y * (w * 3 + 1)] = 0;
  for (let y = 2; y <= 4; ++y) dot.fill(255, y * (w * 3 + 1) + 1 + 3, y * (w * 3 + 1) + 1 + 12);
  const header = Buffer.alloc(13);
  header.writeUInt32BE(w, 0);
  header.writeUInt32BE(h, 4);
  header[8] = 8;
  header[9] = 2;
  const frames = Buffer.alloc(8);
  frames.writeUInt32BE(2, 0);  // two frames, played for ever
  const parts = [Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header), chunk('acTL', frames)];
  [block, dot].forEach((look, i) => {
    const control = Buffer.alloc(26);
    control.writeUInt32BE(i, 0);  // sequence numbers: fcTL 0, fcTL 1, fdAT 2
    control.writeUInt32BE(w, 4);
    control.writeUInt32BE(h, 8);
    control.writeUInt16BE(110, 20);  // 110/1000 s
    control.writeUInt16BE(1000, 22);
    parts.push(chunk('fcTL', control));
    const data = deflateSync(look);
    if (i === 0) parts.push(chunk('IDAT', data));
    else parts.push(chunk('fdAT', Buffer.concat([Buffer.from([0, 0, 0, 2]), data])));
  });
  parts.push(chunk('IEND', Buffer.alloc(0)));
  return Buffer.concat(parts).toString('base64');
}

const page = `<!doctype html><html><body style="margin:0;background:#000">
<div style="position:relative;width:960px;height:600px">
<canvas id="c" width="320" height="200" style="width:960px;height:600px;image-rendering:pixelated"></canvas>
<div id="cursor" style="position:absolute;left:300px;top:567px;width:15px;height:21px;background:#fff;visibility:hidden"></div>
<img id="apng" src="data:image/png;base64,${blinkingPng()}" style="position:absolute;left:300px;top:567px;width:15px;height:21px;image-rendering:pixelated;display:none">
</div>
<style>@keyframes blink { 50% { opacity: 0 } } .animated { visibility: visible !important; animation: blink 0.22s steps(1) infinite; }</style>
<script>
const way = location.hash.slice(1);
const context = document.getElementById('c').getContext('2d', { alpha: false });
const picture = context.createImageData(320, 200);
for (let i = 0; i < picture.data.length; i += 4) picture.data.set([(i / 4) % 320, 80, 120, 255], i);
context.putImageData(picture, 0, 0);
const cell = context.createImageData(5, 7), cursor = document.getElementById('cursor');
let lit = false;
function turn() {
  lit = !lit;
  cell.data.fill(lit ? 255 : 0);
  if (way === 'canvas-rows') {
    requestAnimationFrame(() => {
      picture.data.set(new Uint8ClampedArray(320 * 7 * 4).fill(lit ? 255 : 0), 189 * 320 * 4);
      context.putImageData(picture, 0, 0, 0, 189, 320, 7);
    });
  } else if (way === 'canvas-cell') {
    requestAnimationFrame(() => context.putImageData(cell, 100, 189));
  } else if (way === 'element') {
    cursor.style.visibility = lit ? 'visible' : 'hidden';
  }
  setTimeout(turn, 110);
}
if (way === 'animated-png') document.getElementById('apng').style.display = 'block';
else if (way === 'css-animation') cursor.classList.add('animated');
else if (way !== 'still') turn();
</script></body></html>`;

const folder = mkdtempSync(join(tmpdir(), 'quorvex-blink-'));
writeFileSync(join(folder, 'index.html'), page);
const server = await serveSite(folder);
const results = {};
for (let round = 0; round < rounds; ++round) {
  for (const way of ['still', 'canvas-rows', 'canvas-cell', 'element', 'css-animation', 'animated-png']) {
    const browser = await launchBrowser();
    const tab = await browser.newPage();
    await tab.setViewport({ width: 1280, height: 900 });
    await tab.goto(`${server.url}#${way}`);
    await new Promise((r) => setTimeout(r, 3000));
    const share = await browserCpu(browser, seconds);
    await browser.close();
    console.log(`${way.padEnd(14)} round ${round + 1}: ${describeShare(share)}`);
    (results[way] ||= []).push(Object.values(share).reduce((a, b) => a + b, 0));
  }
}
for (const [way, totals] of Object.entries(results))
  console.log(`${way.padEnd(14)} ${totals.map((t) => t.toFixed(2)).join(', ')} % of a core`);
server.close();
