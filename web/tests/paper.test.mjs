// A batch kept and sent: on paper, as a saved picture and a saved page, in
// a link and across a reload.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { fileUrl, native, testSeed } from './common.mjs';
import { random } from './inputs.mjs';
import { answerText, ended, launch, open, printed, setStrict, walkOf } from './browser.mjs';

const seed = testSeed(20261216, 'the printed batch');

let browser;
before(async () => {
    browser = await launch();
});
after(() => browser.close());

test('printed, the page shows the input, the answers and both pictures on one A4 page, without buttons', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await walkOf(page, '13 4 2 R 6 L 7 L 11 R');
    await page.emulateMedia({ media: 'print' });
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    const shown = await page.evaluate(() => ({
        buttons: [...document.querySelectorAll('button')].filter((b) => b.getClientRects().length > 0).length,
        input: document.getElementById('printed-input').innerText,
        answers: document.getElementById('printed-answers').innerText,
        pictures: ['stick', 'spacetime'].map((id) => document.getElementById(id).getClientRects().length),
    }));
    assert.equal(shown.buttons, 0);
    assert.equal(shown.input, '13 4 2 R 6 L 7 L 11 R');
    assert.equal(shown.answers.trim(), native([], { input: '13 4 2 R 6 L 7 L 11 R' }).stdout.trim());
    assert.deepEqual(shown.pictures, [1, 1]);
    const pdf = await page.pdf({ format: 'A4' });
    const pages = (pdf.toString('latin1').match(/\/Type\s*\/Page[^s]/g) || []).length;
    assert.equal(pages, 1);
    await page.emulateMedia({ media: 'screen' });
    assert.deepEqual(said, []);
    await page.close();
});

test('printed while the class guesses, the paper hides what the screen hides', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    const input = '13 4 2 R 6 L 7 L 11 R\n10 3 1 R 5 L 9 L\n';
    const answers = native([], { input }).stdout.trim().split('\n');
    await answerText(page, input, false);
    await page.check('#guess');
    // The second guessed and shown; the first still to guess.
    await page.click('#stdout [role=option] >> nth=1');
    await page.waitForFunction(() => document.getElementById('walk-heading').textContent.startsWith('Instance 2:'));
    await page.fill('#guess-time', '9');
    await page.click('#reveal');
    await page.click('#stdout [role=option] >> nth=0');
    await page.waitForSelector('#walk:not(.old) #guess-form:not([hidden])');
    const [sheet] = await printed(page);
    const text = sheet.join('\n');
    assert.ok(sheet.includes('Answer 1: hidden until the class has guessed'), text);
    assert.ok(!text.includes(answers[0]), `the answer guessed is printed:\n${text}`);
    assert.ok(sheet.includes(answers[1]), text);
    assert.doesNotMatch(text, /longest straight walk|\d s\b/, 'the fact or the whole walk printed');
    assert.deepEqual(said, []);
    await page.close();
});

test('a printed batch of 40 instances runs on over pages, headings kept with what they head and the input whole; the time shown is not printed', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    const next = random(seed);
    const instances = Array.from({ length: 40 }, () => {
        const l = 5 + Math.floor(next() * 20);
        const ants = [...new Set(Array.from({ length: 3 }, () => Math.floor(next() * (l + 1))))];
        return [`${l} ${ants.length}`, ...ants.map((p) => `${p} ${next() < 0.5 ? 'L' : 'R'}`)];
    });
    // Where a page breaks depends on the fonts: a last instance of more and
    // more ants moves the headings after it down, two lines at a time, over
    // a page's height, so that some batch brings each heading to the foot
    // of a page.
    for (let more = 1; more <= 70; more += 2) {
        const last = [`100 ${more}`, ...Array.from({ length: more }, (_, i) => `${2 * i} L`)];
        const input = [...instances, last].flat().join('\n') + '\n';
        await answerText(page, input, false);
        await page.waitForSelector('#walk:not(.old) #stick text.ant');
        const pages = await printed(page);
        assert.ok(pages.length > 1, `${pages.length} page`);
        for (const sheet of pages)
            assert.ok(!/^(Instances|Answers|Instance \d+: .*)$/.test(sheet[sheet.length - 1]),
                `${more} ants last: a page ends on ${sheet[sheet.length - 1]}`);
        // Every line of the input and of the output is printed, in order.
        const lines = pages.flat();
        let at = lines.indexOf('Instances');
        for (const line of [...input.trim().split('\n'), ...native([], { input }).stdout.trim().split('\n')]) {
            at = lines.indexOf(line, at + 1);
            assert.ok(at >= 0, `${more} ants last: ${line} is not printed where it should be`);
        }
    }
    // The line of the time shown is the screen's, not the paper's.
    await page.emulateMedia({ media: 'print' });
    assert.equal(await page.evaluate(() => document.querySelector('#spacetime .now').getClientRects().length), 0);
    await page.emulateMedia({ media: 'screen' });
    // An input longer than paper takes is said to be cut.
    await page.evaluate(() => {
        const box = document.getElementById('stdin');
        box.value = '10 1 3 R\n'.repeat(2500);
        window.dispatchEvent(new Event('beforeprint'));
    });
    assert.match(await page.textContent('#printed-input'), /\n\[cut here: 500 more lines not printed, of 2,500\]$/);
    assert.deepEqual(said, []);
    await page.close();
});

