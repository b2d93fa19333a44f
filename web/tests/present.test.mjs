// The page stays true to its input and answers a class's hands: answers for
// an input changed since say so, places scroll into view, no click order
// raises an exception, and the walk's keys work wherever typing does not go.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileUrl, testSeed } from './common.mjs';
import { random } from './inputs.mjs';
import { answered, answerText, launch, open, setStrict, walkOf } from './browser.mjs';

const seed = testSeed(20261216, 'the order of clicks');

let browser;
before(async () => {
    browser = await launch();
});
after(() => browser.close());

// The heading of the walk shown, once it is the walk of the run shown.
async function walkShown(page) {
    await page.waitForSelector('#walk:not([hidden]):not(.old)');
    return page.textContent('#walk-heading');
}

test('answers for an input changed since say so, and a new run clears the old walk and file', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await answerText(page, '10 1 3 R\n10 2 1 R 2 L', false);
    await page.click('#stdout [role=option] >> nth=1');
    await page.waitForFunction(() => document.getElementById('walk-heading').textContent.startsWith('Instance 2:'));
    assert.equal(await page.isHidden('#stale'), true);
    for (const change of [() => page.type('#stdin', ' 10 1 4 L'), () => setStrict(page, true)]) {
        await change();
        assert.equal(await page.isVisible('#stale'), true);
        await answered(page, () => page.click('#again'));
        assert.equal(await page.isHidden('#stale'), true);
        // The new run shows its own first walk, not the one chosen before.
        assert.match(await walkShown(page), /^Instance 1:/, 'the walk of the last run is still shown');
    }
    // A run with no answer shows no walk.
    await answerText(page, '', false);
    assert.equal(await page.isHidden('#walk'), true);
    // A file's message shows the file; the next run hides it (where no
    // walk of its own shows the file again).
    await page.fill('#stdin', '');
    await setStrict(page, true);
    await answered(page, () => page.setInputFiles('#picker', [{ name: 'f.txt', mimeType: 'text/plain', buffer: Buffer.from('10 1 x') }]));
    await page.click('#stderr a.place');
    assert.equal(await page.isVisible('#viewer'), true);
    await answered(page, () => page.click('#answer'));
    assert.equal(await page.isHidden('#viewer'), true);
    assert.deepEqual(said, []);
    await page.close();
});

// Whether a text box shows the line of its selection's start.
function selectionShown(page, id) {
    return page.evaluate((box) => {
        const b = document.getElementById(box);
        const style = getComputedStyle(b);
        const line = b.value.slice(0, b.selectionStart).split('\n').length - 1;
        const y = parseFloat(style.paddingTop) + line * parseFloat(style.lineHeight);
        return { text: b.value.slice(b.selectionStart, b.selectionEnd), shown: y >= b.scrollTop && y <= b.scrollTop + b.clientHeight };
    }, id);
}

test('a place link selects its spot and scrolls it into view, in the text area and in a large file', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    const lines = Array.from({ length: 200 }, () => '10 1 3 R');
    lines[29] = '10 1 3 x';
    await answerText(page, lines.join('\n'), true);
    await page.click('#stderr a.place');
    assert.deepEqual(await selectionShown(page, 'stdin'), { text: 'x', shown: true });
    const large = Array.from({ length: 50000 }, () => '10 1 3 R');
    large[42999] = '10 1 3 q';
    const folder = mkdtempSync(join(tmpdir(), 'ants-web-'));
    writeFileSync(join(folder, 'large.txt'), large.join('\n'));
    await page.fill('#stdin', '');
    const shown = await answered(page, () => page.setInputFiles('#picker', join(folder, 'large.txt')));
    rmSync(folder, { recursive: true, force: true });
    assert.match(shown.stderr, /^ants: large\.txt:43000:8: /);
    await page.click('#stderr a.place');
    assert.deepEqual(await selectionShown(page, 'viewer-text'), { text: 'q', shown: true });
    assert.deepEqual(said, []);
    await page.close();
});

