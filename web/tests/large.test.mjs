// A file of millions of ants is answered off the page's thread: the page
// shows how far the reading has come, handles a click at once meanwhile, and
// stops the run when asked, after which it answers again as before.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileUrl, native } from './common.mjs';
import { answerText, ended, launch, open } from './browser.mjs';
import { manyAnts } from './inputs.mjs';

// Two million, so that the run lasts long enough for several clicks; given
// to the page by path, which the browser reads from disk.
const millions = manyAnts(2000000, 7);
const folder = mkdtempSync(join(tmpdir(), 'ants-web-'));
const millionsPath = join(folder, 'millions.txt');
writeFileSync(millionsPath, millions);

let browser;
before(async () => {
    browser = await launch();
});
after(async () => {
    await browser.close();
    rmSync(folder, { recursive: true, force: true });
});

// Gives the page the file, which it starts to answer at once, and returns
// when the progress bar shows.
async function giveMillions(page) {
    await page.fill('#stdin', '');
    await page.evaluate(() => {
        document.getElementById('status').textContent = '';
    });
    await page.setInputFiles('#picker', millionsPath);
    await page.waitForSelector('#running:not([hidden])', { timeout: 30000 });
}

test('answers two million ants while a click is handled at once', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    // How long each click waited for the page's thread: from the moment the
    // browser took it to the moment its handler ran.
    await page.evaluate(() => {
        window.clickWaits = [];
        document.getElementById('strict').addEventListener('click', (event) => {
            window.clickWaits.push(performance.now() - event.timeStamp);
        });
    });
    await giveMillions(page);
    let clicks = 0;
    let progressSeen = false;
    while ((await page.textContent('#status')) === '') {
        await page.click('#strict');
        ++clicks;
        const value = Number(await page.getAttribute('#progress', 'value'));
        progressSeen ||= value > 0 && value < 1;
    }
    // The clicks came in pairs: --strict is as it was for the run.
    if (clicks % 2 === 1) await page.click('#strict');
    const waits = await page.evaluate(() => window.clickWaits);
    assert.ok(clicks >= 2, `the run ended after ${clicks} clicks: too soon to tell`);
    assert.ok(Math.max(...waits) < 200, `clicks waited ${waits.map((w) => Math.round(w)).join(', ')} ms`);
    assert.ok(progressSeen, 'the progress bar showed no reading under way');
    const shown = await ended(page);
    // Named as the page names it: a file keeps its own name in messages.
    assert.deepEqual(shown, native(['millions.txt'], { cwd: folder }));
    assert.deepEqual(said, []);
    await page.close();
});

test('stops a run when asked, and answers again after', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    await giveMillions(page);
    await page.click('#stop');
    const shown = await ended(page);
    assert.equal(shown.stdout, '');
    assert.match(await page.textContent('#status'), /^Stopped by you/);
    assert.equal(await page.isHidden('#running'), true);
    // Without the file, the next run answers standard input.
    await page.click('#files button');
    const again = await answerText(page, '10 1 3 R', false);
    assert.deepEqual(again, native([], { input: '10 1 3 R' }));
    assert.deepEqual(said, []);
    await page.close();
});
