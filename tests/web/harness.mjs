// What the browser tests share: a static server for build-web/ on the loopback address,
// Debian's Chromium driven by puppeteer-core, the native engine for comparison, and a PNG
// reader for its screenshots.
import { spawnSync } from 'node:child_process';
import { createReadStream, mkdtempSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { after, before } from 'node:test';
import puppeteer from 'puppeteer-core';

export { readPng } from './png.mjs';

export const root = resolve(new URL('../..', import.meta.url).pathname);
export const site = join(root, 'build-web');
export const engine = join(root, 'build', 'quorvex');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
                '.webmanifest': 'application/manifest+json' };

// Serves a folder (build-web/) on 127.0.0.1 at a port (a free one); resolves to { url, port, close }.
export function serveSite(folder = site, port = 0) {
  const server = createServer((req, res) => {
    const path = join(folder, decodeURIComponent(new URL(req.url, 'http://x').pathname));
    let file = path.endsWith('/') ? join(path, 'index.html') : path;
    try {
      if (!file.startsWith(folder) || !statSync(file).isFile()) throw new Error('no file');
    } catch {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream' });
    createReadStream(file).pipe(res);
  });
  const close = () => {
    server.close();
    server.closeAllConnections();
  };
  return new Promise((done) => server.listen(port, '127.0.0.1', () =>
    done({ url: `http://127.0.0.1:${server.address().port}/`, port: server.address().port, close })));
}

// userDataDir: a profile folder of the test's own, kept when the browser ends (or is killed).
export function launchBrowser(userDataDir = undefined) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--mute-audio'],
    userDataDir,
  });
}

// One server and one browser for a test file's tests: { server, browser } once they start.
export function sharedBrowser() {
  const shared = {};
  before(async () => {
    shared.server = await serveSite();
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser?.close();
    shared.server?.close();
  });
  return shared;
}

// Opens the page at the given query; console errors and page errors are collected. viewport:
// puppeteer's, for a phone's size and touch screen.
// browser: a browser, whose page then gets a fresh context of its own (no saved games, no game
// left to continue from an earlier test), or one of its contexts, whose storage its pages share.
export async function openGame(browser, url, query = '', viewport = { width: 1280, height: 900 }) {
  const context = browser.createBrowserContext ? await browser.createBrowserContext() : browser;
  const page = await context.newPage();
  await page.setViewport(viewport);
  const errors = [];
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.goto(url + query);
  await page.waitForFunction(() => window.quorvex && window.quorvex.framesDrawn > 0, { timeout: 60000 });
  return { page, errors };
}

// The canvas's pixels as { width, height, rgb: Uint8Array }.
export async function canvasPixels(page) {
  const { width, height, base64 } = await page.evaluate(() => {
    const c = document.getElementById('screen');
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let text = '';
    for (let i = 0; i < d.length; i += 4) text += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
    return { width: c.width, height: c.height, base64: btoa(text) };
  });
  return { width, height, rgb: new Uint8Array(Buffer.from(base64, 'base64')) };
}

// Waits until the page's log holds a line that matches.
export async function waitForLog(page, pattern, timeout = 30000) {
  await page.waitForFunction((source, flags) => window.quorvex.lines.some((l) => new RegExp(source, flags).test(l)),
    { timeout }, pattern.source, pattern.flags);
}

// Waits until the game asks a question that matches: a prompt names the command field rather
// than going into the log.
export async function waitForQuestion(page, pattern, timeout = 30000) {
  await page.waitForFunction((source, flags) => new RegExp(source, flags).test(document.querySelector('label[for=command]').textContent),
    { timeout }, pattern.source, pattern.flags);
}

// Waits until the game has been waiting for input for a while.
export const gameWaits = (page) => page.waitForFunction(() => window.quorvex.waiting, { timeout: 30000 });

// In text mode: past the title and the introduction's [ENTER], to the first prompt.
export async function toTextPrompt(page) {
  for (let i = 0; i < 2; ++i) {
    await gameWaits(page);
    await page.keyboard.press('Enter');
  }
  await gameWaits(page);
}

// The canvas until it equals the picture, or the last one seen.
export async function canvasUntilEqual(page, expected, timeout = 60000) {
  const end = Date.now() + timeout;
  let seen;
  do {
    seen = await canvasPixels(page);
    if (differingPixels(seen, expected) === 0) break;
    await new Promise((r) => setTimeout(r, 250));
  } while (Date.now() < end);
  return seen;
}

// The page coordinates of a point of the game's 320×200 screen.
export async function screenPoint(page, x, y) {
  const [left, top, width, height] = await page.$eval('#screen', (c) => {
    const r = c.getBoundingClientRect();
    return [r.left, r.top, r.width, r.height];
  });
  return [left + (x * width) / 320, top + (y * height) / 200];
}

export async function typeLine(page, text) {
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
}

// Runs the native engine on the headless front end with a script; returns its folder.
export function runHeadless(script, args = []) {
  const dir = mkdtempSync(join(tmpdir(), 'quorvex-web-'));
  const file = join(dir, 'script.txt');
  spawnSync('sh', ['-c', 'cat > "$0"', file], { input: script.replaceAll('@', dir + '/') });
  const run = spawnSync(engine, ['--script', file, '--data', site, ...args], { cwd: dir, encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`headless run failed: ${run.stderr}`);
  return dir;
}

// Runs the native engine's plain front end in a folder with lines of input; its transcript.
export function runPlain(dir, input, args = []) {
  const run = spawnSync(engine, ['--frontend=plain', '--data', site, ...args], { cwd: dir, input, encoding: 'utf8' });
  return run.stdout;
}

// How many pixels differ between two pictures of the same size.
export function differingPixels(a, b) {
  if (a.width !== b.width || a.height !== b.height) return Infinity;
  let n = 0;
  for (let i = 0; i < a.rgb.length; i += 3)
    if (a.rgb[i] !== b.rgb[i] || a.rgb[i + 1] !== b.rgb[i + 1] || a.rgb[i + 2] !== b.rgb[i + 2]) ++n;
  return n;
}
