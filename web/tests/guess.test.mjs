// Guessing first: the answers, the walk and the reason wait for the class's
// guess, of one ant or of two that fall at once, which then stands beside
// the answer with what was right of it; the focus goes where the guess is
// given.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileUrl, native } from './common.mjs';
import { answerText, launch, open, walkOf } from './browser.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(() => browser.close());

// The program's answer to one instance: its time and the starts it names.
function nativeAnswer(input) {
    const [, time, ...starts] = /in (\d+) seconds - started at (\d+)(?: and (\d+))?\./.exec(native([], { input }).stdout);
    return { time: Number(time), starts: starts.filter(Boolean).map(Number) };
}

test('guess first: the answers, the walk and the fact wait for a guess, which then stands beside the answer', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    // Two walks drawn ant by ant, and a crowd, guessed by where the ant started.
    const crowd = `1000 101 ${Array.from({ length: 101 }, (_, i) => `${7 * i} ${i % 3 ? 'L' : 'R'}`).join(' ')}`;
    const instances = ['10 3 1 R 5 L 9 L', '7 3 1 R 2 L 4 L', crowd];
    const input = instances.join('\n');
    await page.check('#guess');
    await answerText(page, input, false);
    // Each guess: the instance's answer, the ant guessed by its place in
    // line, the seconds guessed, and what the page must say of it.
    const guesses = [
        { k: 0, place: 2, time: 9, verdict: 'One of the two: both fall last, at once, and the right time.' },
        { k: 1, place: 0, time: 2, verdict: null },
        { k: 2, place: 34, time: 700, verdict: null },
    ];
    for (const guess of guesses) {
        const answer = nativeAnswer(instances[guess.k]);
        await page.click(`#stdout [role=option] >> nth=${guess.k}`);
        await page.waitForSelector('#walk:not(.old) #guess-form:not([hidden])');
        await page.waitForFunction((k) => document.getElementById('walk-heading').textContent.startsWith(`Instance ${k + 1}:`), guess.k);
        // Nothing that tells: the answer's line, the walk's picture and
        // controls, the fact; the stick shows the ants where they start,
        // and the walk's keys do nothing.
        const hiding = await page.evaluate(() => ({
            line: document.querySelector('#stdout [aria-selected=true]').textContent,
            shown: ['#spacetime', '#fact', '#walk-controls', '#guessed', '#stick .last-mark', '#legend .fell']
                .filter((s) => [...document.querySelectorAll(s)].some((e) => e.getClientRects().length > 0)),
            told: document.getElementById('stick').getAttribute('aria-label'),
            legend: document.getElementById('legend').getClientRects().length > 0 ? document.getElementById('legend').innerText : '',
            ants: document.querySelectorAll('#stick text.ant').length,
            bars: document.querySelectorAll('#stick rect.bar').length,
        }));
        assert.equal(hiding.line, `Answer ${guess.k + 1}: hidden until the class has guessed\n`);
        assert.deepEqual(hiding.shown, []);
        assert.doesNotMatch(hiding.told + hiding.legend, /last/);
        if (guess.k < 2) assert.equal(hiding.ants, 3);
        else assert.ok(hiding.bars > 0, 'the crowd is not drawn');
        await page.focus('#stdout');
        await page.keyboard.press('ArrowRight');
        assert.equal(await page.textContent('#clock'), '0 s');
        // The guess, then the answer.
        const ants = instances[guess.k].split(' ').slice(2);
        const start = Number(ants[2 * guess.place]);
        if (guess.k < 2) await page.selectOption('#guess-ant', String(guess.place));
        else await page.fill('#guess-start', String(start));
        await page.fill('#guess-time', String(guess.time));
        await page.click('#reveal');
        await page.waitForSelector('#spacetime polyline');
        const right = answer.starts.includes(start);
        const off = guess.time - answer.time;
        const ant = !right ? 'Another ant' : answer.starts.length === 1 ? 'The right ant' : 'One of the two: both fall last, at once';
        const verdict = guess.verdict ?? `${ant}, and ` +
            `${Math.abs(off)} second${Math.abs(off) === 1 ? '' : 's'} ${off < 0 ? 'short' : 'too long'}.`;
        const told = await page.textContent('#guessed');
        assert.match(told, new RegExp(`^The guess: (?:[A-Za-z], which|the ant that) started at ${start}, after ${guess.time} seconds?\\. ` +
            `The answer: .*after ${answer.time.toLocaleString('en')} seconds\\. `), told);
        assert.ok(told.endsWith(verdict), `${told}: not ${verdict}`);
        for (const s of answer.starts) assert.match(told, new RegExp(`The answer: .*(?:which|that) started at ${s}\\b`));
        assert.equal(await page.isVisible('#fact'), true);
    }
    // Both guessed: the lines are the program's.
    assert.equal(await page.textContent('#stdout'), native([], { input }).stdout);
    assert.deepEqual(said, []);
    await page.close();
});


