// The walk told in words: where the ants start, each meeting and turn, each
// fall and the last, at their times, as --draw's picture and legend have
// them; listed beside the pictures where asked, and said to a screen reader
// as the walk plays past them, the clock only when it pauses or steps.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileUrl, native } from './common.mjs';
import { launch, open, walkOf } from './browser.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(() => browser.close());

// Meetings at whole and half points, two falls at once, falls at 0 s, the
// last ant alone.
const walks = ['10 3 1 R 5 L 9 L', '13 4 2 R 6 L 7 L 11 R', '7 3 1 R 2 L 4 L', '10 2 0 L 10 R', '5 2 1 L 3 R'];

// What happens in a walk, from --draw: the start and each fall from its
// legend, each meeting from a * in its rows, named by the places in line of
// the two ants there: as many ants stand left of it as its row shows.
function toldByDraw(input) {
    const lines = native(['--draw'], { input }).stdout.split('\n');
    const rows = lines.filter((l) => /^ *(\d+|\.5) \|.*\|$/.test(l)).map((l) => l.replace(/^[^|]*\|(.*)\|$/, '$1'));
    const legend = lines.map((l) => /^  (\S) started at (\d+) facing (\w+), fell off the (\w+) end after ([\d.]+) s(  <- last)?$/.exec(l))
        .filter(Boolean).map(([, name, pos, facing, end, time, last]) => ({ name, pos, facing, end, time: Number(time), last: !!last }));
    const events = [{ time: 0, what: legend.map((a) => `${a.name} starts at ${a.pos} facing ${a.facing}`).join(', ') }];
    const at = new Map();
    const add = (time, kind, words) => {
        if (!at.has(time)) at.set(time, { meet: [], fall: [], last: 0 });
        at.get(time)[kind].push(words);
    };
    rows.forEach((row, t) => {
        let left = 0;
        for (let c = 0; c < row.length; ++c) {
            if (row[c] === '*') add(t / 2, 'meet', `${String.fromCharCode(65 + left)} and ${String.fromCharCode(98 + left)} ` +
                `meet at ${c / 2} and turn round`);
            left += row[c] === '*' ? 2 : /[A-Za-z]/.test(row[c]) ? 1 : 0;
        }
    });
    for (const a of legend) {
        const name = a.end === 'left' ? a.name.toLowerCase() : a.name.toUpperCase();
        add(a.time, 'fall', `${name} falls off the ${a.end} end`);
        if (a.last) ++at.get(a.time).last;
    }
    for (const [time, { meet, fall, last }] of [...at].sort((x, y) => x[0] - y[0])) {
        const falls = fall.join(' and ') + (last === 0 ? '' : last === 1 ? ': the last ant' : ': the last two, at once');
        events.push({ time, what: [...meet, ...(fall.length > 0 ? [falls] : [])].join('; ') });
    }
    return events.map((e) => `${e.time} s: ${e.what}`);
}

test('told in words beside the pictures: the start, each meeting, each fall and the last, as --draw has them, up to the time shown', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    for (const input of walks) {
        const expected = toldByDraw(input);
        await walkOf(page, input);
        await page.check('#tell');
        const told = () => page.$$eval('#told li', (items) => items.map((li) => li.textContent));
        // At the start, what stands at 0 s; at the end, all of it.
        assert.deepEqual(await told(), expected.filter((e) => e.startsWith('0 s: ')), input);
        await page.evaluate(() => {
            const slider = document.getElementById('time');
            slider.value = slider.max;
            slider.dispatchEvent(new Event('input'));
        });
        assert.deepEqual(await told(), expected, input);
        assert.equal(await page.isVisible('#told-box'), true);
        await page.uncheck('#tell');
        assert.equal(await page.isHidden('#told-box'), true);
    }
    assert.deepEqual(said, []);
    await page.close();
});

test('said as the walk plays: each thing as it happens, once, and the clock only when the walk pauses or steps', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    const input = '13 4 2 R 6 L 7 L 11 R';
    await walkOf(page, input);
    await page.selectOption('#speed', '4');
    await page.evaluate(() => {
        window.heard = [];
        new MutationObserver(() => window.heard.push(document.getElementById('said').textContent))
            .observe(document.getElementById('said'), { childList: true, characterData: true, subtree: true });
    });
    await page.click('#play');
    await page.waitForFunction(() => document.getElementById('play').getAttribute('aria-label') === 'Play', null, { timeout: 20000 });
    const heard = await page.evaluate(() => window.heard);
    assert.deepEqual(heard, toldByDraw(input).filter((e) => !e.startsWith('0 s: ')));
    // Paused, the clock, and the stick in words; stepped onto a meeting,
    // the clock and what happens then.
    await page.evaluate(() => {
        const slider = document.getElementById('time');
        slider.value = '1.5';
        slider.dispatchEvent(new Event('input'));
    });
    assert.equal(await page.textContent('#said'), '1.5 s');
    assert.equal(await page.getAttribute('#stick', 'aria-label'),
        'The stick of length 13 at 1.5 s: A at 3.5 facing right, b at 4.5 facing left, c at 5.5 facing left, D at 12.5 facing right');
    await page.click('#forward');
    assert.equal(await page.textContent('#said'), '2 s: A and b meet at 4 and turn round; D falls off the right end');
    assert.deepEqual(said, []);
    await page.close();
});
