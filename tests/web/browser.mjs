// The web build in a real browser: the site served from 127.0.0.1 by a
// server this test starts and stops (python3 -m http.server, as any static
// server), played in headless Chromium or Firefox through puppeteer-core,
// one case of the table below at a time, each in a page of its own and
// within a time limit of its own. The game's trace is read from the page's
// console and checked against the rules of the game, and what the window
// shows is read where a screen reader reads it: Qt's mirror of the controls
// in the page.
//   node browser.mjs SITE_DIR OUT_DIR [chromium|firefox] [CASE...]
// Screenshots go to OUT_DIR. Prints one line per case and ends with
// "N passed, N failed"; exits 1 when a case failed.
import puppeteer from 'puppeteer-core';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const [site, out, browserName = 'chromium', ...only] = process.argv.slice(2);
if (!site || !out) {
    console.error('usage: node browser.mjs SITE_DIR OUT_DIR [chromium|firefox] [CASE...]');
    process.exit(2);
}
fs.mkdirSync(out, { recursive: true });
const here = path.dirname(fileURLToPath(import.meta.url));
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const kCaseLimit = 120_000;
const kWaitLimit = 20_000;
const kBatch = 500;

// ---- The game's texts in each language, from the translations.

function translations(language) {
    const texts = new Map();
    if (language === 'en')
        return texts;
    const ts = fs.readFileSync(path.join(here, '../../translations', `trivarro_${language}.ts`), 'utf8');
    const unescape = text => text.replace(/&lt;/g, '<').replace(/&gt;/g, '>').replace(/&quot;/g, '"')
        .replace(/&apos;/g, "'")
        .replace(/&#x([0-9a-f]+);/gi, (_, hex) => String.fromCodePoint(parseInt(hex, 16)))
        .replace(/&#(\d+);/g, (_, decimal) => String.fromCodePoint(Number(decimal))).replace(/&amp;/g, '&');
    for (const message of ts.matchAll(/<message[^>]*>([\s\S]*?)<\/message>/g)) {
        const source = /<source>([\s\S]*?)<\/source>/.exec(message[1]);
        const translation = /<translation[^>]*>([\s\S]*?)<\/translation>/.exec(message[1]);
        if (source && translation)
            texts.set(unescape(source[1]), unescape(translation[1]));
    }
    return texts;
}

// What the window says, in `language`, as texts.cpp puts it together.
function wordsOf(language) {
    const t = translations(language);
    const tr = text => t.get(text) || text;
    const arg = (text, ...values) => text.replace(/%(\d)/g, (_, n) => String(values[n - 1]));
    const percent = (wins, losses) => {
        if (wins === 0)
            return arg(tr('%1%'), 0);
        const n = wins + losses, q = Math.floor(100 * wins / n), twice = 2 * (100 * wins - q * n);
        return arg(tr('%1%'), twice > n || (twice === n && q % 2) ? q + 1 : q);
    };
    const score = (w, l) => arg(tr('Wins %1, Losses %2, Win % %3'), w, l, percent(w, l));
    return {
        tr, percent,
        selectDoor: tr('Select a door:'),
        won: tr('YOU WON A CAR!'),
        lost: tr('YOU LOSE!'),
        picked: (pick, removed) => arg(tr('Door #%1 selected. #%2 removed'), pick, removed),
        prompt: target => arg(tr('Would you like to switch to door #%1?'), target),
        afterPick: (pick, removed, target) => arg(tr('%1. %2'),
            arg(tr('Door #%1 selected. #%2 removed'), pick, removed),
            arg(tr('Would you like to switch to door #%1?'), target)),
        afterGame: (won, w, l) => arg(tr('%1 %2'), won ? tr('YOU WON A CAR!') : tr('YOU LOSE!'), score(w, l)),
        ended: tr('The game has ended.'),
        playAgain: tr('Play Again'),
    };
}

// ---- The trace, checked against the rules as it comes.

// Follows the trace line by line: every game's removed door is neither the
// pick (where known) nor the car's, the switch target is the third door and
// a second "New Guess" names it again; a new game starts with the separator
// and its "Answer". Throws at the first line that breaks a rule.
class TraceRules {
    constructor() { this.lines = []; this.checked = 0; this.prize = 0; }
    expect(condition, why) {
        if (!condition)
            throw new Error(`trace line ${this.checked}: ${why}\n  trace so far:\n    ` +
                this.lines.slice(Math.max(0, this.checked - 6), this.checked).join('\n    '));
    }
    next(pattern, what) {
        this.expect(this.checked < this.lines.length, `no ${what} line`);
        const line = this.lines[this.checked++];
        const match = pattern.exec(line);
        this.expect(match, `expected ${what}, found ${JSON.stringify(line)}`);
        return match[1] === undefined ? 0 : Number(match[1]);
    }
    answer() {
        this.prize = this.next(/^Answer: ([123])$/, '"Answer: {prize}"');
        return this.prize;
    }
    separator() { this.next(/^----------$/, 'the separator "----------"'); }
    // One game; `pick` null where the batch drew it. Returns what it played.
    game(pick, switching) {
        const removed = this.next(/^Removed: ([123])$/, '"Removed: {removed}"');
        this.expect(removed !== this.prize, `the car's door ${removed} removed`);
        this.expect(removed !== pick, `the picked door ${removed} removed`);
        const target = this.next(/^New Guess: ([123])$/, '"New Guess: {target}"');
        this.expect(target !== removed && target !== pick, `switch target ${target}`);
        const first = pick ?? 6 - removed - target;
        if (switching)
            this.expect(this.next(/^New Guess: ([123])$/, 'a second "New Guess"') === target,
                'the second "New Guess" names another door');
        return { pick: first, removed, target, won: (switching ? target : first) === this.prize };
    }
    done() {
        this.expect(this.checked === this.lines.length,
            `more trace than games played: ${JSON.stringify(this.lines[this.checked])}`);
    }
}

// ---- The page.

let server, browser, base;

async function startServer() {
    server = spawn('python3', ['-u', '-m', 'http.server', '0', '--bind', '127.0.0.1', '--directory', site],
        { stdio: ['ignore', 'pipe', 'ignore'] });
    const port = await Promise.race([
        new Promise(resolve => server.stdout.on('data', data => {
            const port = /port (\d+)/.exec(data);
            if (port)
                resolve(port[1]);
        })),
        sleep(10_000).then(() => { throw new Error('the web server did not start within 10 s'); }),
    ]);
    base = `http://127.0.0.1:${port}/`;
}

function findOnPath(names) {
    for (const dir of (process.env.PATH || '').split(':'))
        for (const name of names)
            if (fs.existsSync(path.join(dir, name)))
                return path.join(dir, name);
    throw new Error(`no ${names.join(' or ')} on PATH`);
}

async function startBrowser() {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'trivarro-browser-'));
    process.on('exit', () => fs.rmSync(profile, { recursive: true, force: true }));
    if (browserName === 'firefox')
        return puppeteer.launch({
            browser: 'firefox', headless: true, userDataDir: profile,
            executablePath: process.env.FIREFOX || findOnPath(['firefox-esr', 'firefox']),
        });
    const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
    if (process.getuid?.() === 0)
        args.push('--no-sandbox'); // Chromium will not start as root with its sandbox
    return puppeteer.launch({
        executablePath: process.env.CHROMIUM || findOnPath(['chromium', 'chromium-browser']),
        ignoreDefaultArgs: true, pipe: true, args,
    });
}

