// The page as an installable app, and how it starts: the manifest and its icons, the offline
// copy that plays with the network gone, the notice of a new version, and a start that makes
// no audio graph before the player's first key and fetches the code and data at once.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import {
  gameWaits, launchBrowser, openGame, root, serveSite, site, toTextPrompt, typeLine, waitForLog,
} from './harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

test('the manifest makes an installable app with its icons', async () => {
  const server = await serveSite();
  const { page } = await openGame(browser, server.url, '?T&Y');
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const m = await (await fetch(link.href)).json();
    const icons = [];
    for (const icon of m.icons) {
      const image = new Image();
      image.src = new URL(icon.src, link.href);
      await image.decode();
      icons.push([icon.sizes, `${image.naturalWidth}x${image.naturalHeight}`]);
    }
    return { ...m, icons };
  });
  assert.equal(manifest.name, 'Quorvex');
  assert.equal(manifest.short_name, 'Quorvex');
  assert.equal(manifest.display, 'standalone');
  assert.equal(manifest.start_url, './');
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/i);
  assert.deepEqual(manifest.icons, [['192x192', '192x192'], ['512x512', '512x512']]);
  // They are the desktop's icon, drawn by the data compiler from the game's art.
  const drawn = mkdtempSync(join(tmpdir(), 'quorvex-icons-'));
  const pack = spawnSync(join(root, 'build', 'tools', 'pack', 'quorvex-pack'), ['icons', join(root, 'data'), drawn]);
  assert.equal(pack.status, 0, String(pack.stderr));
  for (const size of [192, 512])
    assert.ok(readFileSync(join(site, `icon-${size}.png`)).equals(readFileSync(join(drawn, `icon-${size}.png`))), `icon-${size}.png`);
  // Chromium's own reading of it finds nothing to object to.
  const client = await page.createCDPSession();
  const { errors } = await client.send('Page.getAppManifest');
  assert.deepEqual(errors, []);
  await page.close();
  server.close();
});

test('the game starts and plays with the network gone, and a new version is offered for a reload', async () => {
  // A copy of the site, served on a port of its own that can be stopped and started again.
  const folder = mkdtempSync(join(tmpdir(), 'quorvex-site-'));
  cpSync(site, folder, { recursive: true });
  let server = await serveSite(folder);
  const context = await browser.createBrowserContext();
  const { page, errors } = await openGame(context, server.url, '?T&Y&seed=4');
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  server.close();

  await page.reload();
  await page.waitForFunction(() => window.quorvex && window.quorvex.framesDrawn > 0, { timeout: 60000 });
  await toTextPrompt(page);
  await typeLine(page, 'look');
  await waitForLog(page, /Your office\. A desk/);
  assert.equal(await page.$eval('#update', (u) => u.hidden), true, 'no new version yet');

  // The network is back with a new build: the page says so, and its Reload starts the new one.
  const script = join(folder, 'quorvex-page.js'), worker = join(folder, 'service-worker.js');
  writeFileSync(script, `${readFileSync(script, 'utf8')}\nwindow.quorvexBuild = 'next';\n`);
  writeFileSync(worker, readFileSync(worker, 'utf8').replace(/const VERSION = '[^']*'/, "const VERSION = 'next'"));
  server = await serveSite(folder, server.port);
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
  await page.waitForFunction(() => !document.getElementById('update').hidden, { timeout: 30000 });
  assert.equal(await page.evaluate(() => window.quorvexBuild), undefined);
  await Promise.all([page.waitForNavigation(), page.click('#update-reload')]);
  await page.waitForFunction(() => window.quorvex && window.quorvex.framesDrawn > 0, { timeout: 60000 });
  assert.equal(await page.evaluate(() => window.quorvexBuild), 'next');
  assert.deepEqual(await page.evaluate(() => caches.keys()), ['quorvex-next'], 'the old copy is removed');
  assert.deepEqual(errors.filter((e) => !/Failed to load resource|ERR_CONNECTION_REFUSED/.test(e)), []);
  await context.close();
  server.close();
});

test('the page makes no audio graph before the first key, and fetches the code and data at once', async () => {
  const server = await serveSite();
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(() => {
    window.audioGraphsMade = 0;
    const Original = window.AudioContext;
    window.AudioContext = class extends Original {
      constructor(...args) {
        super(...args);
        window.audioGraphsMade++;
      }
    };
  });
  await page.goto(`${server.url}?seed=1`);
  await page.waitForFunction(() => window.quorvex && window.quorvex.framesDrawn > 0, { timeout: 60000 });
  await gameWaits(page).catch(() => {});
  assert.equal(await page.evaluate(() => window.audioGraphsMade), 0, 'an audio graph before any key');
  // The code and the data files were asked for before the compiler's loader script had arrived.
  const timing = await page.evaluate(() => Object.fromEntries(performance.getEntriesByType('resource')
    .map((e) => [e.name.split('/').pop(), { start: e.startTime, end: e.responseEnd }])));
  for (const file of ['quorvex.wasm', 'QUORVEX1.DAT', 'QUORVEX2.DAT'])
    assert.ok(timing[file].start < timing['quorvex.js'].end, `${file} was fetched late: ${JSON.stringify(timing)}`);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.audioGraphsMade === 1);
  await page.close();
  server.close();
});
