// Pupils on their own phones: the worksheet's link for phones gives each
// pupil its instances one by one to guess, tells each guess right or wrong
// with the walk and the reason, and keeps the score on the phone, over a
// reload, with nothing asked of any server.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileUrl, native } from './common.mjs';
import { ended, launch, open } from './browser.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(() => browser.close());

// What the pupil sees: the instance, the score, the verdict, and what of
// the teacher's page and of the answer shows.
function roundShown(page) {
    return page.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        const seen = (s) => [...document.querySelectorAll(s)].some((e) => e.getClientRects().length > 0);
        return {
            heading: $('walk-heading').textContent.replace(/:.*/, ''),
            score: $('round-score').textContent,
            verdict: seen('#round-verdict') ? $('round-verdict').textContent : null,
            shown: ['#input', '#answers', '#guess-form', '#spacetime', '#fact', '#round-next', '#round-again'].filter(seen),
            focus: document.activeElement.id,
        };
    });
}

test("a round on a pupil's phone: one instance at a time, right or wrong with the walk and why, and the score kept on the phone", async () => {
    const teacher = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await teacher.page.fill('#random-ants', '3');
    await teacher.page.fill('#random-length', '8');
    await teacher.page.fill('#sheet-count', '3');
    await teacher.page.evaluate(() => (document.getElementById('status').textContent = ''));
    await teacher.page.click('#worksheet');
    await ended(teacher.page);
    const text = await teacher.page.inputValue('#stdin');
    const href = await teacher.page.getAttribute('#sheet-round', 'href');
    assert.equal(href, '#in=' + encodeURIComponent(text) + '&round');
    await teacher.page.close();
    const answers = native([], { input: text }).stdout.trim().split('\n')
        .map((line) => /in (\d+) seconds - started at (\d+)(?: and (\d+))?/.exec(line))
        .map(([, time, ...starts]) => ({ time: Number(time), starts: starts.filter(Boolean) }));
    const lines = text.trim().split('\n');
    // The places in line of the ants that start where the answer says.
    const places = (k, starts) => lines.slice(4 * k + 1, 4 * k + 4).map((e) => e.split(' ')[0])
        .map((p, i) => (starts.includes(p) ? i : -1)).filter((i) => i >= 0);

    const { page, said } = await open(browser.context, fileUrl + href, { viewport: { width: 390, height: 844 }, reducedMotion: 'reduce' });
    await page.waitForSelector('#walk:not([hidden]):not(.old)');
    assert.deepEqual(await roundShown(page), { heading: 'Instance 1 of 3', score: '3 instances to guess, one at a time.',
        verdict: null, shown: ['#guess-form'], focus: '' });
    // Right: the ants the program names, and its time.
    const guess = async (k, right) => {
        const [first, second] = places(k, answers[k].starts);
        await page.selectOption('#guess-ant', String(right ? first : (first + 1) % 3));
        await page.selectOption('#guess-other', right && second !== undefined ? String(second) : '');
        await page.fill('#guess-time', String(answers[k].time + (right ? 0 : 1)));
        await page.click('#reveal');
    };
    await guess(0, true);
    let shown = await roundShown(page);
    assert.match(shown.verdict, /^Right! /);
    assert.equal(shown.score, 'Score: 1 right of 1 guessed; 2 to go.');
    assert.deepEqual(shown.shown, ['#spacetime', '#fact', '#round-next']);
    assert.equal(shown.focus, 'round-next');
    // The next instance, waiting for its guess, with the focus in the form.
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('walk-heading').textContent.startsWith('Instance 2 of 3'));
    shown = await roundShown(page);
    assert.deepEqual([shown.verdict, shown.shown, shown.focus], [null, ['#guess-form'], 'guess-ant']);
    await guess(1, false);
    shown = await roundShown(page);
    assert.match(shown.verdict, /^Not quite\. /);
    assert.equal(shown.score, 'Score: 1 right of 2 guessed; 1 to go.');
    // Reloaded, the round goes on where it was.
    await page.reload();
    await ended(page);
    await page.waitForSelector('#walk:not([hidden]):not(.old)');
    shown = await roundShown(page);
    assert.deepEqual([shown.heading, shown.score], ['Instance 3 of 3', 'Score: 1 right of 2 guessed; 1 to go.']);
    await guess(2, true);
    shown = await roundShown(page);
    assert.equal(shown.score, 'All 3 guessed: 2 right.');
    assert.deepEqual(shown.shown, ['#spacetime', '#fact', '#round-again']);
    await page.click('#round-again');
    await page.waitForFunction(() => document.getElementById('walk-heading').textContent.startsWith('Instance 1 of 3'));
    assert.equal((await roundShown(page)).score, '3 instances to guess, one at a time.');
    // Nothing left the phone.
    assert.deepEqual(browser.requests.filter((r) => !r.startsWith('file:') && !r.startsWith('blob:')), []);
    assert.deepEqual(said, []);
    await page.close();
});