// A page of the game in `language` (the browser's only language), with its
// console trace collected. `wasm` may stand in for the program's bytes.
async function openGame(language, { wasm } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width: 800, height: 700 });
    await page.evaluateOnNewDocument(language => {
        Object.defineProperty(navigator, 'languages', { get: () => [language] });
        Object.defineProperty(navigator, 'language', { get: () => language });
    }, language.replace('_', '-'));
    const trace = new TraceRules();
    const errors = [];
    page.on('console', message => {
        if (message.type() === 'log')
            trace.lines.push(message.text());
        else if (message.type() === 'error')
            errors.push(message.text());
    });
    page.on('pageerror', error => errors.push(String(error)));
    if (wasm) {
        await page.setRequestInterception(true);
        page.on('request', request => request.url().endsWith('/trivarro.wasm')
            ? request.respond({ status: 200, contentType: 'application/wasm', body: wasm })
            : request.continue());
    }
    await page.goto(base);
    await waitFor(page, 'the window', async () => (await control(page, 'door1')) !== null);
    const game = { page, trace, errors, words: wordsOf(language), language };
    await until(game, 'the first trace line', () => trace.lines.length >= 1);
    trace.answer();
    return game;
}

// In the page: Qt's mirror of a control (board.NAME), its text and box, or
// null while it is hidden; and the page's own parts.
async function installPageProbes(page) {
    await page.evaluate(() => {
        window.trivarroTest = {
            control(name) {
                const root = document.getElementById('qt-shadow-container')?.shadowRoot;
                const element = root?.querySelector(`[id$=".${name}"]`);
                if (!element || element.getAttribute('aria-hidden') === 'true')
                    return null;
                // Where Qt put it, in the window (its style), not the box the
                // browser draws around it (a text area's border and padding).
                const window = element.parentElement.getBoundingClientRect();
                const at = side => parseFloat(element.style[side]);
                return { text: element.textContent, x: window.x + at('left'), y: window.y + at('top'),
                         width: at('width'), height: at('height') };
            },
            window() {
                const root = document.getElementById('qt-shadow-container')?.shadowRoot;
                const box = root?.querySelector('.qt-window')?.getBoundingClientRect();
                return box && { x: box.x, y: box.y, width: box.width, height: box.height };
            },
        };
    });
}