// Guesses of one ant and of two against answers of one ant and of two: the
// ants as the form names them, by their places in line, and what is said of
// them.
const verdicts = [
    { input: '10 4 2 R 3 L 7 R 8 L', ants: [1, 2], time: 8, said: 'The right two ants, and the right time.' },
    { input: '10 4 2 R 3 L 7 R 8 L', ants: [2], time: 8, said: 'One of the two: both fall last, at once, and the right time.' },
    { input: '10 4 2 R 3 L 7 R 8 L', ants: [0, 1], time: 7, said: 'One of the two is right, and 1 second short.' },
    { input: '10 4 2 R 3 L 7 R 8 L', ants: [0, 3], time: 8, said: 'Other ants, and the right time.' },
    { input: '10 4 2 R 3 L 7 R 8 L', ants: [3], time: 10, said: 'Another ant, and 2 seconds too long.' },
    { input: '13 4 2 R 6 L 7 L 11 R', ants: [2], time: 11, said: 'The right ant, and the right time.' },
    { input: '13 4 2 R 6 L 7 L 11 R', ants: [1, 2], time: 11, said: 'One of the two is the right ant, but only it falls last, and the right time.' },
    { input: '13 4 2 R 6 L 7 L 11 R', ants: [2, 2], time: 11, said: 'The right ant, and the right time.' },
];

test('a guess names one ant or two, and is told right, one of the two, or wrong', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await page.check('#guess');
    for (const v of verdicts) {
        await walkOf(page, v.input);
        await page.waitForSelector('#walk:not(.old) #guess-form:not([hidden])');
        // The second ant may be none, which the form offers first.
        const other = await page.$$eval('#guess-other option', (o) => o.map((e) => [e.value, e.textContent]));
        assert.deepEqual(other[0], ['', 'no other: one ant falls last']);
        assert.equal(other.length, v.input.split(' ').length / 2);
        await page.selectOption('#guess-ant', String(v.ants[0]));
        await page.selectOption('#guess-other', v.ants.length > 1 ? String(v.ants[1]) : '');
        await page.fill('#guess-time', String(v.time));
        await page.click('#reveal');
        const told = await page.textContent('#guessed');
        assert.ok(told.endsWith(' ' + v.said), `${v.input}, ants ${v.ants}: ${told}`);
        const starts = [...new Set(v.ants)].map((i) => v.input.split(' ')[2 + 2 * i]);
        assert.match(told, new RegExp(`^The guess: ${starts.map((s) => `[A-Za-z], which started at ${s}`).join(' and ')}, after `));
    }
    // Of a crowd, by where each ant started: the second left empty where
    // one ant is guessed.
    const crowd = `1000 101 ${Array.from({ length: 101 }, (_, i) => `${7 * i} ${i % 3 ? 'L' : 'R'}`).join(' ')}`;
    const answer = /in (\d+) seconds - started at (\d+)\./.exec(native([], { input: crowd }).stdout);
    for (const [starts, ants] of [[[answer[2]], 'The right ant'], [[answer[2], '0'], 'One of the two is the right ant, but only it falls last']]) {
        await answerText(page, crowd, false);
        await page.click('#stdout [role=option]');
        await page.waitForSelector('#walk.many:not(.old) #guess-form:not([hidden])');
        await page.fill('#guess-start', starts[0]);
        await page.fill('#guess-start-other', starts[1] ?? '');
        await page.fill('#guess-time', answer[1]);
        await page.click('#reveal');
        assert.ok((await page.textContent('#guessed')).endsWith(` ${ants}, and the right time.`), await page.textContent('#guessed'));
    }
    assert.deepEqual(said, []);
    await page.close();
});

test('Guess first, ticked from the keyboard, takes the focus to the guess, and Show the answer to the walk', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await page.focus('#guess');
    await page.keyboard.press('Space');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'guess-ant');
    // Two Tabs on, the time; then the answer, from the keyboard alone.
    await page.keyboard.press('Tab');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'guess-time');
    await page.keyboard.type('9');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#guessed:not([hidden])');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'walk');
    assert.deepEqual(said, []);
    await page.close();
});
