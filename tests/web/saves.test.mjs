// The game is never lost in the browser: a killed browser, a desktop file with the game left,
// two tabs, and a browser that keeps nothing for the page. Needs ./web.sh (build-web/) and the
// native build (build/quorvex).
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import {
  gameWaits, launchBrowser, openGame, runPlain, serveSite, toTextPrompt, typeLine, waitForLog,
} from './harness.mjs';

let server;
before(async () => { server = await serveSite(); });
after(() => server?.close());

async function command(page, line, reply) {
  await typeLine(page, line);
  await waitForLog(page, reply);
  await gameWaits(page);
}

// The page until the game asks whether to continue; answers it.
async function answerContinue(page, answer) {
  await waitForLog(page, /Continue where you left off\?/);
  await gameWaits(page);
  await typeLine(page, answer);
}

const log = (page) => page.evaluate(() => window.quorvex.lines.join('\n'));

test('a killed browser keeps the game: the next visit continues it, with its undo moves', async () => {
  const profile = mkdtempSync(join(tmpdir(), 'quorvex-profile-'));
  try {
    let browser = await launchBrowser(profile);
    let { page } = await openGame(browser.defaultBrowserContext(), server.url, '?T&Y&seed=5');
    await toTextPrompt(page);
    await command(page, 'look at desk', /floor/);
    await command(page, 'get all', /pick up the cup/);
    await command(page, 'w', /ASYLUM ENTRANCE/);
    await page.waitForFunction(() => !window.quorvex.savesStoring);
    // No unload, no pagehide: the whole browser goes at once.
    const killed = new Promise((done) => browser.process().once('exit', done));
    browser.process().kill('SIGKILL');
    await killed;

    browser = await launchBrowser(profile);
    try {
      ({ page } = await openGame(browser.defaultBrowserContext(), server.url, '?T&Y&seed=5'));
      await answerContinue(page, 'y');
      await waitForLog(page, /now loaded/);
      await gameWaits(page);
      await command(page, 'i', /carrying: a cup \(empty\), a pack of cigarettes/);
      await command(page, 'undo', /"W" is now undone/);
      await command(page, 'undo', /"GET ALL" is now undone/);
      await command(page, 'i', /carrying: Nothing/);
    } finally {
      await browser.close();
    }
  } finally {
    rmSync(profile, { recursive: true, force: true });
  }
});

test('a desktop file holding the game left loads, and the page continues it', async () => {
  const browser = await launchBrowser();
  try {
    const folder = mkdtempSync(join(tmpdir(), 'quorvex-desktop-'));
    runPlain(folder, '\nlook at desk\nget all\nw\nsave 4\nquit\ny\n', ['T', 'Y', '--seed', '5']);
    const { page } = await openGame(browser, server.url, '?T&Y&seed=5');
    await toTextPrompt(page);
    const input = await page.$('#upload');
    await input.uploadFile(join(folder, 'QuorVex.SGM'));
    // The page reloads to offer the game the file holds.
    await page.waitForNavigation({ timeout: 60000 });
    await answerContinue(page, 'y');
    await waitForLog(page, /now loaded/);
    await gameWaits(page);
    await command(page, 'i', /carrying: a cup \(empty\), a pack of cigarettes/);
    await command(page, 'load', /#4 The Asylum Entrance/);
    rmSync(folder, { recursive: true, force: true });
  } finally {
    await browser.close();
  }
});

test('two tabs: one plays, the other takes the game over, and no save is lost', async () => {
  const browser = await launchBrowser();
  try {
    const tabs = browser.defaultBrowserContext();
    const { page: first } = await openGame(tabs, server.url, '?T&Y&seed=5');
    await toTextPrompt(first);
    await command(first, 'look at desk', /floor/);
    await command(first, 'save 1', /Saved as #1/);
    await first.waitForFunction(() => !window.quorvex.savesStoring);

    const second = await tabs.newPage();
    await second.goto(server.url + '?T&Y&seed=5');
    await second.waitForSelector('#take-over', { visible: true, timeout: 60000 });
    assert.match(await second.$eval('#overlay-text', (e) => e.textContent), /already open in another tab/);
    await second.click('#take-over');
    await second.waitForFunction(() => window.quorvex.framesDrawn > 0, { timeout: 60000 });
    await answerContinue(second, 'y');
    await waitForLog(second, /now loaded/);
    await gameWaits(second);
    await command(second, 'w', /ASYLUM ENTRANCE/);
    await command(second, 'save 2', /Saved as #2/);
    await second.waitForFunction(() => !window.quorvex.savesStoring);

    // The first tab has stopped: what it is sent now changes nothing.
    await first.waitForFunction(() => window.quorvex.ended, { timeout: 10000 });
    assert.match(await first.$eval('#overlay-text', (e) => e.textContent), /taken over by another tab/);
    await first.keyboard.type('get all\n');
    await first.close();
    await second.close();

    const { page: third } = await openGame(tabs, server.url, '?T&Y&seed=5');
    await answerContinue(third, 'y');
    await waitForLog(third, /now loaded/);
    await gameWaits(third);
    await command(third, 'load', /Saved games:/);
    const list = await log(third);
    assert.match(list, /#1 Your Office/);
    assert.match(list, /#2 The Asylum Entrance/);
    await third.keyboard.press('Escape');
  } finally {
    await browser.close();
  }
});

test('a browser that keeps nothing for the page still plays, and says the saves are not kept', async () => {
  const cases = [
    ['site data blocked', () => {
      const refuse = { get() { throw new DOMException('The page may not keep data.', 'SecurityError'); } };
      Object.defineProperty(window, 'localStorage', refuse);
      Object.defineProperty(window, 'indexedDB', refuse);
    }],
    ['IndexedDB missing', () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); }],
    ['IndexedDB will not open', () => {
      IDBFactory.prototype.open = function () { throw new DOMException('Internal error.', 'UnknownError'); };
    }],
  ];
  const browser = await launchBrowser();
  try {
    for (const [name, refuse] of cases) {
      const page = await browser.newPage();
      await page.evaluateOnNewDocument(refuse);
      await page.goto(server.url + '?T&Y&seed=5');
      await page.waitForFunction(() => window.quorvex && window.quorvex.framesDrawn > 0, { timeout: 60000 });
      assert.match(await page.$eval('#status', (s) => s.textContent), /Download saves/, name);
      await toTextPrompt(page);
      await command(page, 'save 1', /Saved as #1/);
      assert.match(await log(page), /Saved as #1[^]*keeps no saved games[^]*Download saves/, name);
      await page.close();
    }
  } finally {
    await browser.close();
  }
});
