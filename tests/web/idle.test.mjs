// The page at rest: at the graphic prompt the game gives the browser the time until the next
// visible change (a cursor or arrow blink) or input, not at every clock tick, and each time it
// wakes it has something to show; left alone for ten seconds it holds still until input.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { gameWaits, openGame, sharedBrowser, typeLine } from './harness.mjs';

const web = sharedBrowser();
const TICKS_PER_SECOND = 1193182 / 65536;

test('at the prompt the game wakes once per visible change, not per tick', async () => {
  const { page } = await openGame(web.browser, web.server.url, '?Y&seed=3');
  await gameWaits(page);
  await typeLine(page, 'look at desk');  // text below the panes' ends: their arrows blink too
  await gameWaits(page);
  const count = () => page.evaluate(() => ({
    handOvers: window.quorvex.handOvers, frames: window.quorvex.framesDrawn, at: performance.now() }));
  const before = await count();
  await new Promise((r) => setTimeout(r, 4000));
  const after = await count();
  const handOvers = after.handOvers - before.handOvers, frames = after.frames - before.frames;
  const ticks = ((after.at - before.at) / 1000) * TICKS_PER_SECOND;
  assert.ok(frames > 0, 'the cursor blinks');
  assert.ok(handOvers < 0.8 * ticks, `${handOvers} hand-overs in ${ticks.toFixed(0)} ticks`);
  assert.ok(handOvers <= frames + 3, `${handOvers} hand-overs for ${frames} frames shown`);
  await page.close();
});

test('left alone for 10 s the prompt stops blinking until input, then blinks again', async () => {
  const { page } = await openGame(web.browser, web.server.url, '?Y&seed=3');
  await gameWaits(page);
  await typeLine(page, 'look at desk');
  await gameWaits(page);
  const count = () => page.evaluate(() => ({ handOvers: window.quorvex.handOvers, frames: window.quorvex.framesDrawn }));
  const over = async (ms) => {
    const before = await count();
    await new Promise((r) => setTimeout(r, ms));
    const after = await count();
    return { handOvers: after.handOvers - before.handOvers, frames: after.frames - before.frames };
  };
  await new Promise((r) => setTimeout(r, 10500));
  const resting = await over(3000);
  assert.equal(resting.frames, 0, 'nothing on the page changes');
  assert.ok(resting.handOvers <= 1, `${resting.handOvers} hand-overs while resting`);
  await page.keyboard.press('l');
  assert.ok((await over(2000)).frames > 5, 'a key brings the blinking back');
  await page.close();
});
