// The page answers as the native program does: the same standard output,
// standard error and exit status, byte for byte, for standard input typed in
// the text area and for files given to it, with and without --strict, opened
// from disk or from a server on 127.0.0.1 (a test file each, so that each
// takes a minute). Nothing it does leaves the page, and it says nothing to
// the console.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileUrl, native, serve, testSeed } from './common.mjs';
import { answered, ended, launch, open, setStrict } from './browser.mjs';
import { classic, example, oddStreams, strictTableInputs, textSafe } from './inputs.mjs';

const streamSeed = testSeed(20261215, 'random streams');
const streams = oddStreams(300, streamSeed);
const tableInputs = strictTableInputs();
const modes = [
    { name: 'without options', strict: false, args: [] },
    { name: 'with --strict', strict: true, args: ['--strict'] },
];

// Files given to the page in one go; the native program reads the same
// files, by the same names, from a folder of its own.
async function answerFiles(page, named, strict) {
    await page.fill('#stdin', '');
    await setStrict(page, strict);
    return answered(page, () =>
        page.setInputFiles('#picker', named.map(({ name, bytes }) => ({ name, mimeType: 'text/plain', buffer: bytes }))));
}

function nativeFiles(named, args) {
    const folder = mkdtempSync(join(tmpdir(), 'ants-web-'));
    try {
        for (const { name, bytes } of named) writeFileSync(join(folder, name), bytes);
        return native([...args, ...named.map((f) => f.name)], { cwd: folder });
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

// Text typed into the box, as typing leaves it (the text and an input
// event), then Answer pressed; what the run showed once it ended. Done in
// the page, in one call: a click and a wait driven from outside take
// several times the run's own time, for each of some two hundred inputs.
function typeAndAnswer(page, text) {
    return page.evaluate(async (typed) => {
        const $ = (id) => document.getElementById(id);
        $('status').textContent = '';
        $('stdin').value = typed;
        $('stdin').dispatchEvent(new Event('input', { bubbles: true }));
        $('answer').click();
        const start = performance.now();
        while ($('status').textContent === '') {
            if (performance.now() - start > 60000) throw new Error('the run did not end within a minute');
            await new Promise((done) => setTimeout(done, 2));
        }
        return { stdout: $('stdout').textContent, stderr: $('stderr').textContent,
            status: Number(/status (\d+)/.exec($('exit').textContent)?.[1] ?? -1) };
    }, text);
}

export function answersFrom(origin) {
    describe(`the page opened from ${origin === 'file' ? 'file://' : '127.0.0.1'}`, () => {
        let browser;
        let server;
        let url;
        before(async () => {
            browser = await launch();
            if (origin === 'server') {
                server = await serve();
                url = server.url;
            } else {
                url = fileUrl;
            }
        });
        after(async () => {
            await browser.close();
            if (server) await server.close();
        });

        // A page of its own for each test, reloaded, so that no file given
        // in one stays for the next.
        async function fresh() {
            return open(browser.context, url);
        }

        test('starts with the classic example, answered, and no warning', async () => {
            const { page, said } = await fresh();
            const shown = await page.evaluate(() => ({
                input: document.getElementById('stdin').value,
                example: document.getElementById('examples').value,
                stdout: document.getElementById('stdout').textContent,
                stderr: document.getElementById('stderr').textContent,
            }));
            assert.equal(shown.input, classic);
            assert.equal(shown.example, 'classic');
            const expected = native([], { input: classic });
            assert.deepEqual({ stdout: shown.stdout, stderr: shown.stderr }, { stdout: expected.stdout, stderr: expected.stderr });
            assert.equal(shown.stderr, '');
            assert.deepEqual(said, []);
            await page.close();
        });

        for (const mode of modes) {
            test(`answers typed input as the native program does, ${mode.name}`, async () => {
                const { page, said } = await fresh();
                await setStrict(page, mode.strict);
                const typed = [example, ...tableInputs.filter(textSafe), ...streams.filter(textSafe).slice(0, 40)];
                for (const input of typed) {
                    const shown = await typeAndAnswer(page, input.toString());
                    assert.deepEqual(shown, native(mode.args, { input }), `input ${JSON.stringify(input.toString())}`);
                }
                assert.deepEqual(said, []);
                await page.close();
            });

            test(`answers files as the native program does, ${mode.name}`, async () => {
                const { page, said } = await fresh();
                const named = [
                    { name: 'input.txt', bytes: example },
                    ...tableInputs.map((bytes, i) => ({ name: `table-${i + 1}.txt`, bytes })),
                ];
                const shown = await answerFiles(page, named, mode.strict);
                assert.deepEqual(shown, nativeFiles(named, mode.args));
                assert.deepEqual(said, []);
                await page.close();
            });

            test(`answers ${streams.length} random streams as files as the native program does, ${mode.name}`, async () => {
                const { page, said } = await fresh();
                // Fifty files to a run, so that a difference is found among
                // few; each fifty named as the last, so that they take the
                // last ones' places, as a file given again does.
                for (let first = 0; first < streams.length; first += 50) {
                    const named = streams
                        .slice(first, first + 50)
                        .map((bytes, i) => ({ name: `stream-${i + 1}`, bytes }));
                    const shown = await answerFiles(page, named, mode.strict);
                    const expected = nativeFiles(named, mode.args);
                    assert.deepEqual(shown, expected, `streams ${first + 1} to ${first + 50} of seed ${streamSeed}`);
                }
                assert.deepEqual(said, []);
                await page.close();
            });
        }

        test('asks nothing of any server', () => {
            const own = origin === 'file' ? fileUrl : url;
            const others = browser.requests.filter((r) => r !== own && !r.startsWith('blob:'));
            assert.deepEqual(others, []);
            if (server) assert.deepEqual(server.strays, []);
        });
    });
}
