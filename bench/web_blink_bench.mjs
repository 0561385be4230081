// What a blinking cursor over an unchanged picture costs a browser, shown four ways, against a
// still picture: the canvas rows redrawn with putImageData (how the page shows the game's own
// cursor), only the cursor's cell redrawn, a small element over the canvas switched by a
// timer, and a CSS animation that the compositor runs by itself. The cursor turns every
// 0.11 s, as the game's does. Each way runs in a fresh browser; the rounds alternate.
//   node bench/web_blink_bench.mjs [SECONDS] [ROUNDS]
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchBrowser, serveSite } from '../tests/web/harness.mjs';
import { browserCpu, describeShare } from './browser_cpu.mjs';

const seconds = Number(process.argv[2] || 20);
const rounds = Number(process.argv[3] || 2);

const page = `<!doctype html><html><body style="margin:0;background:#000">
<div style="position:relative;width:960px;height:600px">
<canvas id="c" width="320" height="200" style="width:960px;height:600px;image-rendering:pixelated"></canvas>
<div id="cursor" style="position:absolute;left:300px;top:567px;width:15px;height:21px;background:#fff;visibility:hidden"></div>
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
if (way === 'css-animation') cursor.classList.add('animated');
else if (way !== 'still') turn();
</script></body></html>`;

const folder = mkdtempSync(join(tmpdir(), 'quorvex-blink-'));
writeFileSync(join(folder, 'index.html'), page);
const server = await serveSite(folder);
const results = {};
for (let round = 0; round < rounds; ++round) {
  for (const way of ['still', 'canvas-rows', 'canvas-cell', 'element', 'css-animation']) {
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
