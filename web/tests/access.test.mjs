// What axe-core finds in the page, in the states a class meets it in: the
// walk with the straight walks, guessing, a crowd, a message with its place,
// a phone and the dark scheme. No finding of serious or critical impact.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import axe from 'axe-core';
import { fileUrl } from './common.mjs';
import { answerText, launch, open } from './browser.mjs';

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
];

for (const state of states) {
    test(`axe-core finds nothing serious: ${state.name}`, async () => {
        const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce', viewport: state.viewport,
            colorScheme: state.colorScheme });
        await page.waitForSelector('#walk:not([hidden]):not(.old)');
        await state.act(page);
        await page.waitForSelector('#walk:not([hidden]):not(.old)');
        assert.deepEqual(await findings(page), []);
        assert.deepEqual(said, []);
        await page.close();
    });
}
