// A worksheet for a class: random instances of the size asked for, in
// words true of every one of them, drawn for the pupils; the key kept from
// them on the screen and on paper, printed as a job of its own; and the
// same instances as a round for the pupils' own phones.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileUrl, native } from './common.mjs';
import { ended, launch, open, printed } from './browser.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(() => browser.close());

test('a worksheet: random instances of the size asked for, drawn for the pupils, and the key apart, in two print jobs', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    const [n, l, count] = [5, 12, 40];
    await page.fill('#random-ants', String(n));
    await page.fill('#random-length', String(l));
    await page.fill('#sheet-count', String(count));
    await page.evaluate(() => (document.getElementById('status').textContent = ''));
    await page.click('#worksheet');
    // The teacher's next move is to print it: the focus is there.
    assert.equal(await page.evaluate(() => document.activeElement.id), 'sheet-print');
    await ended(page);
    await page.waitForFunction((c) => document.querySelectorAll('#sheet-answers li').length === c, count);
    const text = await page.inputValue('#stdin');
    const lines = text.trim().split('\n');
    assert.equal(lines.length, count * (n + 1));
    const answers = native([], { input: text }).stdout.trim().split('\n');
    const sheet = await page.evaluate(() => ({
        pupils: [...document.querySelectorAll('#sheet-instances li')].map((li) => ({
            words: li.querySelector('.sheet-words').textContent,
            letters: li.querySelectorAll('text.ant').length,
        })),
        key: [...document.querySelectorAll('#sheet-answers li')].map((li) => [...li.querySelectorAll('p')].map((p) => p.textContent)),
    }));
    for (let k = 0; k < count; ++k) {
        // The pupils' instance is the one in the box, drawn and in words.
        const entries = lines.slice(k * (n + 1) + 1, (k + 1) * (n + 1)).map((e) => e.split(' '));
        assert.equal(lines[k * (n + 1)], `${l} ${n}`);
        assert.equal(new Set(entries.map(([pos]) => pos)).size, n);
        assert.equal(sheet.pupils[k].letters, n);
        assert.equal(sheet.pupils[k].words, `A stick of length ${l} with ${n} ants: ` +
            entries.map(([pos, h], i) => `${String.fromCharCode((h === 'R' ? 65 : 97) + i)} at ${pos} facing ${h === 'R' ? 'right' : 'left'}`)
                .join(', ') + '.');
        // The key: the program's answer, and the fact that names its ants.
        const [answer, fact] = sheet.key[k];
        assert.equal(answer, answers[k]);
        for (const s of /started at (\d+)(?: and (\d+))?/.exec(answer).slice(1).filter(Boolean))
            assert.match(fact, new RegExp(`which started at ${s}\\b`), `${k + 1}: ${fact}`);
    }
    // Words true of every instance: an ant at an end facing inward walks
    // on, and two may fall last at once.
    assert.match(await page.textContent('#sheet-pupils p'),
        /an ant falls when it walks off the end\s+it faces\. For each stick: which ant falls last, or which two fall last at once/);
    // The key is kept from the pupils: hidden on the screen until asked for.
    assert.equal(await page.isHidden('#sheet-key'), true);
    // On paper, as the page prints by itself: the pupils' part alone, with
    // no answer on it, and nothing else of the page.
    const pupils = (pages) => {
        for (const sheet of pages) {
            assert.ok(sheet.every((line) => !/last ant will fall|started at|^Key$|longest/.test(line)), sheet.join('\n'));
            assert.ok(sheet.every((line) => !/^(Instances|Answers|Instance \d)/.test(line)), sheet.join('\n'));
        }
        assert.equal(pages.flat().filter((line) => line.startsWith('The last ant, or the last two:')).length, count);
    };
    pupils(await printed(page));
    // The two jobs: the print dialog, which a test cannot answer, does
    // nothing here, and the job's part is what prints.
    await page.evaluate(() => (window.print = () => {}));
    await page.click('#sheet-print');
    pupils(await printed(page));
    await page.click('#sheet-print-key');
    const key = await printed(page);
    assert.equal(key[0][0], 'Key', key[0].join('\n'));
    assert.equal((key.flat().join('\n').match(/^\d+\. The last ant will fall/gm) || []).length, count);
    assert.ok(key.flat().every((line) => !/^(Ants on a stick|The last ant, or the last two)/.test(line)), 'the pupils\' part printed with the key');
    // Shown on the screen, the key prints after the pupils' part, from a
    // page of its own; Guess first hides it again.
    await page.click('#sheet-show-key');
    assert.equal(await page.isVisible('#sheet-key'), true);
    assert.equal(await page.getAttribute('#sheet-show-key', 'aria-expanded'), 'true');
    const both = await printed(page);
    const keyAt = both.findIndex((sheet) => sheet[0] === 'Key');
    assert.ok(keyAt > 0, `the key begins no page: ${both.map((p) => p[0]).join(' | ')}`);
    pupils(both.slice(0, keyAt));
    await page.check('#guess');
    assert.equal(await page.isHidden('#sheet-key'), true);
    assert.deepEqual(said, []);
    await page.close();
});
