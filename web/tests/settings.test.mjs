// A lesson set up and sent: guess first, the straight walks held back, the
// walk told in words and the instance chosen travel in the link and in a
// saved page, and stay over a reload; a link that says guess first opens
// waiting for the guess, paused, with nothing of the answer shown.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { fileUrl } from './common.mjs';
import { answerText, ended, launch, open } from './browser.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(() => browser.close());

const batch = '10 3 1 R 5 L 9 L\n7 3 1 R 2 L 4 L\n13 4 2 R 6 L 7 L 11 R\n';

// The lesson as the page shows it: its settings, the walk shown and how
// much of the answer shows.
function lessonShown(page) {
    return page.evaluate(() => {
        const $ = (id) => document.getElementById(id);
        const seen = (s) => [...document.querySelectorAll(s)].some((e) => e.getClientRects().length > 0);
        return {
            settings: ['guess', 'hold', 'tell', 'strict'].filter((id) => $(id).checked),
            heading: $('walk-heading').textContent.replace(/:.*/, ''),
            waiting: seen('#guess-form'),
            told: ['#spacetime', '#fact', '#general', '#walk-controls', '#stdout .line:not([aria-disabled])']
                .filter((s) => seen(s) && (s !== '#stdout .line:not([aria-disabled])' ||
                    /last ant will fall/.test($('stdout').textContent))),
            time: $('time').value,
            playing: $('play').getAttribute('aria-label') === 'Pause',
        };
    });
}

// Sets the lesson up as a teacher does: the batch, the settings ticked (the
// walk's own before Guess first hides them), the second instance chosen.
async function setUp(page, settings) {
    await answerText(page, batch, false);
    for (const id of ['tell', 'hold', 'guess'].filter((s) => settings.includes(s))) await page.check(`#${id}`);
    await page.click('#stdout [role=option] >> nth=1');
    await page.waitForFunction(() => document.getElementById('walk-heading').textContent.startsWith('Instance 2:'));
}

test('a link holds the settings and the instance chosen, and opens waiting for a guess, paused, with nothing of the answer shown', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await setUp(page, ['guess', 'hold', 'tell']);
    const href = await page.getAttribute('#link', 'href');
    assert.equal(href, '#in=' + encodeURIComponent(batch) + '&guess&hold&tell&pick=2');
    await page.close();
    // Opened where motion is welcome, it still waits: the class guesses first.
    const opened = await open(browser.context, fileUrl + href, { reducedMotion: 'no-preference' });
    await opened.page.waitForSelector('#walk:not([hidden]):not(.old)');
    await opened.page.waitForTimeout(400);
    assert.deepEqual(await lessonShown(opened.page),
        { settings: ['guess', 'hold', 'tell'], heading: 'Instance 2', waiting: true, told: [], time: '0', playing: false });
    assert.equal(await opened.page.inputValue('#stdin'), batch);
    // The settings alone, with the page's own instance.
    await opened.page.goto(fileUrl + '#guess');
    await opened.page.reload();
    await ended(opened.page);
    await opened.page.waitForSelector('#walk:not([hidden]):not(.old)');
    assert.deepEqual(await lessonShown(opened.page),
        { settings: ['guess'], heading: 'Instance 1', waiting: true, told: [], time: '0', playing: false });
    assert.deepEqual([...said, ...opened.said], []);
    await opened.page.close();
});

test('a saved page opens with the settings and the instance chosen', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await setUp(page, ['guess', 'tell']);
    const [file] = await Promise.all([page.waitForEvent('download'), page.click('#save-page')]);
    const folder = mkdtempSync(join(tmpdir(), 'ants-web-'));
    const path = join(folder, file.suggestedFilename());
    writeFileSync(path, readFileSync(await file.path()));
    const copy = await open(browser.context, pathToFileURL(path).href, { reducedMotion: 'no-preference' });
    await copy.page.waitForSelector('#walk:not([hidden]):not(.old)');
    assert.deepEqual(await lessonShown(copy.page),
        { settings: ['guess', 'tell'], heading: 'Instance 2', waiting: true, told: [], time: '0', playing: false });
    // The answers are the program's, and wait for the guesses.
    const { stderr, status } = await ended(copy.page);
    assert.deepEqual({ stderr, status }, { stderr: '', status: 0 });
    assert.equal(await copy.page.textContent('#stdout'), [1, 2, 3].map((k) => `Answer ${k}: hidden until the class has guessed\n`).join(''));
    assert.deepEqual([...said, ...copy.said], []);
    await copy.page.close();
    rmSync(folder, { recursive: true, force: true });
    await page.close();
});

test('a reload keeps the settings and the instance chosen, and what was done since a link was followed; another link is what it says', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await setUp(page, ['guess', 'hold']);
    await page.waitForTimeout(400);
    await page.reload();
    await ended(page);
    await page.waitForSelector('#walk:not([hidden]):not(.old)');
    assert.deepEqual(await lessonShown(page),
        { settings: ['guess', 'hold'], heading: 'Instance 2', waiting: true, told: [], time: '0', playing: false });
    // An address whose part after # is not a lesson's is no lesson.
    await page.goto(fileUrl + '#walk');
    await page.reload();
    await ended(page);
    assert.deepEqual((await lessonShown(page)).settings, ['guess', 'hold']);
    // Opened by a link, then changed: a reload keeps the change.
    await page.goto(fileUrl + '#in=' + encodeURIComponent('10 1 3 R\n') + '&tell');
    await ended(page);
    assert.equal(await page.inputValue('#stdin'), '10 1 3 R\n');
    await answerText(page, '12 1 5 L', false);
    await page.uncheck('#tell');
    await page.waitForTimeout(400);
    await page.reload();
    await ended(page);
    assert.equal(await page.inputValue('#stdin'), '12 1 5 L');
    assert.equal(await page.isChecked('#tell'), false);
    // Another link followed in the tab: its own lesson.
    await page.goto(fileUrl + '#in=' + encodeURIComponent('10 2 1 R 2 L\n') + '&hold');
    await page.reload();
    await ended(page);
    assert.equal(await page.inputValue('#stdin'), '10 2 1 R 2 L\n');
    assert.deepEqual((await lessonShown(page)).settings, ['hold']);
    assert.deepEqual(said, []);
    await page.close();
});

test('held back, the straight walks and the reason wait until the teacher shows them, for each instance', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await answerText(page, batch, false);
    await page.check('#through');
    await page.check('#hold');
    const held = () => page.evaluate(() => ({
        through: document.getElementById('through').checked,
        shown: ['#fact', '#general', '#held-note', '#spacetime line.straight', '#spacetime polyline']
            .filter((s) => [...document.querySelectorAll(s)].some((e) => e.getClientRects().length > 0)),
    }));
    assert.deepEqual(await held(), { through: false, shown: ['#held-note', '#spacetime polyline'] });
    await page.check('#through');
    assert.deepEqual(await held(), { through: true, shown: ['#fact', '#general', '#spacetime line.straight', '#spacetime polyline'] });
    // The next instance is held back again.
    await page.click('#stdout [role=option] >> nth=1');
    await page.waitForFunction(() => document.getElementById('walk-heading').textContent.startsWith('Instance 2:'));
    assert.deepEqual(await held(), { through: false, shown: ['#held-note', '#spacetime polyline'] });
    await page.uncheck('#hold');
    assert.deepEqual(await held(), { through: false, shown: ['#fact', '#general', '#spacetime polyline'] });
    assert.deepEqual(said, []);
    await page.close();
});
