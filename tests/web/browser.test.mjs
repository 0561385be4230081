// The browser build in a real headless Chromium: the page as a player meets it. Needs
// ./web.sh (build-web/) and the native build (build/quorvex) for comparison.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import {
  canvasUntilEqual, differingPixels, gameWaits, openGame, readPng, runHeadless, runPlain, screenPoint,
  sharedBrowser, toTextPrompt, typeLine, waitForLog, waitForQuestion,
} from './harness.mjs';

const web = sharedBrowser();

test('the title screen shows the same pixels as the native engine, with no console errors', async () => {
  // The native engine's title, long after its fades: the mouse step after the shot switches
  // the mouse driver on from the start, as the page has it, so both draw the game's pointer.
  const dir = runHeadless('wait 10\nshot @title.png\nmove 2 2\n', ['--seed', '7']);
  const expected = readPng(join(dir, 'title.png'));
  const { page, errors } = await openGame(web.browser, web.server.url, '?seed=7');
  const seen = await canvasUntilEqual(page, expected);
  assert.equal(differingPixels(seen, expected), 0, 'title canvas differs from the native title');
  assert.deepEqual(errors, []);
  await page.close();
});

test('a command and a click on a scroll button show the same screens as the native engine', async () => {
  const dir = runHeadless('type look at desk\nkey Enter\nwait 3\nshot @reply.png\nclick 313 108\nwait 3\nshot @scrolled.png\n',
    ['--seed', '3', 'Y']);
  const reply = readPng(join(dir, 'reply.png')), scrolled = readPng(join(dir, 'scrolled.png'));
  assert.ok(differingPixels(reply, scrolled) > 0, 'the click should scroll the room pane');
  const { page, errors } = await openGame(web.browser, web.server.url, '?Y&seed=3');
  await gameWaits(page);
  await typeLine(page, 'look at desk');
  assert.equal(differingPixels(await canvasUntilEqual(page, reply), reply), 0, 'the reply differs');
  // The room pane's down button: x 310-316, below its scroll track.
  const [x, y] = await screenPoint(page, 313.5, 108.5);
  await page.mouse.click(x, y);
  assert.equal(differingPixels(await canvasUntilEqual(page, scrolled), scrolled), 0, 'the pane did not scroll');
  assert.deepEqual(errors, []);
  await page.close();
});

test('the screen reader log holds the room text, the field has a name, the command is not repeated', async () => {
  const { page } = await openGame(web.browser, web.server.url, '?T&Y&sr');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'command', 'focus starts in the field');
  await toTextPrompt(page);
  await page.keyboard.type('look');
  await page.keyboard.press('Enter');
  await waitForLog(page, /office/i);
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const nodes = [];
  const walk = (n) => { nodes.push(n); (n.children || []).forEach(walk); };
  walk(tree);
  const field = nodes.find((n) => n.role === 'textbox');
  assert.equal(field?.name, 'Command');
  // What assistive technology is given: the live log's text as the accessibility tree holds it.
  const logNode = nodes.find((n) => n.role === 'log');
  assert.ok(logNode, 'the log is in the accessibility tree');
  const spoken = [];
  const collect = (n) => { if (n.role === 'StaticText') spoken.push(n.name); (n.children || []).forEach(collect); };
  collect(logNode);
  const logText = spoken.join('\n');
  assert.match(logText, /office/i);
  assert.doesNotMatch(logText, /\blook\b/i, 'the typed command is read back');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'command', 'focus stays in the field');
  await page.close();
});

test('a saved game survives a reload, and its file loads in the native game', async () => {
  const downloads = mkdtempSync(join(tmpdir(), 'quorvex-saves-'));
  const visits = await web.browser.createBrowserContext();  // one browser profile for the visits
  const start = async (continueAnswer) => {
    const { page } = await openGame(visits, web.server.url, '?T&Y&seed=5');
    if (continueAnswer) {
      await waitForQuestion(page, /Continue where you left off\?/);
      await typeLine(page, continueAnswer);
    }
    await toTextPrompt(page);
    return page;
  };
  const command = async (page, line, reply) => {
    await typeLine(page, line);
    await waitForLog(page, reply);
    await gameWaits(page);
  };
  let page = await start();
  await command(page, 'look at desk', /floor/);
  await command(page, 'get all', /pick up the cup/);
  await command(page, 'w', /ASYLUM ENTRANCE/);
  await command(page, 'i', /carrying: a cup/);
  await command(page, 'save 1', /Saved as #1/);
  await page.waitForFunction(() => !window.quorvex.savesStoring);
  await page.close();

  page = await start('n');  // a new game: the one left goes into position 2
  await waitForLog(page, /kept as saved game #2/);
  await command(page, 'restore 1', /Saved Game #1 is at The Asylum Entrance/);
  await typeLine(page, 'y');
  await waitForLog(page, /now loaded/);
  await gameWaits(page);
  await command(page, 'i', /carrying: a cup \(empty\), a pack of cigarettes/);
  assert.match(await page.evaluate(() => window.quorvex.lines.join('\n')), /ASYLUM ENTRANCE[^]*now loaded/);

  const client = await page.createCDPSession();
  await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads, browserContextId: visits.id });
  await page.click('#download');
  const saved = join(downloads, 'QuorVex.SGM');
  for (let i = 0; i < 100 && !existsSync(saved); ++i) await new Promise((r) => setTimeout(r, 100));
  assert.equal(readFileSync(saved).length % 489, 0);
  await page.close();

  // The file holds the game left too: the native game offers it first, and keeps it aside on a No.
  const transcript = runPlain(downloads, 'n\n\nrestore 1\ny\ni\nquit\ny\n', ['T', 'Y']);
  assert.match(transcript, /kept as saved game #3/);
  assert.match(transcript, /ASYLUM ENTRANCE[^]*now loaded[^]*carrying: a cup \(empty\), a pack of cigarettes/);
});

test('a damaged save file is refused with a message', async () => {
  const { page } = await openGame(web.browser, web.server.url, '?T&Y');
  const file = join(mkdtempSync(join(tmpdir(), 'quorvex-bad-')), 'QuorVex.SGM');
  writeFileSync(file, 'x'.repeat(489));
  const input = await page.$('#upload');
  await input.uploadFile(file);
  await page.waitForFunction(() => /not loaded/.test(document.getElementById('status').textContent));
  assert.match(await page.$eval('#status', (s) => s.textContent), /damaged/);
  await page.close();
});

test('?T plays the game in text mode', async () => {
  const { page, errors } = await openGame(web.browser, web.server.url, '?T&Y&seed=2');
  assert.deepEqual(await page.$eval('#screen', (c) => [c.width, c.height]), [640, 200]);
  await toTextPrompt(page);
  for (const [line, reply] of [['look', /Your office\. A desk/], ['w', /ASYLUM ENTRANCE/], ['i', /carrying: Nothing/]]) {
    await gameWaits(page);
    await typeLine(page, line);
    await waitForLog(page, reply);
  }
  assert.deepEqual(errors, []);
  await page.close();
});

test('the title tune comes out of the audio graph', async () => {
  const { page } = await openGame(web.browser, web.server.url, '?seed=1');
  // A click outside the screen starts the sound, as browsers ask, without skipping the title.
  const bar = await page.$eval('#bar', (b) => { const r = b.getBoundingClientRect(); return [r.right - 5, r.top + 5]; });
  await page.mouse.click(bar[0], bar[1]);
  await page.waitForFunction(() => window.quorvex.audioPeak > 0.01, { timeout: 30000 });
  await page.close();
});