test('no order of clicks, however fast, raises an exception', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    await answerText(page, '10 3 1 R 5 L 9 L\n13 4 2 R 6 L 7 L 11 R\n10 2 0 L 10 R\n7 2 1 x 3 L', false);
    const answer = (k) => `#stdout [role=option] >> nth=${k}`;
    const steps = [answer(0), answer(1), answer(2), answer(3), '#play', '#restart', '#through', '#tell', '#forward', '#back',
        '#answer', '#fullscreen', '#again', '#stop', '#edit', '#guess', '#hold'];
    // Answers switched while a walk plays, to one drawn and to one refused;
    // then clicks in an order drawn from the seed, as fast as they come: a
    // control that cannot take a click at once (one faded while a run goes)
    // is passed over after a moment, as a hand would pass it over.
    const next = random(seed);
    const order = [answer(0), answer(1), answer(3), answer(2), answer(3),
        ...Array.from({ length: 60 }, () => steps[Math.floor(next() * steps.length)])];
    for (const step of order) {
        if (await page.isVisible(step)) await page.click(step, { noWaitAfter: true, timeout: 300 }).catch(() => {});
    }
    await page.waitForTimeout(500);
    assert.deepEqual(said, [], `clicks of seed ${seed}`);
    await page.close();
});

test('Space, the arrows and Home work the walk wherever typing does not go; on a button Space plays, not presses', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await walkOf(page, '10 1 3 R');
    const cases = [
        { focus: '#forward', key: 'Space', clock: '0 s', playing: true },
        { focus: '#back', key: 'Home', clock: '0 s', playing: false, from: '2' },
        { focus: '#stdin', key: 'Home', clock: '2 s', playing: false, from: '2' },
        // A check box reached from the keyboard takes its Space.
        { focus: '#through', key: 'Space', clock: '0 s', playing: false },
        { focus: '#back', key: 'ArrowRight', clock: '0.5 s', playing: false },
        { focus: '#link', key: 'ArrowRight', clock: '0.5 s', playing: false },
        { focus: '#stdout', key: 'ArrowRight', clock: '0.5 s', playing: false },
        { focus: '#stdin', key: 'ArrowRight', clock: '0 s', playing: false },
        { focus: '#stdin', key: 'Space', clock: '0 s', playing: false },
    ];
    for (const c of cases) {
        await page.evaluate((from) => {
            document.getElementById('time').value = from;
            document.getElementById('time').dispatchEvent(new Event('input'));
        }, c.from ?? '0');
        await page.focus(c.focus);
        await page.keyboard.press(c.key);
        const playing = (await page.getAttribute('#play', 'aria-label')) === 'Pause';
        if (playing) await page.click('#play');
        else assert.equal(await page.textContent('#clock'), c.clock, `${c.key} on ${c.focus}`);
        assert.equal(playing, c.playing, `${c.key} on ${c.focus}`);
    }
    assert.equal(await page.isChecked('#through'), true, 'Space on the focused check box did not tick it');
    assert.deepEqual(said, []);
    await page.close();
});

test('what the mouse sets among the walk\'s controls gives the keys back to the walk', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await walkOf(page, '10 1 3 R');
    // Ticked with the mouse, then Space: the walk plays, and the box stays ticked.
    await page.click('#through');
    await page.keyboard.press('Space');
    assert.equal(await page.getAttribute('#play', 'aria-label'), 'Pause');
    assert.equal(await page.isChecked('#through'), true);
    await page.keyboard.press('Space');
    assert.equal(await page.getAttribute('#play', 'aria-label'), 'Play');
    // The speed chosen with the mouse, then the arrows: they step the walk,
    // and the speed stays as chosen.
    await page.evaluate(() => {
        document.getElementById('time').value = '0';
        document.getElementById('time').dispatchEvent(new Event('input'));
    });
    await page.click('#speed');
    await page.selectOption('#speed', '2');
    await page.keyboard.press('Escape');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.textContent('#clock'), '0.5 s');
    assert.equal(await page.inputValue('#speed'), '2');
    assert.deepEqual(said, []);
    await page.close();
});
