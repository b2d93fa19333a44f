// How long the page takes to answer a file of a million ants, and a file of
// a quarter of a million small instances (about 5 MB, as many answer lines),
// beside the native program on the same files, in the same run; and, on the
// latter, the page's longest task and how long clicks wait meanwhile. Prints
// the figures; it checks nothing. Then, for instances of thousands to a
// million ants, typed in the text area or given as a file, how long a
// chosen answer takes to show its walk and the page's longest task
// meanwhile. Run after the web workflow:
//   ANTS_PAGE=build/web/ants.html ANTS_NATIVE=build/web/native/ants \
//   ANTS_SOURCE=. ANTS_OUT=build/web node web/bench.mjs [runs] [choices]
// (either part alone where it is named; both where none is).
// With ANTS_BEFORE_PAGE and ANTS_BEFORE_NATIVE naming the page and the
// native program of another build (say, the commit a change starts from),
// both builds run every workload, their rounds alternated, and the figures
// of each are printed with the ratio of this build's to the other's.
// ANTS_BENCH_ROUNDS sets how many runs each takes (3 by default).
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { fileUrl, nativePath } from './tests/common.mjs';
import { ended, launch, open } from './tests/browser.mjs';
import { manyAnts, manyInstances } from './tests/inputs.mjs';

const rounds = Number(process.env.ANTS_BENCH_ROUNDS || 3);
if (!Number.isInteger(rounds) || rounds < 1) throw new Error('ANTS_BENCH_ROUNDS must be a whole number from 1');
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];
const folder = mkdtempSync(join(tmpdir(), 'ants-bench-'));
const workloads = [
    { name: 'a million ants', bytes: manyAnts(1000000, 7) },
    { name: '253,772 small instances', bytes: manyInstances(253772, 7) },
];
const parts = process.argv.slice(2);
const wanted = (part) => parts.length === 0 || parts.includes(part);
const builds = [{ name: 'this build', url: fileUrl, native: nativePath }];
if (process.env.ANTS_BEFORE_PAGE) {
    if (!process.env.ANTS_BEFORE_NATIVE) throw new Error('ANTS_BEFORE_PAGE needs ANTS_BEFORE_NATIVE beside it');
    builds.unshift({
        name: 'before',
        url: pathToFileURL(process.env.ANTS_BEFORE_PAGE).href,
        native: process.env.ANTS_BEFORE_NATIVE,
    });
}
const browser = await launch();
for (const build of builds) {
    build.page = (await open(browser.context, build.url)).page;
    await build.page.evaluate(() => {
        window.longTasks = [];
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) window.longTasks.push(entry.duration);
        }).observe({ type: 'longtask' });
        window.clickWaits = [];
        // --strict is clicked meanwhile: in the part for programmers, unfolded.
        const program = document.getElementById('program');
        if (program) program.open = true;
        document.getElementById('strict').addEventListener('click', (event) => {
            window.clickWaits.push(performance.now() - event.timeStamp);
        });
    });
}

