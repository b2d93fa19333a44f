// How long the page takes to answer a file of a million ants, beside the
// native program on the same file, in the same run. Prints the figures; it
// checks nothing. Run after the web workflow:
//   ANTS_PAGE=build/web/ants.html ANTS_NATIVE=build/web/native/ants \
//   ANTS_SOURCE=. ANTS_OUT=build/web node web/bench.mjs
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileUrl, nativePath } from './tests/common.mjs';
import { ended, launch, open } from './tests/browser.mjs';
import { manyAnts } from './tests/inputs.mjs';

const rounds = 3;
const million = manyAnts(1000000, 7);
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

const folder = mkdtempSync(join(tmpdir(), 'ants-bench-'));
const file = join(folder, 'million.txt');
writeFileSync(file, million);
const nativeTimes = [];
for (let i = 0; i < rounds; ++i) {
    const start = performance.now();
    const run = spawnSync(nativePath, [file], { stdio: ['ignore', 'pipe', 'inherit'] });
    nativeTimes.push(performance.now() - start);
    if (run.status !== 0) throw new Error(`the native program failed: status ${run.status}`);
}

const browser = await launch();
const { page } = await open(browser.context, fileUrl);
await page.fill('#stdin', '');
await page.evaluate(() => {
    document.getElementById('status').textContent = '';
});
await page.setInputFiles('#picker', file);
await ended(page);
// From the click on Answer to the status line, measured in the page.
const pageTimes = [];
for (let i = 0; i < rounds; ++i) {
    pageTimes.push(
        await page.evaluate(
            () =>
                new Promise((done) => {
                    const status = document.getElementById('status');
                    const start = performance.now();
                    new MutationObserver((changes, observer) => {
                        if (status.textContent === '') return;
                        observer.disconnect();
                        done(performance.now() - start);
                    }).observe(status, { childList: true, characterData: true, subtree: true });
                    document.getElementById('answer').click();
                }),
        ),
    );
}
await browser.close();
rmSync(folder, { recursive: true, force: true });

const n = median(nativeTimes);
const p = median(pageTimes);
console.log(`a million ants (${(million.length / 1e6).toFixed(1)} MB), median of ${rounds} runs, wall time:`);
console.log(`  native ants:  ${n.toFixed(0)} ms  (${nativeTimes.map((t) => t.toFixed(0)).join(', ')})`);
console.log(`  ants.html:    ${p.toFixed(0)} ms  (${pageTimes.map((t) => t.toFixed(0)).join(', ')})`);
console.log(`  ratio:        ${(p / n).toFixed(2)}`);
