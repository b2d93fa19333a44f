// Chromium as the tests drive it: Debian's own, headless, with a profile of
// its own and none of the background traffic that would try the network.
import { chromium } from 'playwright-core';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

export async function launch() {
    const profile = mkdtempSync(join(tmpdir(), 'ants-chromium-'));
    const context = await chromium.launchPersistentContext(profile, {
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        args: [
            '--no-sandbox',
            '--disable-gpu',
            '--disable-quic',
            '--no-first-run',
            '--disable-background-networking',
            '--disable-component-update',
            '--disable-sync',
        ],
    });
    const requests = [];
    context.on('request', (r) => requests.push(r.url()));
    const close = async () => {
        await context.close();
        rmSync(profile, { recursive: true, force: true });
    };
    return { context, requests, close };
}

// A page of the context at url, with everything it says to the console kept
// for the test to look at; the first run, of what the page starts with, has
// ended when it returns.
export async function open(context, url, options = {}) {
    const page = await context.newPage();
    if (options.viewport) await page.setViewportSize(options.viewport);
    if (options.colorScheme || options.reducedMotion)
        await page.emulateMedia({ colorScheme: options.colorScheme, reducedMotion: options.reducedMotion });
    const said = [];
    page.on('console', (m) => said.push(`${m.type()}: ${m.text()}`));
    page.on('pageerror', (e) => said.push(`page error: ${e.message} ${e.stack}`));
    // What the browser itself says of the page, such as a request that its
    // policy refused, comes as a log entry rather than through the console.
    const session = await context.newCDPSession(page);
    session.on('Log.entryAdded', ({ entry }) => said.push(`${entry.level}: ${entry.text}`));
    await session.send('Log.enable');
    await page.goto(url);
    await ended(page);
    return { page, said };
}

// Waits for the run the page is making to end, and returns what it showed.
export async function ended(page) {
    await page.waitForFunction(() => document.getElementById('status').textContent !== '', null, {
        timeout: 120000,
    });
    return page.evaluate(() => ({
        stdout: document.getElementById('stdout').textContent,
        stderr: document.getElementById('stderr').textContent,
        // The exit status, in the part for programmers (where a page built
        // before it had one, in the status line).
        status: Number(/status (\d+)/.exec((document.getElementById('exit') ?? document.getElementById('status')).textContent)?.[1] ?? -1),
    }));
}

// Runs what act does to the page (a click, files given) and returns what
// the run it starts shows.
export async function answered(page, act) {
    await page.evaluate(() => {
        document.getElementById('status').textContent = '';
    });
    await act();
    return ended(page);
}

// --strict, as a person sets it: in the part for programmers, unfolded.
export async function setStrict(page, strict) {
    if ((await page.isChecked('#strict')) === strict) return;
    await page.evaluate(() => (document.getElementById('program').open = true));
    await page.setChecked('#strict', strict);
}

// Standard input and --strict as a person sets them, then Answer.
export async function answerText(page, text, strict) {
    await page.fill('#stdin', text);
    await setStrict(page, strict);
    return answered(page, () => page.click('#answer'));
}

// Answers one instance, as typed, and chooses its answer: its walk shows.
export async function walkOf(page, input) {
    await answerText(page, input, false);
    await page.click('#stdout [role=option]');
    await page.waitForSelector('#stick text.ant');
}

// The page as it prints on A4, as the text of each sheet (pdftotext, of
// Debian's poppler-utils), after the page has readied its printed parts.
export async function printed(page) {
    await page.emulateMedia({ media: 'print' });
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    const folder = mkdtempSync(join(tmpdir(), 'ants-print-'));
    try {
        const pdf = join(folder, 'page.pdf');
        writeFileSync(pdf, await page.pdf({ format: 'A4' }));
        const text = spawnSync('pdftotext', ['-layout', pdf, '-'], { encoding: 'utf8', timeout: 60000 });
        if (text.error || text.status !== 0) throw new Error(`pdftotext failed: ${text.error ?? text.stderr}`);
        const pages = text.stdout.split('\f');
        if (pages[pages.length - 1].trim() === '') pages.pop();
        return pages.map((sheet) => sheet.split('\n').map((line) => line.trim()).filter((line) => line !== ''));
    } finally {
        rmSync(folder, { recursive: true, force: true });
        await page.emulateMedia({ media: 'screen' });
    }
}