for (const [i, work] of wanted('runs') ? workloads.entries() : []) {
    const file = join(folder, `input-${i}.txt`);
    writeFileSync(file, work.bytes);
    for (const build of builds) {
        const { page } = build;
        build.nativeTimes = [];
        build.pageTimes = [];
        build.tasks = [];
        build.waits = [];
        await page.bringToFront();
        await page.fill('#stdin', '');
        await page.evaluate(() => (document.getElementById('status').textContent = ''));
        await page.setInputFiles('#picker', file);
        await ended(page);
    }
    for (let r = 0; r < rounds; ++r) {
        for (const build of builds) {
            const start = performance.now();
            const run = spawnSync(build.native, [file], { stdio: ['ignore', 'ignore', 'inherit'] });
            build.nativeTimes.push(performance.now() - start);
            if (run.status !== 0) throw new Error(`the native program failed: status ${run.status}`);
        }
        // From the click on Answer to the status line, measured in the
        // page, with the page's long tasks and, in the last round, clicks
        // meanwhile.
        for (const build of builds) {
            const { page } = build;
            await page.bringToFront();
            await page.evaluate(() => {
                window.longTasks.length = 0;
                window.clickWaits.length = 0;
                document.getElementById('status').textContent = '';
                window.benchStart = performance.now();
                document.getElementById('answer').click();
            });
            if (r === rounds - 1)
                while ((await page.textContent('#status')) === '') await page.click('#strict');
            await page.waitForFunction(() => document.getElementById('status').textContent !== '', null, {
                timeout: 120000,
            });
            build.pageTimes.push(await page.evaluate(() => performance.now() - window.benchStart));
            build.tasks = build.tasks.concat(await page.evaluate(() => window.longTasks));
            build.waits = await page.evaluate(() => window.clickWaits);
            if (build.waits.length % 2 === 1) await page.click('#strict');
        }
    }
    const list = (times) => times.map((t) => t.toFixed(0)).join(', ');
    console.log(`${work.name} (${(work.bytes.length / 1e6).toFixed(1)} MB), median of ${rounds} runs, wall time:`);
    for (const build of builds) {
        const n = median(build.nativeTimes);
        const p = median(build.pageTimes);
        const named = builds.length > 1 ? ` (${build.name})` : '';
        console.log(`  native ants${named}:  ${n.toFixed(0)} ms  (${list(build.nativeTimes)})`);
        console.log(`  ants.html${named}:    ${p.toFixed(0)} ms  (${list(build.pageTimes)})`);
        console.log(`  ratio${named}:        ${(p / n).toFixed(2)}; 3 x native + 1 s is ${(3 * n + 1000).toFixed(0)} ms`);
        console.log(
            `  longest task on the page's thread${named}: ${Math.max(0, ...build.tasks).toFixed(0)} ms` +
                ` (${build.tasks.length} over 50 ms in ${rounds} runs)`,
        );
        console.log(
            `  clicks during the last run${named}: ${build.waits.length},` +
                ` longest wait ${Math.max(0, ...build.waits).toFixed(0)} ms`,
        );
    }
    if (builds.length > 1) {
        const [before, after] = builds;
        const ratio = (key) => (median(after[key]) / median(before[key])).toFixed(2);
        console.log(`  this build / before: native ${ratio('nativeTimes')}, page ${ratio('pageTimes')}`);
    }
}
for (const build of builds) await build.page.close();

// One instance, its answer chosen: from the click to the walk's section
// shown, with the page's long tasks meanwhile. A page that freezes is given
// up on after a minute.
const choices = [
    { name: '2,000 ants typed', ants: 2000, typed: true },
    { name: '20,000 ants typed', ants: 20000, typed: true },
    { name: '20,000 ants in a file', ants: 20000, typed: false },
    { name: 'a million ants in a file', ants: 1000000, typed: false },
];
if (wanted('choices')) console.log('an answer chosen: from the click to its walk shown, and the longest task meanwhile');
for (const choice of wanted('choices') ? choices : []) {
    const bytes = manyAnts(choice.ants, 7);
    const file = join(folder, `chosen-${choice.ants}.txt`);
    writeFileSync(file, bytes);
    const { page: chooser } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    if (choice.typed) {
        await chooser.evaluate((text) => {
            document.getElementById('status').textContent = '';
            const box = document.getElementById('stdin');
            const pasted = new DataTransfer();
            pasted.setData('text/plain', text);
            box.focus();
            box.select();
            // As a paste: a page that takes it into the box as it is gets it so.
            if (box.dispatchEvent(new ClipboardEvent('paste', { clipboardData: pasted, bubbles: true, cancelable: true }))) {
                box.value = text;
                box.dispatchEvent(new Event('input'));
            }
            document.getElementById('answer').click();
        }, bytes.toString());
    } else {
        await chooser.fill('#stdin', '');
        await chooser.evaluate(() => (document.getElementById('status').textContent = ''));
        await chooser.setInputFiles('#picker', file);
    }
    await ended(chooser);
    await chooser.evaluate(() => {
        window.longTasks = [];
        new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) window.longTasks.push(entry.duration);
        }).observe({ type: 'longtask' });
        document.getElementById('walk').hidden = true;
        window.benchStart = performance.now();
    });
    let line;
    try {
        await chooser.click('#stdout [role=option]', { timeout: 60000 });
        await chooser.waitForFunction(() => !document.getElementById('walk').hidden, null, { timeout: 60000 });
        const [shown, tasks] = await chooser.evaluate(() => [performance.now() - window.benchStart, window.longTasks]);
        line = `${shown.toFixed(0)} ms; longest task ${Math.max(0, ...tasks).toFixed(0)} ms (${tasks.length} over 50 ms)`;
    } catch {
        line = 'not shown within a minute';
    }
    console.log(`  ${choice.name}: ${line}`);
    await chooser.close({ runBeforeUnload: false }).catch(() => {});
}
await browser.close();
rmSync(folder, { recursive: true, force: true });
