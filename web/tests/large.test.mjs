// Large inputs are answered off the page's thread: the page shows how far the
// reading has come, takes a click meanwhile as soon as an idle page does,
// splits its own work into short tasks, stops the run when asked, and lets
// every answer of a quarter of a million be chosen; the answer of an
// instance of tens of thousands of ants shows its walk as a crowd, in short
// tasks; a paste of megabytes is held beside the text box. Every bound on a time is
// relative to a time measured beside it in the same run, so that a busy
// machine, which slows both, does not break it; web/bench.mjs prints the
// figures themselves.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { fileUrl, native, testSeed } from './common.mjs';
import { answered, answerText, ended, launch, open } from './browser.mjs';
import { manyAnts, manyInstances } from './inputs.mjs';

const seed = testSeed(7, 'large inputs');
// Four million ants, so that the run lasts long enough for several clicks,
// and a quarter of a million small instances, about 5 MB, whose answer lines
// are as many; given to the page by path, which the browser reads from disk.
const folder = mkdtempSync(join(tmpdir(), 'ants-web-'));
const millionsPath = join(folder, 'millions.txt');
writeFileSync(millionsPath, manyAnts(4000000, seed));
const batchPath = join(folder, 'batch.txt');
const instances = 253772;
writeFileSync(batchPath, manyInstances(instances, seed));

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser.close();
    rmSync(folder, { recursive: true, force: true });
});

// Gives the page a file, which it starts to answer at once.
async function give(page, path) {
    if (await page.isVisible('#held')) await page.click('#held-clear');
    else await page.fill('#stdin', '');
    await page.evaluate(() => {
        document.getElementById('status').textContent = '';
    });
    await page.setInputFiles('#picker', path);
}

// The page's long tasks, from now on.
async function watch(page) {
    await page.evaluate(() => {
        window.longTasks = [];
        if (window.watching) return;
        window.watching = new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) window.longTasks.push(entry.duration);
        });
        window.watching.observe({ type: 'longtask' });
    });
}

// The text of a file, read into the page by a file input of the test's own
// (handing megabytes to the page as an argument would hold its thread while
// they are parsed), for paste to paste.
async function toPaste(page, path) {
    await page.evaluate(() => {
        const input = document.createElement('input');
        input.type = 'file';
        input.id = 'test-clipboard';
        input.hidden = true;
        document.body.append(input);
    });
    await page.setInputFiles('#test-clipboard', path);
    await page.evaluate(async () => {
        const input = document.getElementById('test-clipboard');
        window.toPaste = await input.files[0].text();
        input.remove();
    });
}

// Text as a person pastes it into the text area: a paste event with the
// text in its clipboard data, which the page may take itself; where it does
// not, the text goes into the box, as the browser would put it.
async function paste(page) {
    await page.evaluate(() => {
        const pasted = window.toPaste;
        const box = document.getElementById('stdin');
        box.focus();
        box.select();
        const data = new DataTransfer();
        data.setData('text/plain', pasted);
        if (box.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }))) {
            box.value = pasted;
            box.dispatchEvent(new Event('input', { bubbles: true }));
        }
    });
}

// Clicks --strict until the run ends (or count times, on an idle page), in
// pairs, so that it is as it was; returns how long each click waited in the
// page, from the moment the browser took it to the moment its handler ran
// (a click that comes while the page's thread is held waits for it), the
// round trip of each click from here, the run's time and the progress bar's
// value after each click.
async function clickThrough(page, count = Infinity) {
    await page.evaluate(() => {
        window.clickWaits = [];
        if (window.clicksWatched) return;
        window.clicksWatched = true;
        document.getElementById('strict').addEventListener('click', (event) =>
            window.clickWaits.push(performance.now() - event.timeStamp));
    });
    const start = performance.now();
    const trips = [];
    const progress = [];
    while (trips.length < count && (count !== Infinity || (await page.textContent('#status')) === '')) {
        const asked = performance.now();
        await page.click('#strict');
        progress.push(Number(await page.getAttribute('#progress', 'value')));
        trips.push(performance.now() - asked);
    }
    const time = performance.now() - start;
    const waits = await page.evaluate(() => window.clickWaits);
    if (trips.length % 2 === 1) await page.click('#strict');
    return { waits, trips, clicks: trips.length, time, progress };
}

