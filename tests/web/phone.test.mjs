// The page on a phone, upright and sideways: mobile emulation with a touch screen. The screen
// fills the width, nothing scrolls sideways, the command field and the touch keys stay in
// sight, and a few commands are played through them.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  canvasUntilEqual, differingPixels, gameWaits, openGame, readPng, runHeadless, screenPoint, sharedBrowser,
  waitForLog,
} from './harness.mjs';

const web = sharedBrowser();

const phone = (width, height) => ({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true });

// Where the page's parts lie, in CSS pixels.
const geometry = (page) => page.evaluate(() => {
  const box = (id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return { left: r.left, right: r.right, top: r.top, bottom: r.bottom, width: r.width };
  };
  return {
    width: window.innerWidth, height: window.innerHeight, pageWidth: document.documentElement.scrollWidth,
    screen: box('screen'), log: box('log'), command: box('command'), keys: box('touch-keys'),
  };
});

function assertFits(g, label) {
  assert.ok(g.pageWidth <= g.width, `${label}: the page is ${g.pageWidth} px wide in ${g.width}`);
  for (const part of ['screen', 'command', 'keys']) {
    assert.ok(g[part].left >= 0 && g[part].right <= g.width && g[part].top >= 0 && g[part].bottom <= g.height,
      `${label}: ${part} is out of sight: ${JSON.stringify(g[part])}`);
  }
}

// Types a line into the field with the on-screen keyboard and sends it with the Enter key below.
async function send(page, line, reply) {
  await gameWaits(page);
  await page.tap('#command');
  await page.keyboard.sendCharacter(line);
  await page.tap('#touch-keys [data-key=enter]');
  await waitForLog(page, reply);
}

for (const [label, width, height] of [['upright', 390, 844], ['sideways', 844, 390]]) {
  test(`a phone held ${label} (${width}×${height}) plays through the field and the touch keys`, async () => {
    const { page, errors } = await openGame(web.browser, web.server.url, '?T&Y&seed=4', phone(width, height));
    assert.equal(await page.evaluate(() => document.body.classList.contains('touch')), true);
    const g = await geometry(page);
    assertFits(g, label);
    if (height > width) {
      assert.ok(g.screen.width >= 0.95 * g.width, `the screen is ${g.screen.width} px of ${g.width}`);
      assert.ok(g.log.top >= g.screen.bottom, 'the log is below the screen');
    }
    await page.keyboard.press('Enter');  // past the introduction's [ENTER]
    await send(page, 'look', /Your office\. A desk/);
    await send(page, 'w', /ASYLUM ENTRANCE/);
    // The history keys bring back the lines sent; Enter sends one again.
    await page.tap('#touch-keys [data-key=older]');
    await page.tap('#touch-keys [data-key=older]');
    assert.equal(await page.$eval('#command', (c) => c.value), 'look');
    await page.tap('#touch-keys [data-key=newer]');
    assert.equal(await page.$eval('#command', (c) => c.value), 'w');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'command', 'the keys keep the field focused');
    await page.tap('#touch-keys [data-key=escape]');
    assert.equal(await page.$eval('#command', (c) => c.value), '');
    // The on-screen keyboard takes the lower part of the screen: the field stays above it.
    await page.setViewport(phone(width, Math.round(height * 0.55)));
    await page.waitForFunction(() => document.documentElement.style.height !== '');
    assertFits(await geometry(page), `${label} with the keyboard up`);
    await page.setViewport(phone(width, height));
    // Fullscreen keeps the field and the keys.
    await page.tap('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    assert.equal(await page.evaluate(() => document.fullscreenElement.contains(document.getElementById('command'))), true);
    await page.evaluate(() => document.exitFullscreen());
    assert.deepEqual(errors, []);
    await page.close();
  });
}

test('the pane keys scroll the pane last touched, as the wheel does natively', async () => {
  const dir = runHeadless('type look at desk\nkey Enter\nwait 3\nclick 230 50\nwait 1\nwheel 2\nwait 3\nshot @scrolled.png\n',
    ['--seed', '3', 'Y']);
  const scrolled = readPng(join(dir, 'scrolled.png'));
  const { page } = await openGame(web.browser, web.server.url, '?Y&seed=3', phone(844, 390));
  await gameWaits(page);
  await page.tap('#command');
  await page.keyboard.sendCharacter('look at desk');
  await page.tap('#touch-keys [data-key=enter]');
  await gameWaits(page);
  const [x, y] = await screenPoint(page, 230.5, 50.5);
  await page.touchscreen.tap(x, y);
  await gameWaits(page);
  await page.tap('#touch-keys [data-key=scroll-on]');
  assert.equal(differingPixels(await canvasUntilEqual(page, scrolled), scrolled), 0, 'the room pane did not scroll');
  await page.close();
});
