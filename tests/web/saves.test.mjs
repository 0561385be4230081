// The game is never lost in the browser: a killed browser, a desktop file with the game left,
// saves kept by an earlier version of the page, two tabs, a browser that keeps nothing for the
// page, and the transcript to keep. Needs ./web.sh (build-web/) and the native build
// (build/quorvex).
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import {
  gameWaits, launchBrowser, openGame, runPlain, serveSite, toTextPrompt, typeLine, waitForLog, waitForQuestion,
} from './harness.mjs';

const RECORD = 489;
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
  await waitForQuestion(page, /Continue where you left off\?/);
  await gameWaits(page);
  await typeLine(page, answer);
}

// Continues the game left, past the title's key.
async function continueGame(page) {
  await answerContinue(page, 'y');
  await waitForLog(page, /Press a key/);
  await gameWaits(page);
  await page.keyboard.press('Enter');
  await waitForLog(page, /now loaded/);
  await gameWaits(page);
}

const log = (page) => page.evaluate(() => window.quorvex.lines.join('\n'));
const stored = (page) => page.waitForFunction(() => !window.quorvex.savesStoring);

// A file as the desktop game writes it: a position, the undo ring and the game left after QUIT.
function desktopFile() {
  const folder = mkdtempSync(join(tmpdir(), 'quorvex-desktop-'));
  runPlain(folder, '\nlook at desk\nget all\nw\nsave 4\nquit\ny\n', ['T', 'Y', '--seed', '5']);
  return { folder, file: join(folder, 'QuorVex.SGM') };
}

// The saved-game bytes of the page's origin, as IndexedDB holds them: { record number: bytes }.
const storedRecords = (page) => page.evaluate(() => new Promise((done, fail) => {
  const r = indexedDB.open('quorvex-saves');
  r.onerror = fail;
  r.onsuccess = () => {
    const all = r.result.transaction('records').objectStore('records').openCursor();
    const records = {};
    all.onsuccess = () => {
      const at = all.result;
      if (!at) { done(records); return; }
      records[at.key] = String.fromCharCode(...new Uint8Array(at.value));
      at.continue();
    };
  };
}));

