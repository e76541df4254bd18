// The web build's benchmark (docs/benchmark.md, "The web build"): the
// download as a server sends it, the page's load to the window's first
// frame, and a 500-game batch from its key to still pixels, in headless
// Chromium, from a server on 127.0.0.1 that it starts and stops.
//   node bench/web.mjs SITE_DIR [RUNS]        (default: 21 runs)
// Medians of RUNS fresh pages, each loaded without the browser's cache.
import { spawn } from 'node:child_process';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

// puppeteer-core as the browser tests install it (tests/web).
const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const [site, runsText = '21'] = process.argv.slice(2);
const runs = Number(runsText);
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kib = bytes => `${(bytes / 1024).toFixed(0).padStart(6)} KiB`;

// The download: each file as it lies, and as a server that compresses sends
// it (gzip at level 9 and brotli at quality 11, as files compressed ahead
// of time are served).
console.log('download, as served        plain       gzip -9    brotli -q 11');
let total = [0, 0, 0];
for (const file of ['trivarro.wasm', 'trivarro.js', 'qtloader.js', 'index.html']) {
    const bytes = fs.readFileSync(path.join(site, file));
    const sizes = [bytes.length, zlib.gzipSync(bytes, { level: 9 }).length,
        zlib.brotliCompressSync(bytes, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length];
    if (file.startsWith('trivarro.'))
        total = total.map((sum, i) => sum + sizes[i]);
    console.log(`  ${file.padEnd(20)} ${sizes.map(kib).join('  ')}`);
}
console.log(`  ${'wasm and js'.padEnd(20)} ${total.map(kib).join('  ')}`);

const server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', site],
    { stdio: ['ignore', 'pipe', 'ignore'] });
const port = await new Promise(resolve => server.stdout.on('data', data => {
    const found = /port (\d+)/.exec(data);
    if (found)
        resolve(found[1]);
}));
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'trivarro-bench-'));
const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
if (process.getuid?.() === 0)
    args.push('--no-sandbox');
const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', ignoreDefaultArgs: true, pipe: true, args,
});

// In the page, from its first script on: the time of the window's first
// frame (the first pixel Qt puts in its canvas), of the last key pressed,
// and of the last change of the canvas's pixels, looked at every frame.
const watch = () => {
    window.bench = { firstFrame: null, key: null, changed: null, lines: 0 };
    let last = null;
    const look = () => {
        const canvas = document.getElementById('qt-shadow-container')?.shadowRoot?.querySelector('canvas');
        if (canvas && canvas.width) {
            const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let hash = 0;
            for (let i = 0; i < pixels.length; i += 4)
                hash = (hash * 31 + pixels[i] + pixels[i + 1] * 7 + pixels[i + 2] * 13) | 0;
            if (bench.firstFrame === null && pixels.some(value => value !== 0))
                bench.firstFrame = performance.now();
            if (last !== null && hash !== last)
                bench.changed = performance.now();
            last = hash;
        }
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
    document.addEventListener('keydown', () => { bench.key = performance.now(); }, true);
};

// Presses `key` and waits for the pixels to hold still (nothing changed for
// 150 ms); returns the time from the key to the last change.
async function keyToStill(page, key, lines) {
    await page.keyboard.press(key);
    for (const started = Date.now(); ; await sleep(20)) {
        const state = await page.evaluate(() => ({ ...window.bench, now: performance.now() }));
        if (lines() && state.changed !== null && state.changed > state.key && state.now - state.changed > 150)
            return state.changed - state.key;
        if (Date.now() - started > 20_000)
            throw new Error(`no still pixels within 20 s of ${key}`);
    }
}

const loads = [], firstBatches = [], laterBatches = [];
for (let run = 0; run < runs; ++run) {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 700 });
    await page.setCacheEnabled(false);
    let traced = 0;
    page.on('console', message => { if (message.type() === 'log') ++traced; });
    await page.evaluateOnNewDocument(watch);
    await page.goto(`http://127.0.0.1:${port}/`);
    await page.waitForFunction(() => window.bench.firstFrame !== null, { timeout: 30_000 });
    loads.push(await page.evaluate(() => window.bench.firstFrame));
    await sleep(300);
    // Tab to a batch button, and Space plays its batch (1000 or 1500 trace
    // lines, 500 games either way); F2 a new game, and the same again.
    for (const batches of [firstBatches, laterBatches]) {
        for (let i = 0; i < 3; ++i)
            await page.keyboard.press('Tab');
        const before = traced;
        batches.push(await keyToStill(page, 'Space', () => traced - before >= 1000));
        await page.keyboard.press('F2');
        await sleep(300);
    }
    await page.close();
}
await browser.close();
server.kill();
fs.rmSync(profile, { recursive: true, force: true });

const ms = value => `${value.toFixed(1).padStart(7)} ms`;
console.log(`headless Chromium, 127.0.0.1, no cache, median of ${runs}:`);
console.log(`  load to the window's first frame           ${ms(median(loads))}`);
console.log(`  first 500-game batch, Space to still pixels ${ms(median(firstBatches))}`);
console.log(`  a later one                                 ${ms(median(laterBatches))}`);
