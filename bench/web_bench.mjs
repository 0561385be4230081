// The browser build's figures: page weight (raw and gzip), time from navigation to the first
// title frame and to the first game screen with ?Y, and the CPU the page uses while the game
// waits at its prompt. Run ./web.sh first, then: node bench/web_bench.mjs [SECONDS]
// Goals: under 1.5 MB gzip in all, first frame within 0.6 s in a cold browser, at the prompt left
// alone at most 1% of one core above a blank page.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, openGame, serveSite, site } from '../tests/web/harness.mjs';
import { browserCpu, describeShare } from './browser_cpu.mjs';

const seconds = Number(process.argv[2] || 20);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// ---- page weight ----
let raw = 0, packed = 0;
console.log('page weight:');
for (const name of readdirSync(site).sort()) {
  const bytes = readFileSync(join(site, name));
  const gz = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  packed += gz;
  console.log(`  ${name.padEnd(18)} ${String(bytes.length).padStart(9)} B raw ${String(gz).padStart(9)} B gzip`);
}
console.log(`  ${'all'.padEnd(18)} ${String(raw).padStart(9)} B raw ${String(packed).padStart(9)} B gzip`);

const server = await serveSite();

// ---- time to the first title frame: cold (a fresh browser and profile, nothing cached) and
// warm (the same browser again), and to the settled game screen with ?Y ----
const runs = 5;
const median = (v) => v.slice().sort((a, b) => a - b)[Math.floor(v.length / 2)];
const figures = (v) => `median ${median(v).toFixed(0)} ms of ${v.length} (${v.map((t) => t.toFixed(0)).join(', ')})`;
const coldFrames = [];
for (let i = 0; i < 7; ++i) {
  await sleep(2000);  // the last browser's processes have gone
  const cold = await launchBrowser();
  const { page } = await openGame(cold, server.url, '');
  coldFrames.push(await page.evaluate(() => window.quorvex.firstFrameAt));
  await cold.close();
}
console.log(`first title frame after navigation, cold browser: ${figures(coldFrames)}`);

const browser = await launchBrowser();
const firstFrames = [], gameScreens = [];
for (let i = 0; i < runs; ++i) {
  const { page } = await openGame(browser, server.url, '');
  firstFrames.push(await page.evaluate(() => window.quorvex.firstFrameAt));
  await page.close();
  const game = await openGame(browser, server.url, '?Y');
  // The game screen has faded in once frames stop following each other at the screen's rate
  // (after that only the cursor's blink shows, a turn every 0.11 s).
  await sleep(4000);
  gameScreens.push(await game.page.evaluate(() => {
    const t = window.quorvex.frameTimes;
    for (let k = 1; k < t.length; ++k) if (t[k] - t[k - 1] > 60) return t[k - 1];
    return t.at(-1);
  }));
  await game.page.close();
}
console.log(`first title frame after navigation, warm browser: ${figures(firstFrames)}`);
console.log(`game screen with ?Y faded in after, warm browser: ${figures(gameScreens)}`);

const counters = (page) => page.evaluate(() => ({ handOvers: window.quorvex.handOvers, frames: window.quorvex.framesDrawn }));
// The share of a core each kind of the browser's processes used over `span` seconds while the
// page waited, from `settle` ms after it was prepared.
async function idleCpu(browser, open, prepare, { settle = 3000, span = seconds } = {}) {
  const page = await open();
  await prepare(page);
  await sleep(settle);
  const countedBefore = await counters(page).catch(() => null);
  const share = await browserCpu(browser, span);
  const countedAfter = await counters(page).catch(() => null);
  await page.close();
  const rates = countedBefore && countedAfter
    ? ` ${((countedAfter.handOvers - countedBefore.handOvers) / span).toFixed(1)} hand-overs and ${((countedAfter.frames - countedBefore.frames) / span).toFixed(1)} canvas frames a second;`
    : '';
  return { share, rates };
}
const show = (label, { share, rates }) => console.log(`${label}:${rates} ${describeShare(share)}`);
await browser.close();

// The blank page first, then the game at its prompt, each in a fresh browser (a browser that has
// run the game reads higher) and opened alike: a page in a browser context of its own (which
// starts a renderer for the browser's own UI as well), measured over the same span after it
// opened. The introduction is answered with a key (which starts the sound), and the game waits,
// its cursor blinking for 10 s, then held still until input.
const atThePrompt = async (page) => {
  await sleep(2000);
  await page.keyboard.press('Enter');
};
const resting = { settle: 12000 };
let measured = await launchBrowser();
const blank = await idleCpu(measured, async () => {
  const page = await (await measured.createBrowserContext()).newPage();
  await page.goto('about:blank');
  return page;
}, () => sleep(2000), resting);
show(`a blank page in a fresh browser, 14 s after it opened, over ${seconds} s`, blank);
await measured.close();
const total = (share) => Object.values(share).reduce((a, b) => a + b, 0);
for (const [label, timing] of [
  ['the game at the prompt, blinking, over 6 s', { settle: 2000, span: 6 }],
  [`the game at the prompt after 10 s without input, over ${seconds} s`, resting],
]) {
  measured = await launchBrowser();
  const game = await idleCpu(measured, async () => (await openGame(measured, server.url, '?Y')).page, atThePrompt, timing);
  show(label, game);
  console.log(`  above the blank page: ${(total(game.share) - total(blank.share)).toFixed(2)} points`);
  await measured.close();
}
server.close();
