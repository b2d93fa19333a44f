// How long the page takes to answer a file of a million ants, and a file of
// a quarter of a million small instances (about 5 MB, as many answer lines),
// beside the native program on the same files, in the same run; and, on the
// latter, the page's longest task and how long clicks wait meanwhile. Prints
// the figures; it checks nothing. Run after the web workflow:
//   ANTS_PAGE=build/web/ants.html ANTS_NATIVE=build/web/native/ants \
//   ANTS_SOURCE=. ANTS_OUT=build/web node web/bench.mjs
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileUrl, nativePath } from './tests/common.mjs';
import { ended, launch, open } from './tests/browser.mjs';
import { manyAnts, manyInstances } from './tests/inputs.mjs';

const rounds = 3;
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const folder = mkdtempSync(join(tmpdir(), 'ants-bench-'));
const workloads = [
    { name: 'a million ants', bytes: manyAnts(1000000, 7) },
    { name: '253,772 small instances', bytes: manyInstances(253772, 7) },
];
const browser = await launch();
const { page } = await open(browser.context, fileUrl);
await page.evaluate(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.longTasks.push(entry.duration);
    }).observe({ type: 'longtask' });
    window.clickWaits = [];
    document.getElementById('strict').addEventListener('click', (event) => {
        window.clickWaits.push(performance.now() - event.timeStamp);
    });
});

for (const [i, work] of workloads.entries()) {
    const file = join(folder, `input-${i}.txt`);
    writeFileSync(file, work.bytes);
    const nativeTimes = [];
    for (let r = 0; r < rounds; ++r) {
        const start = performance.now();
        const run = spawnSync(nativePath, [file], { stdio: ['ignore', 'ignore', 'inherit'] });
        nativeTimes.push(performance.now() - start);
        if (run.status !== 0) throw new Error(`the native program failed: status ${run.status}`);
    }
    await page.fill('#stdin', '');
    await page.evaluate(() => (document.getElementById('status').textContent = ''));
    await page.setInputFiles('#picker', file);
    await ended(page);
    // From the click on Answer to the status line, measured in the page,
    // with the page's long tasks and, in the last round, clicks meanwhile.
    const pageTimes = [];
    let tasks = [];
    let waits = [];
    for (let r = 0; r < rounds; ++r) {
        await page.evaluate(() => {
            window.longTasks.length = 0;
            window.clickWaits.length = 0;
            document.getElementById('status').textContent = '';
            window.benchStart = performance.now();
            document.getElementById('answer').click();
        });
        if (r === rounds - 1)
            while ((await page.textContent('#status')) === '') await page.click('#strict');
        await page.waitForFunction(() => document.getElementById('status').textContent !== '', null, { timeout: 120000 });
        pageTimes.push(await page.evaluate(() => performance.now() - window.benchStart));
        tasks = tasks.concat(await page.evaluate(() => window.longTasks));
        waits = await page.evaluate(() => window.clickWaits);
        if (waits.length % 2 === 1) await page.click('#strict');
    }
    const n = median(nativeTimes);
    const p = median(pageTimes);
    const list = (times) => times.map((t) => t.toFixed(0)).join(', ');
    console.log(`${work.name} (${(work.bytes.length / 1e6).toFixed(1)} MB), median of ${rounds} runs, wall time:`);
    console.log(`  native ants:  ${n.toFixed(0)} ms  (${list(nativeTimes)})`);
    console.log(`  ants.html:    ${p.toFixed(0)} ms  (${list(pageTimes)})`);
    console.log(`  ratio:        ${(p / n).toFixed(2)}; 3 x native + 1 s is ${(3 * n + 1000).toFixed(0)} ms`);
    console.log(`  longest task on the page's thread: ${Math.max(0, ...tasks).toFixed(0)} ms` +
        ` (${tasks.length} over 50 ms in ${rounds} runs)`);
    console.log(`  clicks during the last run: ${waits.length}, longest wait ${Math.max(0, ...waits).toFixed(0)} ms`);
}
await browser.close();
rmSync(folder, { recursive: true, force: true });
