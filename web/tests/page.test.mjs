// What a person does with the page beyond answering: sends a batch as a
// link, follows a message to its place, works it from the keyboard alone,
// and asks for less motion.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileUrl, native } from './common.mjs';
import { answered, answerText, ended, launch, open, setStrict } from './browser.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(() => browser.close());

const batch = '10 1 3 R\n10 2 1 L 9 L\n10 1\n  \t\t4 r # a heading r & more?';

// The text the file viewer has selected: where a message's place points.
function viewerSelection(page) {
    return page.evaluate(() => {
        const box = document.getElementById('viewer-text');
        return box.value.slice(box.selectionStart, box.selectionEnd);
    });
}

test('a link holds the batch and --strict, and opens the page with it answered', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    await answerText(page, batch, true);
    const href = await page.getAttribute('#link', 'href');
    assert.equal(href, '#in=' + encodeURIComponent(batch) + '&strict');
    await page.close();

    const opened = await browser.context.newPage();
    const logs = [];
    opened.on('console', (m) => logs.push(m.text()));
    await opened.goto(fileUrl + href);
    const shown = await ended(opened);
    assert.equal(await opened.inputValue('#stdin'), batch);
    assert.equal(await opened.isChecked('#strict'), true);
    assert.deepEqual(shown, native(['--strict'], { input: batch }));
    assert.match(shown.stderr, /^ants: standard input:4:19: /);
    // Without &strict, the same text is answered without it.
    await opened.goto(fileUrl + '#in=' + encodeURIComponent(batch));
    await opened.reload();
    const lenient = await ended(opened);
    assert.equal(await opened.isChecked('#strict'), false);
    assert.deepEqual(lenient, native([], { input: batch }));
    assert.deepEqual([...said, ...logs], []);
    await opened.close();
});

test("a message's place selects that place in the text area", async () => {
    const { page, said } = await open(browser.context, fileUrl);
    const input = '10 1 3 R\n10 1\n  \t\t4 r';
    const shown = await answerText(page, input, true);
    assert.match(shown.stderr, /^ants: standard input:3:19: /);
    await page.click('#stderr a.place');
    const selected = await page.evaluate(() => {
        const box = document.getElementById('stdin');
        return { focused: document.activeElement === box, from: box.selectionStart, to: box.selectionEnd };
    });
    // Line 3 is two spaces, two tabs to column 17, the 4, a space: the r is
    // column 19.
    const at = input.lastIndexOf('r');
    assert.deepEqual(selected, { focused: true, from: at, to: at + 1 });
    assert.deepEqual(said, []);
    await page.close();
});

test("a message's place after characters of several bytes selects that place", async () => {
    const { page, said } = await open(browser.context, fileUrl);
    // Line 2 is é, €, an ant (two UTF-16 units), a space, 10, 0: the x is
    // column 10, after the warning about the é.
    const input = '10 1 3 R\n\u00e9\u20ac\u{1f41c} 10 0 x';
    const shown = await answerText(page, input, false);
    assert.match(shown.stderr, /^ants: standard input:2:1: warning: [^\n]*\nants: standard input:2:10: /);
    await page.click('#stderr a.place >> nth=1');
    const selected = await page.evaluate(() => {
        const box = document.getElementById('stdin');
        return { from: box.selectionStart, to: box.selectionEnd };
    });
    const at = input.lastIndexOf('x');
    assert.deepEqual(selected, { from: at, to: at + 1 });
    assert.deepEqual(said, []);
    await page.close();
});

test("a message's place in a file of odd bytes shows that place", async () => {
    const { page, said } = await open(browser.context, fileUrl);
    // After a byte-order mark, which counts no column: é with a stray
    // continuation byte after it, a sequence cut short by a space, a
    // character of four bytes and an a, read as headings, then a tab at
    // column 16 (at 17, it would go on to 25): the x is column 22.
    const bytes = Buffer.from([
        ...Buffer.from('\ufeff10 1 3 R '),
        ...[0xc3, 0xa9, 0x80, 0xe2, 0x82, 0x20, 0xf0, 0x9f, 0x90, 0x9c],
        ...Buffer.from('a\t10 0 x\n'),
    ]);
    await page.fill('#stdin', '');
    const shown = await answered(page, () =>
        page.setInputFiles('#picker', [{ name: 'odd.txt', mimeType: 'text/plain', buffer: bytes }]));
    assert.match(shown.stderr, /\nants: odd\.txt:1:22: instance 13: 'x' where/);
    await page.click('#stderr a.place >> nth=1');
    assert.equal(await page.isVisible('#viewer'), true);
    assert.equal(await viewerSelection(page), 'x');
    assert.deepEqual(said, []);
    await page.close();
});

