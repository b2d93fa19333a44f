// The walk of an instance, chosen by its answer: at every half second the
// stick shows each ant where --draw's row has it, the space-time picture's
// world lines pass through the same places, the ants the answer names are
// marked, and the legend says what --draw's says.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileUrl, native } from './common.mjs';
import { answerText, launch, open } from './browser.mjs';

// Three walks that README and the manual page draw, and one whose falls
// come a second apart, so that only the last is marked.
const golden = ['10 3 1 R 5 L 9 L', '13 4 2 R 6 L 7 L 11 R', '10 2 0 R 10 L', '5 2 1 L 3 R'];

// --draw's picture of an instance: its rows without the guides, and its legend.
function drawn(input) {
    const lines = native(['--draw'], { input }).stdout.split('\n');
    const rows = lines.filter((l) => /^ *(\d+|\.5) \|.*\|$/.test(l)).map((l) => l.replace(/^[^|]*\|(.*)\|$/, '$1'));
    const legend = lines.filter((l) => /^  \S+ (\d+: )?started at /.test(l)).map((l) => l.trim());
    const answer = lines.find((l) => l.startsWith('The last ant'));
    return { rows: rows.map((r) => r.replace(/:/g, ' ')), legend, answer };
}

// The stick as the page shows it now, as a row of --draw: each ant's letter
// in the column of its place, found from where the scale puts 0 and the
// length; * where two stand on one point.
async function stickRow(page, l) {
    const ants = await page.evaluate(() => {
        const axis = document.querySelector('#stick line.axis');
        const from = Number(axis.getAttribute('x1'));
        const to = Number(axis.getAttribute('x2'));
        return [...document.querySelectorAll('#stick text.ant')].map((t) => ({
            at: (Number(t.getAttribute('x')) - from) / (to - from),
            letter: t.textContent,
        }));
    });
    const row = Array(2 * l + 1).fill(' ');
    for (const { at, letter } of ants) {
        const column = at * 2 * l;
        assert.ok(Math.abs(column - Math.round(column)) < 1e-6, `${letter} stands between two half units`);
        const c = Math.round(column);
        row[c] = row[c] === ' ' ? letter : '*';
    }
    return row.join('');
}

// The world lines: for each ant by place, the column of each of its points,
// a point a row; and which are marked as the last.
async function worldLines(page, l) {
    return page.evaluate((length) => {
        const frame = document.querySelector('#spacetime rect.axis');
        const from = Number(frame.getAttribute('x'));
        const width = Number(frame.getAttribute('width'));
        return [...document.querySelectorAll('#spacetime polyline.world')].map((line) => ({
            columns: line
                .getAttribute('points')
                .split(' ')
                .map((p) => ((Number(p.split(',')[0]) - from) / width) * 2 * length),
            last: line.classList.contains('last'),
        }));
    }, l);
}

let browser;
before(async () => {
    browser = await launch();
});
after(() => browser.close());

for (const input of golden) {
    test(`walks ${input} as --draw does, half a second at a time`, async () => {
        // With reduced motion the walk waits at 0 s, to be stepped.
        const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
        const l = Number(input.split(' ')[0]);
        const expected = drawn(input);
        const shown = await answerText(page, input, false);
        assert.equal(shown.stdout, expected.answer + '\n');
        await page.click('#stdout [role=option]');
        await page.waitForSelector('#stick text.ant');
        assert.equal(await page.inputValue('#time'), '0');

        const lines = await worldLines(page, l);
        for (let t = 0; t < expected.rows.length; ++t) {
            assert.equal(await page.textContent('#clock'), `${t / 2} s`);
            const row = await stickRow(page, l);
            assert.equal(row, expected.rows[t], `the stick at ${t / 2} s`);
            // Each world line's point of this row is where the stick has its ant.
            for (const [place, line] of lines.entries()) {
                if (t >= line.columns.length) continue;
                const c = Math.round(line.columns[t]);
                assert.ok(Math.abs(line.columns[t] - c) < 1e-6);
                const letter = row[c];
                const own = [String.fromCharCode(65 + place), String.fromCharCode(97 + place), '*'];
                assert.ok(own.includes(letter), `ant ${place + 1}'s line at ${t / 2} s is at column ${c}: '${letter}'`);
            }
            await page.keyboard.press('ArrowRight');
        }
        // Past the last row, a step stays on it.
        assert.equal(await page.textContent('#clock'), `${(expected.rows.length - 1) / 2} s`);

        // A line ends in the last row its ant stands on the stick.
        for (const [place, line] of lines.entries()) {
            const seen = expected.rows.findLastIndex((r, t) => t < line.columns.length && r.trim() !== '');
            assert.ok(line.columns.length - 1 <= seen, `ant ${place + 1}'s line goes on past its fall`);
        }
        // The ants the answer names, and only those, are marked: by where
        // their lines begin, which is where they started.
        const starts = lines.filter((l) => l.last).map((line) => Math.round(line.columns[0]) / 2);
        const named = /started at (\d+)(?: and (\d+))?/.exec(expected.answer).slice(1).filter(Boolean).map(Number);
        assert.deepEqual(starts, named);
        assert.equal(await page.locator('#spacetime circle.answer').count(), named.length);

        const legend = (await page.locator('#legend li').allTextContents()).map((l) => l.trim());
        assert.deepEqual(legend, expected.legend);
        assert.deepEqual(said, []);
        await page.close();
    });
}