// Qt's mirror of a control in `page`, or null.
async function control(page, name) {
    await installPageProbes(page);
    return page.evaluate(name => window.trivarroTest.control(name), name);
}

async function waitFor(page, what, predicate, limit = kWaitLimit) {
    const started = Date.now();
    for (;;) {
        if (await Promise.resolve().then(predicate).catch(() => false))
            return;
        if (Date.now() - started > limit)
            throw new Error(`waited ${limit / 1000} s for ${what}`);
        await sleep(50);
    }
}

// Waits until `predicate` holds of the game's page.
const until = (game, what, predicate) => waitFor(game.page, what, predicate);

async function text(game, name) {
    const shown = await control(game.page, name);
    return shown && shown.text;
}

async function expectText(game, name, wanted) {
    await until(game, `${name} to show ${JSON.stringify(wanted)}`, async () => (await text(game, name)) === wanted)
        .catch(async error => {
            throw new Error(`${error.message}; it shows ${JSON.stringify(await text(game, name))}`);
        });
}

async function expectScore(game, wins, losses) {
    await expectText(game, 'winCount', String(wins));
    await expectText(game, 'lossesCount', String(losses));
    await expectText(game, 'winPCount', game.words.percent(wins, losses));
}

async function click(game, name) {
    // Where the control stays: Qt's mirror of a control just shown may
    // still be moving to its place in the window, as the window lays out.
    let shown = await control(game.page, name), before;
    await until(game, `${name} to stay in one place`, async () => {
        [before, shown] = [shown, await control(game.page, name)];
        return shown !== null && JSON.stringify(shown) === JSON.stringify(before);
    }).catch(error => {
        throw shown ? error : new Error(`${name} is not shown, so it cannot be clicked`);
    });
    // As a hand does it: onto the button, then press and let go.
    await game.page.mouse.move(shown.x + shown.width / 2, shown.y + shown.height / 2);
    await sleep(50);
    await game.page.mouse.down();
    await sleep(50);
    await game.page.mouse.up();
}

const press = (game, key) => game.page.keyboard.press(key);

// Waits for the trace to hold `count` lines in all.
const traced = (game, count) => until(game, `${count} trace lines (have ${game.trace.lines.length})`,
    async () => game.trace.lines.length >= count);

// One game by hand through `act` (keys or clicks), checked on screen and
// in the trace; returns whether it was won.
async function handGame(game, act, pick, switching, score) {
    const { trace, words } = game;
    const before = trace.lines.length;
    await act.pick(pick);
    await traced(game, before + 2);
    const played = { ...trace.game(pick, false) };
    await expectText(game, 'info', words.picked(pick, played.removed));
    await expectText(game, 'switchLabel', words.prompt(played.target));
    await act.answer(switching);
    if (switching) {
        await traced(game, before + 3);
        trace.expect(trace.next(/^New Guess: ([123])$/, 'a second "New Guess"') === played.target,
            'the second "New Guess" names another door');
    }
    const won = (switching ? played.target : pick) === trace.prize;
    score[won ? 0 : 1]++;
    await expectText(game, 'info', won ? words.won : words.lost);
    await expectScore(game, ...score);
    if (await text(game, 'playAgainBtn') === null)
        throw new Error('Play Again is not shown at the end of a game');
    return won;
}

