// The keyboard and the wheel in the page: the toolbar never keeps the keys, F6 moves between
// the toolbar and the game, and the wheel scrolls the pane under the pointer as natively.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  canvasUntilEqual, differingPixels, gameWaits, openGame, readPng, runHeadless, screenPoint, sharedBrowser,
  toTextPrompt, typeLine, waitForLog,
} from './harness.mjs';

const web = sharedBrowser();

const focused = (page) => page.evaluate(() => document.activeElement.id || document.activeElement.tagName);

// Types a command and waits for its reply in the page's log.
async function play(page, line, reply) {
  await gameWaits(page);
  await typeLine(page, line);
  await waitForLog(page, reply);
}

test('after a toolbar click the keys go to the game, and Enter does not press the button again', async () => {
  const { page } = await openGame(web.browser, web.server.url, '?T&Y&seed=4');
  await toTextPrompt(page);
  for (const [button, line, reply] of [['#mute', 'look', /Your office\. A desk/], ['#reader', 'i', /carrying: Nothing/]]) {
    const pressed = await page.$eval(button, (b) => b.getAttribute('aria-pressed'));
    await page.click(button);
    await play(page, line, reply);
    assert.notEqual(await page.$eval(button, (b) => b.getAttribute('aria-pressed')), pressed, `${button} toggled once`);
  }
  // In screen reader mode the field is where the game takes its keys.
  assert.equal(await focused(page), 'command');
  await page.close();
});

test('a click on the game screen takes the keys back from the toolbar', async () => {
  const { page } = await openGame(web.browser, web.server.url, '?T&Y&seed=4');
  await toTextPrompt(page);
  await page.focus('#download');
  const [x, y] = await screenPoint(page, 160, 100);
  await page.mouse.click(x, y);
  assert.equal(await focused(page), 'screen');
  await play(page, 'look', /Your office\. A desk/);
  await page.close();
});

test('F6 moves between the game and the toolbar; Tab stays the game\'s key', async () => {
  for (const query of ['?T&Y&seed=4', '?T&Y&seed=4&sr']) {
    const { page } = await openGame(web.browser, web.server.url, query);
    const game = query.endsWith('sr') ? 'command' : 'screen';
    await toTextPrompt(page);
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), game, `${query}: Tab stays in the game`);
    await page.keyboard.press('F6');
    assert.equal(await focused(page), 'fullscreen', `${query}: F6 reaches the toolbar`);
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await focused(page), 'mute');
    await page.keyboard.press('F6');
    assert.equal(await focused(page), game, `${query}: F6 returns to the game`);
    await play(page, 'look', /Your office\. A desk/);
    // Back in the toolbar, F6 comes to the control last used there.
    await page.keyboard.press('F6');
    assert.equal(await focused(page), 'mute');
    // Pressing a control by keyboard is an action too: the keys go back to the game.
    await page.keyboard.press('Enter');
    assert.equal(await focused(page), game);
    await page.close();
  }
});

test('the wheel scrolls the pane under the pointer as in the native game', async () => {
  // A notch towards the player over the room pane moves its text on, as the native window has it.
  const dir = runHeadless('type look at desk\nkey Enter\nwait 3\nmove 230 50\nwheel 1\nwait 3\nshot @wheeled.png\n',
    ['--seed', '3', 'Y']);
  const wheeled = readPng(join(dir, 'wheeled.png'));
  const { page, errors } = await openGame(web.browser, web.server.url, '?Y&seed=3');
  await gameWaits(page);
  await typeLine(page, 'look at desk');
  await gameWaits(page);
  const before = await canvasUntilEqual(page, wheeled, 3000);
  assert.ok(differingPixels(before, wheeled) > 0, 'the pane had not scrolled yet');
  const [x, y] = await screenPoint(page, 230.5, 50.5);
  await page.mouse.move(x, y);
  await page.mouse.wheel({ deltaY: 100 });
  assert.equal(differingPixels(await canvasUntilEqual(page, wheeled), wheeled), 0, 'the wheel did not scroll the pane');
  // The page itself does not scroll under the wheel.
  assert.equal(await page.evaluate(() => window.scrollY), 0);
  assert.deepEqual(errors, []);
  await page.close();
});