test('every control has a name a screen reader says, which holds the words it shows', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    await page.click('#stdout [role=option]');
    await page.waitForSelector('#stick text.ant');
    const unnamed = await page.evaluate(() =>
        [...document.querySelectorAll('button, input, select, textarea, a[href]')]
            .filter((e) => !e.closest('[hidden]') && !e.hidden)
            .filter((e) => {
                const labelled = (e.labels && [...e.labels].some((l) => l.textContent.trim() !== '')) ||
                    (e.getAttribute('aria-label') || '').trim() !== '' ||
                    (e.getAttribute('aria-labelledby') || '') !== '';
                const own = ['BUTTON', 'A'].includes(e.tagName) && e.textContent.trim() !== '';
                return !labelled && !own;
            })
            .map((e) => e.outerHTML.slice(0, 80)));
    assert.deepEqual(unnamed, []);
    // A person who sees a button's words says them to pick it by voice:
    // a name of its own must hold them.
    const mismatched = await page.evaluate(() =>
        [...document.querySelectorAll('button[aria-label], a[aria-label]')]
            .filter((e) => e.getClientRects().length > 0)
            .filter((e) => !e.getAttribute('aria-label').toLowerCase().includes(e.textContent.trim().toLowerCase()))
            .map((e) => `${e.textContent.trim()}: ${e.getAttribute('aria-label')}`));
    assert.deepEqual(mismatched, []);
    assert.deepEqual(said, []);
    await page.close();
});

test('works from the keyboard: an answer opens its walk, space plays and pauses, arrows step', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await page.focus('#stdout');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#stick text.ant');
    // The focus stays on the list, where the walk's keys work too.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'stdout');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.textContent('#clock'), '1 s');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await page.textContent('#clock'), '0.5 s');
    await page.keyboard.press(' ');
    assert.equal(await page.getAttribute('#play', 'aria-label'), 'Pause');
    await page.waitForFunction(() => document.getElementById('clock').textContent !== '0.5 s');
    await page.keyboard.press(' ');
    assert.equal(await page.getAttribute('#play', 'aria-label'), 'Play');
    const paused = await page.textContent('#clock');
    await page.waitForTimeout(300);
    assert.equal(await page.textContent('#clock'), paused);
    // The speed, from the keyboard too.
    await page.focus('#speed');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.inputValue('#speed'), '2');
    assert.deepEqual(said, []);
    await page.close();
});

test('plays a walk at once, unless the person asks for less motion', async () => {
    for (const reducedMotion of ['no-preference', 'reduce']) {
        const { page, said } = await open(browser.context, fileUrl, { reducedMotion });
        await page.click('#stdout [role=option]');
        await page.waitForSelector('#stick text.ant');
        await page.waitForTimeout(500);
        const time = Number(await page.inputValue('#time'));
        if (reducedMotion === 'reduce') assert.equal(time, 0);
        else assert.ok(time > 0, 'the walk did not play');
        assert.deepEqual(said, []);
        await page.close();
    }
});

test('says why an instance is not drawn, and draws a crowd or a long stick as a crowd', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    // In --draw's own words where it refuses an instance.
    const cases = ['10 2 3 R 3 L', '10 1 12 R', '10 2 1 x 5 L', '10 3 1 R 5 L', '10 1 3.5 R', '-4 1 0 R'].map((input) => [
        input,
        native(['--draw'], { input }).stdout.split('\n')[1].trim(),
    ]);
    for (const [input, why] of cases) {
        await answerText(page, input, false);
        // The first answer's walk shows by itself, refused or not, however
        // its words and the run's end come.
        await page.waitForSelector('#walk:not([hidden]):not(.old)');
        assert.equal(await page.textContent('#walk-why'), why, input);
        await page.click('#stdout [role=option]');
        await page.waitForSelector('#walk:not([hidden]):not(.old)');
        assert.equal(await page.textContent('#walk-why'), why, input);
        assert.equal(await page.isHidden('#walk-shown'), true);
    }
    // Each ant by its letter up to the bounds; past them, a crowd.
    const crowds = [
        [`1000 100 ${Array.from({ length: 100 }, (_, i) => `${10 * i} L`).join(' ')}`, false],
        [`1000 101 ${Array.from({ length: 101 }, (_, i) => `${i} R`).join(' ')}`, true],
        ['1000 1 3 R', false],
        ['1001 1 3 R', true],
    ];
    for (const [input, crowd] of crowds) {
        await answerText(page, input, false);
        await page.click('#stdout [role=option]');
        await page.waitForSelector('#walk:not([hidden]):not(.old)');
        assert.equal(await page.isHidden('#walk-why'), true, input);
        assert.equal(await page.evaluate(() => document.getElementById('walk').classList.contains('many')), crowd, input);
        assert.equal(await page.locator('#stick text.ant').count() > 0, !crowd, input);
    }
    assert.deepEqual(said, []);
    await page.close();
});