async function playAgain(game, act) {
    const before = game.trace.lines.length;
    await act.playAgain();
    await traced(game, before + 2);
    game.trace.separator();
    game.trace.answer();
    await expectText(game, 'info', game.words.selectDoor);
}

// The game's end as the page shows it: the window gone, the page's words,
// and not one trace line more.
async function expectEnded(game) {
    const lines = game.trace.lines.length;
    await until(game, 'the page to say the game has ended', () => game.page.evaluate(
        () => !document.getElementById('ended').classList.contains('hidden')));
    const page = await game.page.evaluate(() => ({
        message: document.getElementById('ended-message').textContent,
        button: document.getElementById('play-again').textContent,
        screen: document.getElementById('screen') !== null,
    }));
    if (page.message !== game.words.ended || page.button !== game.words.playAgain || page.screen)
        throw new Error(`the end as the page shows it: ${JSON.stringify(page)}`);
    await sleep(300);
    game.trace.done();
    if (game.trace.lines.length !== lines)
        throw new Error('trace lines after the game ended');
}

const byKeys = game => ({
    pick: door => press(game, String(door)),
    answer: switching => press(game, switching ? 'y' : 'n'),
    playAgain: () => press(game, 'F2'),
    quit: () => press(game, 'Escape'),
});
const byClicks = game => ({
    pick: door => click(game, `door${door}`),
    answer: switching => click(game, switching ? 'switchYes' : 'switchNo'),
    playAgain: () => click(game, 'playAgainBtn'),
    quit: () => click(game, 'exitBtn'),
});

// Two games, one switching and one staying, then the end.
async function twoGamesAndTheEnd(game, act) {
    const score = [0, 0];
    await handGame(game, act, 1 + Math.floor(Math.random() * 3), true, score);
    await playAgain(game, act);
    await handGame(game, act, 1 + Math.floor(Math.random() * 3), false, score);
    await act.quit();
    await expectEnded(game);
}

// A batch from a click on `button`, checked game by game in the trace and
// against the score shown; `score` counts on from what it was.
async function batch(game, button, score) {
    const switching = button === 'autoYBtn';
    const before = game.trace.lines.length;
    await click(game, button);
    await traced(game, before + kBatch * (switching ? 3 : 2));
    let wins = 0, last;
    for (let i = 0; i < kBatch; ++i)
        wins += (last = game.trace.game(null, switching)).won;
    score[0] += wins;
    score[1] += kBatch - wins;
    await expectScore(game, ...score);
    await expectText(game, 'info', last.won ? game.words.won : game.words.lost);
    return wins;
}

// ---- What the screen shows.

// Every control shown lies whole in the window and over no other; where the
// language is written right to left, door 1 is on the right.
async function expectLaidOut(game, shot) {
    const names = ['winsLbl', 'lossesLbl', 'winPLbl', 'winCount', 'lossesCount', 'winPCount',
        'statsResetBtn', 'info', 'door1', 'door2', 'door3', 'switchLabel', 'switchYes', 'switchNo',
        'autoLbl', 'autoYBtn', 'autoNBtn', 'playAgainBtn', 'exitBtn'];
    const frame = await game.page.evaluate(() => window.trivarroTest.window());
    const boxes = [];
    for (const name of names) {
        const shown = await control(game.page, name);
        if (shown)
            boxes.push({ name, ...shown });
    }
    const problems = [];
    for (const box of boxes) {
        if (box.x < frame.x - 0.5 || box.y < frame.y - 0.5 || box.x + box.width > frame.x + frame.width + 0.5 ||
            box.y + box.height > frame.y + frame.height + 0.5)
            problems.push(`${box.name} reaches out of the window`);
        for (const other of boxes)
            if (other.name > box.name && box.x < other.x + other.width - 0.5 && other.x < box.x + box.width - 0.5 &&
                box.y < other.y + other.height - 0.5 && other.y < box.y + box.height - 0.5)
                problems.push(`${box.name} and ${other.name} overlap`);
    }
    const door = n => boxes.find(box => box.name === `door${n}`);
    const rightToLeft = ['ar', 'he'].includes(game.language);
    if ((door(1).x > door(3).x) !== rightToLeft)
        problems.push(`door 1 is on the ${rightToLeft ? 'left' : 'right'}`);
    if (problems.length)
        throw new Error(`${shot}: ${problems.join('; ')}`);
}

