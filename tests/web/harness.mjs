// What the browser tests share: a static server for build-web/ on the loopback address,
// Debian's Chromium driven by puppeteer-core, the native engine for comparison, and a PNG
// reader for its screenshots.
import { spawnSync } from 'node:child_process';
import { createReadStream, mkdtempSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { extname, join, resolve } from 'node:path';
import { inflateSync } from 'node:zlib';
import puppeteer from 'puppeteer-core';

export const root = resolve(new URL('../..', import.meta.url).pathname);
export const site = join(root, 'build-web');
export const engine = join(root, 'build', 'quorvex');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

// Serves build-web/ on 127.0.0.1 at a free port; resolves to { url, close }.
export function serveSite() {
  const server = createServer((req, res) => {
    const path = join(site, decodeURIComponent(new URL(req.url, 'http://x').pathname));
    let file = path.endsWith('/') ? join(path, 'index.html') : path;
    try {
      if (!file.startsWith(site) || !statSync(file).isFile()) throw new Error('no file');
    } catch {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream' });
    createReadStream(file).pipe(res);
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () =>
    done({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() })));
}

export function launchBrowser() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--headless=new', '--no-sandbox', '--mute-audio'],
  });
}

// Opens the page at the given query; console errors and page errors are collected.
export async function openGame(browser, url, query = '') {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 900 });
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

// Reads an 8-bit non-interlaced PNG with a palette, RGB or RGBA pixels: { width, height, rgb }.
export function readPng(path) {
  const bytes = readFileSync(path);
  let at = 8, width = 0, height = 0, type = 0, palette = null;
  const idat = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const name = bytes.toString('latin1', at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (name === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      type = body[9];
      if (body[8] !== 8 || body[12] !== 0 || ![2, 3, 6].includes(type)) throw new Error('unsupported PNG');
    } else if (name === 'PLTE') {
      palette = body;
    } else if (name === 'IDAT') {
      idat.push(body);
    }
    at += 12 + length;
  }
  const channels = { 2: 3, 3: 1, 6: 4 }[type];
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const pixels = new Uint8Array(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    for (let x = 0; x < stride; ++x) {
      const value = raw[y * (stride + 1) + 1 + x];
      const a = x >= channels ? pixels[y * stride + x - channels] : 0;
      const b = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[(y - 1) * stride + x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const paeth = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      const predictor = [0, a, b, (a + b) >> 1, paeth][filter];
      pixels[y * stride + x] = (value + predictor) & 255;
    }
  }
  const rgb = new Uint8Array(width * height * 3);
  for (let i = 0; i < width * height; ++i)
    for (let k = 0; k < 3; ++k)
      rgb[i * 3 + k] = type === 3 ? palette[pixels[i] * 3 + k] : pixels[i * channels + k];
  return { width, height, rgb };
}

// How many pixels differ between two pictures of the same size.
export function differingPixels(a, b) {
  if (a.width !== b.width || a.height !== b.height) return Infinity;
  let n = 0;
  for (let i = 0; i < a.rgb.length; i += 3)
    if (a.rgb[i] !== b.rgb[i] || a.rgb[i + 1] !== b.rgb[i + 1] || a.rgb[i + 2] !== b.rgb[i + 2]) ++n;
  return n;
}