test('the end of a run is said in plain words, with the exact ones folded away; an empty box says what to do', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    assert.match(await page.getAttribute('#stdin', 'placeholder'), /^Type an instance here[^]*\n10 3\n1 R\n5 L\n9 L$/);
    const cases = [
        ['', /^Nothing to answer: the box is empty\. Type an instance in it .*, choose an example, or open a file\.$/],
        ['10 1 3 R\n10 2 1 L 9 L', /^Done: 2 answers\.$/],
        ['10 1 3 R\n10 1 x', /^Done: 2 answers and 1 line of messages\.$/],
        ['10 1 3 R\n10 1 2147483648 R', /^Stopped with an error: 1 answer and 1 line of messages; the messages say where and why\.$/],
    ];
    for (const [input, words] of cases) {
        const shown = await answerText(page, input, false);
        const expected = native([], { input });
        assert.deepEqual(shown, expected, input);
        const [plain, exact] = await page.evaluate(() => ['status', 'exit'].map((id) => document.getElementById(id).textContent));
        assert.match(plain, words, input);
        assert.equal(exact, `ants exited with status ${expected.status}`, input);
    }
    assert.deepEqual(said, []);
    await page.close();
});

test('files dropped on the text area are batches of their own, after standard input', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    const files = [
        { name: 'first.txt', text: '10 1 3 R\n' },
        { name: 'second.txt', text: '10 2 1 L 9 x\n10 1\n  12 L\n' },
    ];
    await page.fill('#stdin', '10 1 4 L');
    await setStrict(page, true);
    await page.evaluate(() => {
        document.getElementById('status').textContent = '';
    });
    // A drop as the browser gives it: the files in a DataTransfer.
    await page.evaluate((given) => {
        const carried = new DataTransfer();
        for (const f of given) carried.items.add(new File([f.text], f.name, { type: 'text/plain' }));
        const target = document.getElementById('stdin');
        target.dispatchEvent(new DragEvent('dragover', { dataTransfer: carried, bubbles: true, cancelable: true }));
        target.dispatchEvent(new DragEvent('drop', { dataTransfer: carried, bubbles: true, cancelable: true }));
    }, files);
    const shown = await ended(page);
    const folder = mkdtempSync(join(tmpdir(), 'ants-web-'));
    for (const f of files) writeFileSync(join(folder, f.name), f.text);
    const expected = native(['--strict', '-', 'first.txt', 'second.txt'], { input: '10 1 4 L', cwd: folder });
    rmSync(folder, { recursive: true, force: true });
    assert.deepEqual(shown, expected);
    assert.equal(await page.textContent('#command'), '$ ants --strict - first.txt second.txt');
    // A message about a file shows the file around its place.
    await page.click('#stderr a.place');
    assert.equal(await page.isVisible('#viewer'), true);
    assert.equal(await viewerSelection(page), 'x');
    assert.deepEqual(said, []);
    await page.close();
});

// The program in the page is the native one built where std::size_t has 32
// bits: given --draw, as a shell would give it, a stick longer than 32 bits
// of columns is refused in the same words, not drawn into a vector too long.
test("the page's program draws as the native program does, on sticks whose pictures pass 32 bits", async () => {
    const { page, said } = await open(browser.context, fileUrl);
    const input = '2147483647 1 0 R\n1073741824 2 0 R 5 L\n10 1 3 R\n';
    const shown = await page.evaluate(
        (text) =>
            new Promise((resolve) => {
                const worker = new Worker(workerUrl);
                const decoder = new TextDecoder();
                const streams = { stdout: '', stderr: '' };
                worker.onmessage = ({ data }) => {
                    if (data.kind === 'output') streams[data.stream] += decoder.decode(data.bytes, { stream: true });
                    if (data.kind === 'done') streams.status = data.status;
                    if (data.kind === 'finished') {
                        worker.terminate();
                        resolve(streams);
                    }
                };
                const bytes = new TextEncoder().encode(text);
                worker.postMessage({ kind: 'run', id: 0, options: ['--draw'], batches: [{ name: null, bytes }] });
            }),
        input,
    );
    const expected = native(['--draw'], { input });
    assert.equal(shown.stdout, expected.stdout);
    assert.equal(shown.stderr, expected.stderr);
    assert.equal(shown.status, expected.status);
    assert.match(shown.stdout, /not drawn: the picture needs 4294967308 columns, and there are 160/);
    assert.deepEqual(said, []);
    await page.close();
});