async function screenshot(game, shot) {
    const file = path.join(out, `${browserName}-${game.language}-${shot}.png`);
    await sleep(200); // the frame after the last change
    await game.page.screenshot({ path: file });
    await expectLaidOut(game, shot);
    return file;
}

// The pixels of a control as drawn, read from the window's canvas.
async function pixels(game, name) {
    await installPageProbes(game.page);
    return Buffer.from(await game.page.evaluate(name => {
        const root = document.getElementById('qt-shadow-container').shadowRoot;
        const element = root.querySelector(`[id$=".${name}"]`);
        const at = side => Math.round(parseFloat(element.style[side]) * devicePixelRatio);
        const canvas = root.querySelector('canvas');
        return Array.from(canvas.getContext('2d').getImageData(at('left'), at('top'), at('width'),
            at('height')).data);
    }, name));
}

// The program with its font for `language` made unfindable: the name in
// its resources changed, one letter, so that the game draws with Qt's one
// font alone.
function withoutFont(language) {
    const wasm = fs.readFileSync(path.join(site, 'trivarro.wasm'));
    const name = Buffer.from(`${language}.otf`, 'utf16le').swap16(); // as rcc keeps it: UTF-16 BE
    const at = wasm.indexOf(name);
    if (at < 0)
        throw new Error(`the program has no font resource ${language}.otf`);
    wasm[at + 1] = 'x'.charCodeAt(0);
    return wasm;
}

async function screensIn(language) {
    const game = await openGame(language);
    // The page's own words are in the game's language, and run its way.
    const wanted = { lang: language.split('_')[0], dir: language === 'ar' ? 'rtl' : 'ltr' };
    let page = null;
    await until(game, `the page to take the game's language, ${JSON.stringify(wanted)}`, async () => {
        page = await game.page.evaluate(() => ({ lang: document.documentElement.lang, dir: document.documentElement.dir }));
        return page.lang.split('-')[0] === wanted.lang && page.dir === wanted.dir;
    }).catch(error => {
        throw new Error(`${error.message}; it has ${JSON.stringify(page)}`);
    });
    const files = [await screenshot(game, 'start')];
    await expectText(game, 'info', game.words.selectDoor);
    if (language === 'ja') {
        // The same words drawn without the game's font would be empty boxes.
        const drawn = await pixels(game, 'info');
        const plain = await openGame(language, { wasm: withoutFont(language) });
        const boxes = await pixels(plain, 'info');
        await plain.page.close();
        if (drawn.equals(boxes))
            throw new Error('the Japanese text is drawn as without a font for it');
    }
    const act = byKeys(game);
    await act.pick(2);
    await traced(game, 3);
    const played = game.trace.game(2, false);
    await expectText(game, 'info', game.words.picked(2, played.removed));
    files.push(await screenshot(game, 'pick'));
    await act.answer(false);
    const score = played.won ? [1, 0] : [0, 1];
    await expectScore(game, ...score);
    await playAgain(game, act);
    await batch(game, 'autoYBtn', score);
    files.push(await screenshot(game, 'batch'));
    await game.page.close();
    return files.join(' ');
}

// ---- The cases.

