// How the page looks: screenshots at a desktop's size and a phone's, in the
// light scheme and the dark, with a walk shown, written under the build folder for a person to
// look at; and at either size nothing is wider than the window.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { fileUrl, outDir } from './common.mjs';
import { launch, open } from './browser.mjs';

const sizes = [
    { name: 'desktop', viewport: { width: 1280, height: 800 } },
    { name: 'phone', viewport: { width: 390, height: 844 } },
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
            // With a walk shown, two seconds in.
            await page.click('#stdout button.answer >> nth=1');
            await page.waitForSelector('#stick text.ant');
            for (let i = 0; i < 4; ++i) await page.keyboard.press('ArrowRight');
            const widest = await page.evaluate(() => document.documentElement.scrollWidth);
            assert.ok(widest <= size.viewport.width, `the page is ${widest} px wide`);
            const scheme = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
            // The paper is light in the light scheme and dark in the dark one.
            const [r, g, b] = scheme.match(/\d+/g).map(Number);
            assert.equal(r + g + b > 382, colorScheme === 'light', `the background is ${scheme}`);
            await page.screenshot({ path: join(shots, `${size.name}-${colorScheme}.png`), fullPage: true });
            assert.deepEqual(said, []);
            await page.close();
        });
    }
}
