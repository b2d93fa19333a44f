// What axe-core finds in the page, in the states a class meets it in: the
// walk with the straight walks, guessing, a crowd, a message with its place,
// a phone and the dark scheme, a worksheet with its key, ants placed by
// hand, the walk told in words with the straight walks held back, the part
// for programmers, and a pupils' round. No finding of serious or critical
// impact.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import axe from 'axe-core';
import { fileUrl } from './common.mjs';
import { answerText, ended, launch, open } from './browser.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(() => browser.close());

// axe-core, run in the page (evaluated from outside it, which the page's
// policy does not govern), and its findings of serious or critical impact.
async function findings(page) {
    await page.evaluate(axe.source);
    return page.evaluate(async () => {
        const result = await window.axe.run(document, { resultTypes: ['violations'] });
        return result.violations.filter((v) => ['serious', 'critical'].includes(v.impact))
            .map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
}

const crowd = `1000 150 ${Array.from({ length: 150 }, (_, i) => `${6 * i} ${i % 3 ? 'L' : 'R'}`).join(' ')}`;
const states = [
    { name: 'the walk with the straight walks', act: (page) => page.check('#through') },
    { name: 'guessing', act: (page) => page.check('#guess') },
    { name: 'a crowd', act: (page) => answerText(page, crowd, false) },
    { name: 'a message with its place, on a phone, dark', viewport: { width: 390, height: 844 }, colorScheme: 'dark',
        act: (page) => answerText(page, '10 2 1 R 5 x\n10 1 3 R', false) },
    { name: 'a worksheet with its key shown', act: async (page) => {
        await page.evaluate(() => (document.getElementById('status').textContent = ''));
        await page.click('#worksheet');
        await ended(page);
        await page.click('#sheet-show-key');
        await page.waitForSelector('#sheet-answers li');
    } },
    { name: 'ants placed by hand', act: async (page) => {
        await page.click('#edit');
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('Enter');
    } },
    { name: 'the walk told in words, the straight walks held back, the part for programmers open', act: async (page) => {
        await page.check('#hold');
        await page.check('#tell');
        await page.click('#forward');
        await page.click('#program summary');
    } },
    { name: 'a pupils\' round on a phone, dark, guessed', viewport: { width: 390, height: 844 }, colorScheme: 'dark',
        hash: `#in=${encodeURIComponent('10 3 1 R 5 L 9 L\n7 2 1 R 4 L\n')}&round`, act: async (page) => {
            await page.fill('#guess-time', '9');
            await page.click('#reveal');
        } },
];

for (const state of states) {
    test(`axe-core finds nothing serious: ${state.name}`, async () => {
        const { page, said } = await open(browser.context, fileUrl + (state.hash ?? ''), { reducedMotion: 'reduce',
            viewport: state.viewport, colorScheme: state.colorScheme });
        await page.waitForSelector('#walk:not([hidden]):not(.old)');
        await state.act(page);
        await page.waitForSelector('#walk:not([hidden]):not(.old)');
        assert.deepEqual(await findings(page), []);
        assert.deepEqual(said, []);
        await page.close();
    });
}