// The output as the page saves it: every line, drawn or not.
async function saved(page, button) {
    const [file] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
    return readFileSync(await file.path(), 'utf8');
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const shownWaits = (waits) => waits.map((w) => Math.round(w)).join(', ') + ' ms';

test('answers four million ants while a click is taken as on an idle page', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    const reference = await referenceTime(page);
    // The check box clicked is --strict, in the part for programmers.
    await page.evaluate(() => (document.getElementById('program').open = true));
    await watch(page);
    const idle = await clickThrough(page, 10);
    await give(page, millionsPath);
    await page.waitForSelector('#running:not([hidden])', { timeout: 30000 });
    const busy = await clickThrough(page);
    // A page that did the run's work on its own thread would hold a click
    // for most of the run, and one that stopped for a share of it now and
    // then would hold the click under way for that share. One that does
    // neither takes most clicks in about the time an idle page takes them,
    // waiting at most for a short task of its own, and none for more than a
    // quarter of the run: on a machine that other work keeps busy, the
    // page's thread may wait its turn a while. The waits are the page's own,
    // not those of the clicks' round trips from here, which a busy machine
    // makes long and the page has no part in.
    assert.ok(busy.clicks >= 2, `the run ended after ${busy.clicks} clicks: too soon to tell`);
    const waited = `clicks waited ${shownWaits(busy.waits)} in the page (round trips of ${shownWaits(busy.trips)}) ` +
        `during a run of ${Math.round(busy.time)} ms, against ${shownWaits(idle.waits)} on the idle page and ` +
        `${Math.round(reference)} ms of reference`;
    assert.equal(busy.waits.length, busy.clicks, waited);
    assert.ok(median(busy.waits) <= 3 * median(idle.waits) + reference, waited);
    assert.ok(Math.max(...busy.waits) <= 3 * reference + busy.time / 4, waited);
    assert.ok(busy.progress.some((value) => value > 0 && value < 1), 'the progress bar showed no reading under way');
    const shown = await ended(page);
    // Named as the page names it: a file keeps its own name in messages.
    assert.deepEqual(shown, native(['millions.txt'], { cwd: folder }));
    assert.deepEqual(said, []);
    await page.close();
});

// How long the page's thread takes, as loaded now, for work of the kind it
// does with output: 6,000 answer lines decoded and cut into lines, a hundred
// times over, which takes about 50 ms on a quiet machine. The median of five.
function referenceTime(page) {
    return page.evaluate(() => {
        const line = 'The last ant will fall down in 123 seconds - started at 456.\n';
        const bytes = new TextEncoder().encode(line.repeat(6000));
        const times = [];
        for (let i = 0; i < 5; ++i) {
            const start = performance.now();
            for (let j = 0; j < 100; ++j) {
                const lines = new TextDecoder().decode(bytes).split('\n').map((text) => ({ text, batch: 0, k: j }));
                if (lines.length === 0) throw new Error('no lines');
            }
            times.push(performance.now() - start);
        }
        return times.sort((a, b) => a - b)[2];
    });
}