async function downloaded(page, button) {
    const [file] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
    return { name: file.suggestedFilename(), text: readFileSync(await file.path(), 'utf8') };
}

test('the picture saves as SVG with its colours, and the page saves with the batch, which it opens with', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    const batch = '10 2 1 R 5 L\n7 1 3 L & <more>';
    await walkOf(page, batch);
    await page.keyboard.press('ArrowRight');
    const picture = await downloaded(page, '#save-picture');
    assert.match(picture.name, /\.svg$/);
    // The time shown is not part of the picture: no line reaches out of
    // the frame, as its line does.
    const frameX = Number(/<rect [^>]*x="([\d.]+)"[^>]*stroke/.exec(picture.text)?.[1]);
    const outward = [...picture.text.matchAll(/<line [^>]*x1="([\d.-]+)"/g)].filter((m) => Number(m[1]) < frameX - 1);
    assert.ok(frameX > 0 && outward.length === 0, `a line from ${outward.map((m) => m[1])} left of the frame at ${frameX}`);
    assert.match(picture.text, /^<\?xml[^]*<svg [^>]*xmlns="http:\/\/www\.w3\.org\/2000\/svg"/);
    assert.equal((picture.text.match(/<polyline /g) || []).length, 2);
    assert.doesNotMatch(picture.text, /var\(|class="/);
    await setStrict(page, true);
    const saved = await downloaded(page, '#save-page');
    const folder = mkdtempSync(join(tmpdir(), 'ants-web-'));
    writeFileSync(join(folder, saved.name), saved.text);
    const copy = await open(browser.context, pathToFileURL(join(folder, saved.name)).href);
    assert.equal(await copy.page.inputValue('#stdin'), batch);
    assert.equal(await copy.page.isChecked('#strict'), true);
    assert.deepEqual(await ended(copy.page), native(['--strict'], { input: batch }));
    assert.deepEqual([...said, ...copy.said], []);
    await copy.page.close();
    rmSync(folder, { recursive: true, force: true });
    await page.close();
});

test('the link says it opens on this computer alone, and when it is too long to open; a reload keeps what was typed', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    assert.match(await page.textContent('#link-note'), /this computer alone/);
    assert.doesNotMatch(await page.textContent('#link-note'), /past 2 MB/);
    // Pasted, as megabytes come: the page holds them beside the box.
    const paste = (line, times) => page.evaluate(([text, count]) => {
        const box = document.getElementById('stdin');
        box.focus();
        box.select();
        const data = new DataTransfer();
        data.setData('text/plain', text.repeat(count));
        box.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true }));
    }, [line, times]);
    await paste('10 1 3 R\n', 250000);
    assert.match(await page.textContent('#link-note'), /past 2 MB/);
    // Just under the bound in characters, but over it encoded: a space is %20.
    await page.click('#held-clear');
    await paste('10 1 3 R ', 200000);
    assert.match(await page.textContent('#link-note'), /past 2 MB/);
    assert.equal(await page.getAttribute('#link', 'href'), '#');
    await page.click('#held-clear');
    await page.fill('#stdin', '12 1 5 L');
    await setStrict(page, true);
    await page.waitForTimeout(400);
    await page.reload();
    await ended(page);
    assert.equal(await page.inputValue('#stdin'), '12 1 5 L');
    assert.equal(await page.isChecked('#strict'), true);
    assert.deepEqual(said, []);
    await page.close();
});