test('a killed browser keeps the game: the next visit continues it, with its undo moves', async () => {
  const profile = mkdtempSync(join(tmpdir(), 'quorvex-profile-'));
  try {
    let browser = await launchBrowser(profile);
    let { page } = await openGame(browser.defaultBrowserContext(), server.url, '?T&Y&seed=5');
    await toTextPrompt(page);
    await command(page, 'look at desk', /floor/);
    await command(page, 'get all', /pick up the cup/);
    await command(page, 'w', /ASYLUM ENTRANCE/);
    await stored(page);
    // Each command's records are in IndexedDB as the game waits: its undo record and the game left.
    const records = await storedRecords(page);
    assert.deepEqual(Object.keys(records).map(Number), [9, 10, 11, 109]);
    assert.ok(Object.values(records).every((r) => r.length === RECORD));
    // No unload, no pagehide: the whole browser goes at once.
    const killed = new Promise((done) => browser.process().once('exit', done));
    browser.process().kill('SIGKILL');
    await killed;

    browser = await launchBrowser(profile);
    try {
      ({ page } = await openGame(browser.defaultBrowserContext(), server.url, '?T&Y&seed=5'));
      await continueGame(page);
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

test('a desktop file holding the game left loads, and the page continues it; a damaged one is refused', async () => {
  const browser = await launchBrowser();
  const { folder, file } = desktopFile();
  try {
    const desktop = readFileSync(file);
    assert.equal(desktop.length, 110 * RECORD, 'the desktop file holds the game left');
    const { page } = await openGame(browser, server.url, '?T&Y&seed=5');
    await toTextPrompt(page);
    const input = await page.$('#upload');
    const damaged = join(folder, 'damaged.SGM');
    const refusals = [
      [desktop.subarray(0, desktop.length - 1), /not a whole number of records/],
      [Buffer.concat([desktop.subarray(0, 109 * RECORD), Buffer.from('7'), desktop.subarray(109 * RECORD + 1)]),
       /record 110 is damaged/],
    ];
    for (const [bytes, why] of refusals) {
      writeFileSync(damaged, bytes);
      await page.evaluate(() => { document.getElementById('status').textContent = ''; });
      await input.uploadFile(damaged);
      await page.waitForFunction(() => /not loaded/.test(document.getElementById('status').textContent));
      assert.match(await page.$eval('#status', (s) => s.textContent), why);
    }

    await input.uploadFile(file);
    // The page reloads to offer the game the file holds.
    await page.waitForNavigation({ timeout: 60000 });
    await continueGame(page);
    await command(page, 'i', /carrying: a cup \(empty\), a pack of cigarettes/);
    await command(page, 'undo', /"W" is now undone/);
    await command(page, 'load', /#4 The Asylum Entrance/);
    await page.keyboard.press('Escape');
    await gameWaits(page);
    // What is downloaded again is the desktop file's format, byte for byte where nothing changed.
    const again = await page.evaluate(() => Array.from(FS.readFile('/saves/QuorVex.SGM')));
    assert.equal(again.length, desktop.length);
    assert.deepEqual(Buffer.from(again.slice(0, 9 * RECORD)), desktop.subarray(0, 9 * RECORD));
  } finally {
    await browser.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

test('saves an earlier version of the page kept as one whole file are taken over', async () => {
  const browser = await launchBrowser();
  const { folder, file } = desktopFile();
  try {
    const context = await browser.createBrowserContext();
    const setUp = await context.newPage();
    await setUp.goto(server.url + 'manifest.webmanifest');
    // The way Emscripten's IDBFS stored the saves folder.
    await setUp.evaluate((bytes) => new Promise((done, fail) => {
      const r = indexedDB.open('/saves', 21);
      r.onupgradeneeded = () => r.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
      r.onerror = fail;
      r.onsuccess = () => {
        const t = r.result.transaction('FILE_DATA', 'readwrite');
        t.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 33206, contents: new Uint8Array(bytes) },
          '/saves/QuorVex.SGM');
        t.oncomplete = () => { r.result.close(); done(); };
      };
    }), Array.from(readFileSync(file)));
    await setUp.close();

    const { page } = await openGame(context, server.url, '?T&Y&seed=5');
    await continueGame(page);
    await command(page, 'i', /carrying: a cup \(empty\), a pack of cigarettes/);
    await command(page, 'load', /#4 The Asylum Entrance/);
    assert.equal(Object.keys(await storedRecords(page)).length, 110);
  } finally {
    await browser.close();
    rmSync(folder, { recursive: true, force: true });
  }
});

test('two tabs: one plays, the other says so and takes the game over or waits, and no save is lost', async () => {
  const browser = await launchBrowser();
  try {
    const tabs = browser.defaultBrowserContext();
    const { page: first } = await openGame(tabs, server.url, '?T&Y&seed=5');
    await toTextPrompt(first);
    await command(first, 'look at desk', /floor/);
    await command(first, 'save 1', /Saved as #1/);
    await stored(first);

    const second = await tabs.newPage();
    await second.goto(server.url + '?T&Y&seed=5');
    await second.waitForSelector('#take-over', { visible: true, timeout: 60000 });
    assert.match(await second.$eval('#overlay-text', (e) => e.textContent), /already open in another tab/);
    await second.click('#take-over');
    await second.waitForFunction(() => window.quorvex.framesDrawn > 0, { timeout: 60000 });
    await continueGame(second);
    await command(second, 'w', /ASYLUM ENTRANCE/);
    await command(second, 'save 2', /Saved as #2/);
    await stored(second);

    // The first tab has stopped: what it is sent now changes nothing.
    await first.waitForFunction(() => window.quorvex.ended, { timeout: 10000 });
    assert.match(await first.$eval('#overlay-text', (e) => e.textContent), /taken over by another tab/);
    await first.keyboard.type('get all\n');
    await first.keyboard.type('save 3\n');
    await first.close();

    // A tab opened while another plays starts by itself once that one closes.
    const waiting = await tabs.newPage();
    await waiting.goto(server.url + '?T&Y&seed=5');
    await waiting.waitForSelector('#take-over', { visible: true, timeout: 60000 });
    await second.close();
    await waiting.waitForFunction(() => window.quorvex.framesDrawn > 0, { timeout: 60000 });
    assert.equal(await waiting.$('#take-over'), null);
    await continueGame(waiting);
    await command(waiting, 'i', /carrying: Nothing/);
    await command(waiting, 'load', /Saved games:/);
    const list = await log(waiting);
    assert.match(list, /#1 Your Office/);
    assert.match(list, /#2 The Asylum Entrance/);
    assert.match(list, /#3 empty/);
    await waiting.keyboard.press('Escape');
  } finally {
    await browser.close();
  }
});

test('without Web Locks both tabs play, and neither overwrites the other\'s saves', async () => {
  const browser = await launchBrowser();
  try {
    const tabs = browser.defaultBrowserContext();
    const open = async () => {
      const page = await tabs.newPage();
      await page.setViewport({ width: 1280, height: 900 });
      await page.evaluateOnNewDocument(() => Object.defineProperty(Navigator.prototype, 'locks', { value: undefined }));
      await page.goto(server.url + '?T&Y&seed=5');
      await page.waitForFunction(() => window.quorvex && window.quorvex.framesDrawn > 0, { timeout: 60000 });
      return page;
    };
    const a = await open();
    await toTextPrompt(a);
    await command(a, 'look at desk', /floor/);
    await command(a, 'save 1', /Saved as #1/);
    await stored(a);
    const b = await open();
    await continueGame(b);
    await command(b, 'w', /ASYLUM ENTRANCE/);
    await command(b, 'save 2', /Saved as #2/);
    await a.bringToFront();
    await command(a, 'get all', /pick up the cup/);
    await stored(a);
    await stored(b);
    await a.close();
    await b.close();

    const again = await open();
    await continueGame(again);
    await command(again, 'i', /carrying: a cup \(empty\), a pack of cigarettes/);
    await command(again, 'load', /Saved games:/);
    const list = await log(again);
    assert.match(list, /#1 Your Office/);
    assert.match(list, /#2 The Asylum Entrance/);
    await again.keyboard.press('Escape');
  } finally {
    await browser.close();
  }
});

test('a browser that keeps nothing for the page still plays, and says the saves are not kept', async (t) => {
  // A profile in which the player blocked every site's data, as the browser's settings do it.
  const blockedProfile = mkdtempSync(join(tmpdir(), 'quorvex-blocked-'));
  mkdirSync(join(blockedProfile, 'Default'));
  writeFileSync(join(blockedProfile, 'Default', 'Preferences'),
    JSON.stringify({ profile: { default_content_setting_values: { cookies: 2 } } }));
  const cases = [
    ['site data blocked in the settings', blockedProfile, () => {}],
    ['site data blocked (reading storage throws)', undefined, () => {
      const refuse = { get() { throw new DOMException('The page may not keep data.', 'SecurityError'); } };
      Object.defineProperty(window, 'localStorage', refuse);
      Object.defineProperty(window, 'indexedDB', refuse);
    }],
    ['IndexedDB missing', undefined, () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); }],
    ['IndexedDB will not open', undefined, () => {
      IDBFactory.prototype.open = function () { throw new DOMException('Internal error.', 'UnknownError'); };
    }],
    ['IndexedDB fails to open', undefined, () => {
      IDBFactory.prototype.open = function () {
        const r = {};
        setTimeout(() => r.onerror && r.onerror(), 0);
        return r;
      };
    }],
  ];
  try {
    for (const [name, profile, refuse] of cases) {
      await t.test(name, async () => {
        const browser = await launchBrowser(profile);
        try {
          const page = await browser.newPage();
          await page.setViewport({ width: 1280, height: 900 });
          await page.evaluateOnNewDocument(refuse);
          await page.goto(server.url + '?T&Y&seed=5');
          await page.waitForFunction(() => window.quorvex && window.quorvex.framesDrawn > 0, { timeout: 60000 });
          assert.match(await page.$eval('#saves-notice', (s) => s.textContent), /keeps no saved games[^]*Download saves/);
          await toTextPrompt(page);
          await command(page, 'save 1', /held as #1/);
          const said = await log(page);
          assert.match(said, /held as #1 until the game is closed[^]*keeps no saved games[^]*Download saves/);
          assert.doesNotMatch(said, /Game Saved/);
          // The save is there for this visit, and "Download saves" has it.
          await command(page, 'load', /#1 Your Office/);
          await page.keyboard.press('Escape');
        } finally {
          await browser.close();
        }
      });
    }
  } finally {
    rmSync(blockedProfile, { recursive: true, force: true });
  }
});

test('the page asks to keep its data at the first save, and says so when the browser refuses', async () => {
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
      window.persistAsked = 0;
      navigator.storage.persisted = async () => false;
      navigator.storage.persist = async () => { window.persistAsked++; return false; };
    });
    await page.goto(server.url + '?T&Y&seed=5');
    await page.waitForFunction(() => window.quorvex && window.quorvex.framesDrawn > 0, { timeout: 60000 });
    await toTextPrompt(page);
    assert.equal(await page.evaluate(() => window.persistAsked), 0, 'asked before anything was saved');
    await command(page, 'look at desk', /floor/);
    await command(page, 'save 1', /Game Saved as #1/);
    await command(page, 'save 2', /Game Saved as #2/);
    assert.equal(await page.evaluate(() => window.persistAsked), 1);
    assert.match(await page.$eval('#status', (s) => s.textContent), /may clear saved games[^]*Download saves/);
  } finally {
    await browser.close();
  }
});

test('"Download transcript" gives everything the game said in this visit', async () => {
  const browser = await launchBrowser();
  const downloads = mkdtempSync(join(tmpdir(), 'quorvex-transcript-'));
  try {
    const { page } = await openGame(browser.defaultBrowserContext(), server.url, '?T&Y&seed=5');
    await toTextPrompt(page);
    await command(page, 'look at desk', /floor/);
    await command(page, 'w', /ASYLUM ENTRANCE/);
    const client = await page.createCDPSession();
    await client.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.click('#download-transcript');
    let name;
    for (let i = 0; i < 100 && !(name = readdirSync(downloads).find((f) => f.endsWith('.txt'))); ++i)
      await new Promise((r) => setTimeout(r, 100));
    assert.match(name, /^quorvex-transcript-\d{4}-\d\d-\d\d-\d{6}\.txt$/);
    const text = readFileSync(join(downloads, name), 'utf8');
    assert.equal(text, await page.evaluate(() => window.quorvex.transcript.join('')));
    assert.match(text, /YOUR OFFICE[^]*You dig through the case files[^]*THE ASYLUM ENTRANCE/);
  } finally {
    await browser.close();
    rmSync(downloads, { recursive: true, force: true });
  }
});