test(`answers ${instances} instances in short tasks, and each answer can be chosen`, async () => {
    const { page, said } = await open(browser.context, fileUrl);
    const reference = await referenceTime(page);
    await watch(page);
    const start = await page.evaluate(() => performance.now());
    await give(page, batchPath);
    await page.waitForFunction(() => document.getElementById('status').textContent !== '', null, { timeout: 120000 });
    const time = (await page.evaluate(() => performance.now())) - start;
    // The page's own work comes in short tasks, however loaded the machine:
    // none longer than five times the reference, which leaves room for the
    // worker's share of the processors during the run (web/bench.mjs prints
    // the longest task itself). One that drew every line, or took the output
    // in whole, would take seconds.
    const tasks = await page.evaluate(() => window.longTasks);
    assert.ok(Math.max(0, ...tasks) < 5 * reference,
        `tasks of ${shownWaits(tasks)} in a run of ${Math.round(time)} ms, against ${Math.round(reference)} ms of reference`);
    const expected = native(['batch.txt'], { cwd: folder });
    assert.equal(await saved(page, '#save-stdout'), expected.stdout);
    assert.equal(await saved(page, '#save-stderr'), expected.stderr);
    // Few of the lines have nodes, and the list is one stop of the Tab key.
    const nodes = await page.evaluate(() => document.querySelectorAll('#stdout [role=option]').length);
    assert.ok(nodes < 2000, `${nodes} answers have nodes`);
    assert.equal(await page.locator('#stdout [tabindex]').count(), 0);
    assert.equal(await page.getAttribute('#stdout', 'tabindex'), '0');
    // The last answer, reached from the keyboard, shows its walk.
    await page.focus('#stdout');
    await page.keyboard.press('End');
    const active = await page.getAttribute('#stdout', 'aria-activedescendant');
    assert.equal(await page.getAttribute(`#${active}`, 'aria-posinset'), String(instances));
    await page.keyboard.press('Enter');
    await page.waitForFunction(
        (n) => document.getElementById('walk-heading').textContent.startsWith(`Instance ${n} of batch.txt:`),
        instances, { timeout: 30000 });
    assert.equal(await page.isHidden('#walk-why'), true, await page.textContent('#walk-why'));
    await page.waitForSelector('#stick text.ant');
    assert.deepEqual(said, []);
    await page.close();
});

test('the answer of an instance of tens of thousands of ants, typed or in a file, shows its walk soon, in short tasks', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    const reference = await referenceTime(page);
    // Thirty thousand ants, pasted (which the page holds beside the text
    // box) and in a file; and four thousand, which the box takes.
    const cases = [[30000, 'typed'], [30000, 'in a file'], [4000, 'typed']];
    for (const [n, how] of cases) {
        const text = manyAnts(n, seed).toString();
        const crowdPath = join(folder, 'crowd.txt');
        writeFileSync(crowdPath, text);
        const expected = native([], { input: text }).stdout;
        const [, time, start] = /in (\d+) seconds - started at (\d+)\./.exec(expected);
        const given = await page.evaluate(() => performance.now());
        if (how === 'typed') {
            await toPaste(page, crowdPath);
            await paste(page);
            assert.equal(await page.isVisible('#held'), text.length > 65536, `${n} ants ${how}: held`);
            await answered(page, () => page.click('#answer'));
        } else {
            await give(page, crowdPath);
            await ended(page);
        }
        const runTime = (await page.evaluate(() => performance.now())) - given;
        await page.waitForSelector('#walk:not([hidden]):not(.old)', { timeout: 60000 });
        await watch(page);
        const chosen = await page.evaluate(() => {
            document.getElementById('walk').hidden = true;
            return performance.now();
        });
        await page.click('#stdout [role=option]');
        await page.waitForSelector('#walk.many:not([hidden]):not(.old)', { timeout: 60000 });
        const shown = await page.evaluate(() => ({
            at: performance.now(),
            tasks: window.longTasks,
            heading: document.getElementById('walk-heading').textContent,
            fact: document.getElementById('fact').textContent,
            nodes: document.querySelectorAll('#spacetime *').length,
            line: document.querySelector('#spacetime polyline.world.last').getAttribute('points').split(' ').pop(),
            ring: [...document.querySelectorAll('#spacetime circle.answer')].map((c) => `${c.getAttribute('cx')},${c.getAttribute('cy')}`),
        }));
        const waited = shown.at - chosen;
        // Before, the page laid out a mark for each of the instance's lines
        // and a line of the picture for each ant: a minute and more. Now its
        // reading is the walker's, twice over, and the page's own tasks are
        // short: none as long as twice the reference.
        const times = `${n} ants ${how}: shown after ${Math.round(waited)} ms, tasks of ${shownWaits(shown.tasks)}, ` +
            `against a run of ${Math.round(runTime)} ms and ${Math.round(reference)} ms of reference`;
        assert.ok(Math.max(0, ...shown.tasks) < 2 * reference, times);
        assert.ok(waited < 5 * runTime + 20 * reference, times);
        assert.match(shown.heading, new RegExp(`: ${n.toLocaleString('en')} ants on a stick of length 1,000,000,000$`));
        // What a person can see of thirty thousand ants, not a line for each;
        // and the answer the program gives, by counting.
        assert.ok(shown.nodes < 100, `${shown.nodes} nodes in the picture`);
        assert.match(shown.fact, new RegExp(`which started at ${Number(start).toLocaleString('en')}\\.$`));
        assert.match(shown.fact, new RegExp(`after ${Number(time).toLocaleString('en')} seconds`));
        assert.deepEqual(shown.ring, [shown.line]);
        // The instance's text is selected where it was read: in the box, or
        // in the viewer of the file or of what the box holds beside it.
        await page.waitForFunction(() => ['stdin', 'viewer-text'].some((id) => document.getElementById(id).selectionEnd > 0));
    }
    assert.deepEqual(said, []);
    await page.close();
});

