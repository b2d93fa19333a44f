// How the page looks: screenshots at a projector's sizes, a desktop's and a
// phone's, in the light scheme and the dark, with a walk shown, written under
// the build folder for a person to look at (and the desktop's once more as a
// person with deuteranopia sees it); at every size nothing is wider than the
// window, and on the wide screens a chosen answer brings its whole walk into
// view: the stick, the controls, the deciding fact and the space-time
// picture with its ring. Then the walk in full screen (on a phone too, and
// with a guess), a crowd, guessing, the straight walks held back, the walk
// told in words, ants placed by hand, a worksheet with its key, a pupils'
// round on a phone, and the printed page, to look at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileUrl, outDir } from './common.mjs';
import { ended, launch, open } from './browser.mjs';
import { manyAnts } from './inputs.mjs';

const sizes = [
    { name: 'projector', viewport: { width: 1280, height: 720 }, whole: true },
    { name: 'projector-4x3', viewport: { width: 1024, height: 768 }, whole: true },
    { name: 'desktop', viewport: { width: 1280, height: 800 }, whole: true },
    { name: 'phone', viewport: { width: 390, height: 844 }, whole: false },
];
const shots = join(outDir, 'screenshots');

let browser;
before(async () => {
    browser = await launch();
    mkdirSync(shots, { recursive: true });
});
after(() => browser.close());

for (const size of sizes) {
    for (const colorScheme of ['light', 'dark']) {
        test(`fits a ${size.name} (${size.viewport.width}×${size.viewport.height}) in the ${colorScheme} scheme`, async () => {
            const { page, said } = await open(browser.context, fileUrl, {
                viewport: size.viewport,
                colorScheme,
                reducedMotion: 'reduce',
            });
            // With a walk shown, two seconds in, and the straight walks over it.
            await page.click('#stdout [role=option]');
            await page.waitForSelector('#stick text.ant');
            await page.check('#through');
            for (let i = 0; i < 4; ++i) await page.keyboard.press('ArrowRight');
            const widest = await page.evaluate(() => document.documentElement.scrollWidth);
            assert.ok(widest <= size.viewport.width, `the page is ${widest} px wide`);
            const scheme = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
            // The paper is light in the light scheme and dark in the dark one.
            const [r, g, b] = scheme.match(/\d+/g).map(Number);
            assert.equal(r + g + b > 382, colorScheme === 'light', `the background is ${scheme}`);
            if (size.whole) {
                // Played from the start again, as a choice leaves it.
                await page.click('#stdout [role=option]');
                await page.waitForFunction(() => document.getElementById('clock').textContent === '0 s');
                const outside = await page.evaluate((height) =>
                    ['#stick', '#walk-controls', '#spacetime', '#spacetime circle.answer', '#fact']
                        .map((s) => [s, document.querySelector(s).getBoundingClientRect()])
                        .filter(([, r]) => r.top < 0 || r.bottom > height || r.height === 0)
                        .map(([s, r]) => `${s}: ${Math.round(r.top)} to ${Math.round(r.bottom)}`), size.viewport.height);
                assert.deepEqual(outside, [], 'parts of the walk outside the screen');
            }
            await page.screenshot({ path: join(shots, `${size.name}-${colorScheme}.png`), fullPage: true });
            if (size.name === 'desktop' && colorScheme === 'light') {
                const session = await browser.context.newCDPSession(page);
                await session.send('Emulation.setEmulatedVisionDeficiency', { type: 'deuteranopia' });
                await page.screenshot({ path: join(shots, 'desktop-light-deuteranopia.png') });
                await session.send('Emulation.setEmulatedVisionDeficiency', { type: 'none' });
            }
            assert.deepEqual(said, []);
            await page.close();
        });
    }
}