const cases = [
    {
        name: 'game_by_keys',
        // Two games by keys, F2 for Play Again, Escape to end.
        run: async () => { const game = await openGame('en'); await twoGamesAndTheEnd(game, byKeys(game)); },
    },
    {
        name: 'game_by_clicks',
        run: async () => { const game = await openGame('en'); await twoGamesAndTheEnd(game, byClicks(game)); },
    },
    {
        name: 'batch',
        // A Switch batch, Play Again, a No Switch batch: 1000 games in the
        // trace, all in the score.
        run: async () => {
            const game = await openGame('en');
            const score = [0, 0];
            const switchWins = await batch(game, 'autoYBtn', score);
            await playAgain(game, byClicks(game));
            const stayWins = await batch(game, 'autoNBtn', score);
            if (switchWins < 250 || stayWins > 250)
                throw new Error(`switching won ${switchWins} of 500, staying ${stayWins}`);
            game.trace.done();
        },
    },
    {
        name: 'play_again_and_reset_stats',
        run: async () => {
            const game = await openGame('en');
            const act = byClicks(game), score = [0, 0];
            await handGame(game, act, 3, true, score);
            const result = await text(game, 'info');
            await click(game, 'statsResetBtn');
            await expectScore(game, 0, 0);
            await expectText(game, 'info', result); // the game stays as it was
            if (await text(game, 'playAgainBtn') === null)
                throw new Error('Reset Stats took Play Again away');
            score[0] = score[1] = 0;
            await playAgain(game, act);
            if (await text(game, 'switchLabel') !== null || await text(game, 'playAgainBtn') !== null)
                throw new Error('the prompt or Play Again still shown after Play Again');
            await handGame(game, act, 1, false, score);
            await click(game, 'statsResetBtn');
            await expectScore(game, 0, 0);
            game.trace.done();
        },
    },
    ...['en', 'de', 'ja', 'ar'].map(language => ({
        name: `screenshots_${language}`,
        run: () => screensIn(language),
    })),
    {
        name: 'accessibility_tree',
        chromiumOnly: 'the DevTools protocol\'s Accessibility domain',
        // In German: every button by its translated name; after a move the
        // live region holds what the desktop's screen reader says.
        run: async () => {
            const game = await openGame('de');
            const cdp = await game.page.createCDPSession();
            const tree = async () => (await cdp.send('Accessibility.getFullAXTree')).nodes;
            const { tr } = game.words;
            // Every button, by its name, in the window's reading order.
            const buttons = async () => (await tree()).filter(node => node.role?.value === 'button' &&
                !node.ignored).map(node => node.name?.value);
            const expectButtons = async wanted => {
                const named = await buttons();
                if (JSON.stringify(named) !== JSON.stringify(wanted.map(tr)))
                    throw new Error(`buttons ${JSON.stringify(named)}, wanted ${JSON.stringify(wanted.map(tr))}`);
            };
            await expectButtons(['Reset Stats', 'Door 1', 'Door 2', 'Door 3', 'Switch', 'No Switch']);
            await press(game, '3');
            await traced(game, 3);
            const played = game.trace.game(3, false);
            const said = game.words.afterPick(3, played.removed, played.target);
            let region = null;
            await until(game, `the live region to hold ${JSON.stringify(said)}`, async () => {
                const nodes = await tree();
                const live = nodes.find(node => node.properties?.some(p => p.name === 'live' &&
                    p.value.value === 'polite') && node.role?.value === 'status' && !node.ignored &&
                    node.childIds?.length);
                const child = live && nodes.find(node => node.nodeId === live.childIds[0]);
                region = child?.name?.value ?? null;
                return region === said;
            }).catch(error => { throw new Error(`${error.message}; it holds ${JSON.stringify(region)}`); });
            const nodes = await tree();
            const copies = nodes.filter(n => !n.ignored && n.role?.value === 'StaticText' && n.name?.value === said);
            if (copies.length !== 1)
                throw new Error(`the page holds the announcement ${copies.length} times, not once`);
            await expectButtons(['Reset Stats', 'Door 1', 'Door 2', 'Door 3', 'yes', 'no', 'Switch', 'No Switch']);
        },
    },
];

// ---- The run.

let passed = 0, failed = 0;
try {
    await startServer();
    browser = await startBrowser();
    for (const test of cases) {
        if (only.length && !only.includes(test.name))
            continue;
        if (browserName !== 'chromium' && test.chromiumOnly) {
            console.log(`SKIP ${test.name} (${browserName}): needs ${test.chromiumOnly}`);
            continue;
        }
        const started = Date.now();
        try {
            let timer;
            const note = await Promise.race([test.run(), new Promise((_, reject) => {
                timer = setTimeout(() => reject(new Error(`no end within ${kCaseLimit / 1000} s`)), kCaseLimit);
            })]);
            clearTimeout(timer);
            ++passed;
            console.log(`PASS ${test.name} (${browserName}, ${((Date.now() - started) / 1000).toFixed(1)} s)` +
                (note ? ` ${note}` : ''));
        } catch (error) {
            ++failed;
            console.log(`FAIL ${test.name} (${browserName}): ${error.message}`);
        }
        for (const page of await browser.pages())
            await page.close().catch(() => {});
    }
} catch (error) {
    ++failed;
    console.log(`FAIL ${browserName}: ${error.message}`);
} finally {
    await browser?.close().catch(() => {});
    server?.kill();
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