test('a paste of megabytes is held beside the text box, in short tasks, answered whole and kept in a saved page', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    const reference = await referenceTime(page);
    const text = readFileSync(batchPath, 'utf8');
    await toPaste(page, batchPath);
    await watch(page);
    await paste(page);
    const tasks = await page.evaluate(() => window.longTasks);
    assert.ok(Math.max(0, ...tasks) < 2 * reference,
        `a paste of ${text.length} characters took tasks of ${shownWaits(tasks)}, against ${Math.round(reference)} ms`);
    // The box shows the first lines, and says how much there is.
    const box = await page.inputValue('#stdin');
    assert.equal(box, text.split('\n').slice(0, 200).join('\n'));
    assert.equal(await page.getAttribute('#stdin', 'readonly'), '');
    assert.match(await page.textContent('#held-text'), new RegExp(`holds ${(text.length / 1024 / 1024).toFixed(1)} MB, ` +
        `${instances.toLocaleString('en')} lines`));
    await answered(page, () => page.click('#answer'));
    const expected = native([], { input: text });
    assert.equal(await saved(page, '#save-stdout'), expected.stdout);
    // A saved page holds it all, and opens with it answered.
    const [file] = await Promise.all([page.waitForEvent('download'), page.click('#save-page')]);
    const copyPath = join(folder, 'copy.html');
    writeFileSync(copyPath, readFileSync(await file.path()));
    const copy = await open(browser.context, pathToFileURL(copyPath).href);
    assert.equal(await copy.page.inputValue('#stdin'), box);
    assert.equal(await saved(copy.page, '#save-stdout'), expected.stdout);
    // Cleared, the box is for typing again.
    await page.click('#held-clear');
    assert.equal(await page.inputValue('#stdin'), '');
    assert.equal(await page.getAttribute('#stdin', 'readonly'), null);
    assert.equal(await page.isHidden('#held'), true);
    assert.deepEqual([...said, ...copy.said], []);
    await copy.page.close();
    await page.close();
});

test('stops a run when asked, and answers again after', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    // Stop is pressed the moment the progress bar shows, which it does only
    // while the run goes on: on a fast machine the run would end before a
    // click from outside the page came.
    await page.evaluate(() => {
        const running = document.getElementById('running');
        new MutationObserver((changes, observer) => {
            if (running.hidden) return;
            observer.disconnect();
            document.getElementById('stop').click();
        }).observe(running, { attributes: true, attributeFilter: ['hidden'] });
    });
    await give(page, millionsPath);
    const shown = await ended(page);
    assert.equal(shown.stdout, '');
    assert.match(await page.textContent('#status'), /^Stopped by you/);
    assert.equal(await page.isHidden('#running'), true);
    // Without the file, the next run answers standard input.
    await page.click('#files button');
    const again = await answerText(page, '10 1 3 R', false);
    assert.deepEqual(again, native([], { input: '10 1 3 R' }));
    assert.deepEqual(said, []);
    await page.close();
});