const moments = [
    { name: 'fullscreen-1280x720', viewport: { width: 1280, height: 720 }, act: async (page) => {
        await page.click('#fullscreen');
        await page.waitForFunction(() => document.fullscreenElement !== null);
        await page.check('#through');
    } },
    { name: 'fullscreen-1024x768', viewport: { width: 1024, height: 768 }, act: async (page) => {
        await page.click('#fullscreen');
        await page.waitForFunction(() => document.fullscreenElement !== null);
        await page.selectOption('#examples', 'crowd');
        await page.waitForSelector('#walk:not(.old) #stick text.ant');
    } },
    { name: 'crowd', viewport: { width: 1280, height: 720 }, act: async (page) => {
        await page.fill('#stdin', '');
        await page.setInputFiles('#picker', [{ name: 'crowd.txt', mimeType: 'text/plain', buffer: manyAnts(30000, 7) }]);
        await page.waitForSelector('#walk.many:not(.old)', { timeout: 60000 });
        await page.check('#through');
        for (let i = 0; i < 8; ++i) await page.keyboard.press('ArrowRight');
        await page.evaluate(() => window.scrollTo(0, 0));
    } },
    { name: 'guess', viewport: { width: 1280, height: 720 }, act: async (page) => {
        await page.check('#guess');
        await page.evaluate(() => window.scrollTo(0, 0));
    } },
    { name: 'phone-guess', viewport: { width: 390, height: 844 }, act: async (page) => {
        await page.check('#guess');
        await page.evaluate(() => window.scrollTo(0, 0));
    } },
    { name: 'fullscreen-1024x768-guessed', viewport: { width: 1024, height: 768 }, act: async (page) => {
        await page.check('#guess');
        await page.fill('#guess-time', '9');
        await page.click('#reveal');
        await page.click('#fullscreen');
        await page.waitForFunction(() => document.fullscreenElement !== null);
    } },
    ...['light', 'dark'].map((colorScheme) => ({ name: `fullscreen-phone-${colorScheme}`, viewport: { width: 390, height: 844 },
        colorScheme, act: async (page) => {
            await page.click('#fullscreen');
            await page.waitForFunction(() => document.fullscreenElement !== null);
        } })),
    { name: 'held-told', viewport: { width: 1280, height: 720 }, act: async (page) => {
        await page.check('#hold');
        await page.check('#tell');
        for (let i = 0; i < 6; ++i) await page.keyboard.press('ArrowRight');
        await page.evaluate(() => document.getElementById('walk').scrollIntoView());
    } },
    { name: 'placing', viewport: { width: 1280, height: 720 }, act: async (page) => {
        await page.click('#edit');
        for (const key of ['ArrowRight', 'ArrowRight', 'Enter', 'ArrowRight', 'l']) await page.keyboard.press(key);
        await page.waitForFunction(() => document.getElementById('walk-heading').textContent.includes('5 ants'));
    } },
    { name: 'sheet-key', viewport: { width: 1280, height: 720 }, act: async (page) => {
        await page.fill('#random-ants', '4');
        await page.fill('#random-length', '10');
        await page.evaluate(() => (document.getElementById('status').textContent = ''));
        await page.click('#worksheet');
        await ended(page);
        await page.click('#sheet-show-key');
        await page.evaluate(() => document.getElementById('sheet').scrollIntoView());
    } },
    // A round of its own in each scheme: the phone keeps the score of each.
    ...[['light', 7], ['dark', 8]].map(([colorScheme, l]) => ({ name: `round-phone-${colorScheme}`, viewport: { width: 390, height: 844 },
        colorScheme, hash: `#in=${encodeURIComponent(`10 3 1 R 5 L 9 L\n${l} 2 1 R 4 L\n`)}&round`, act: async (page) => {
            await page.selectOption('#guess-ant', '1');
            await page.selectOption('#guess-other', '2');
            await page.fill('#guess-time', '9');
            await page.click('#reveal');
            await page.evaluate(() => window.scrollTo(0, 0));
        } })),
    { name: 'print', viewport: { width: 794, height: 1123 }, full: true, act: async (page) => {
        await page.keyboard.press('ArrowRight');
        await page.emulateMedia({ media: 'print' });
        await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    } },
];

for (const moment of moments) {
    test(`looks: ${moment.name}`, async () => {
        const { page, said } = await open(browser.context, fileUrl + (moment.hash ?? ''), { viewport: moment.viewport,
            colorScheme: moment.colorScheme, reducedMotion: 'reduce' });
        await page.waitForSelector('#walk:not([hidden]):not(.old)');
        await moment.act(page);
        const widest = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(widest <= moment.viewport.width, `the page is ${widest} px wide`);
        await page.screenshot({ path: join(shots, `${moment.name}.png`), fullPage: moment.full === true });
        assert.deepEqual(said, []);
        await page.close();
    });
}
