// What the browser tests share: where the page and the native program are,
// a static server for the page, and the native program's answers to compare
// the page's with.
import { spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

export const pagePath = process.env.ANTS_PAGE;
export const nativePath = process.env.ANTS_NATIVE;
export const sourceDir = process.env.ANTS_SOURCE;
export const outDir = process.env.ANTS_OUT;
if (!pagePath || !nativePath || !sourceDir || !outDir)
    throw new Error('run the browser tests through ctest (cmake --workflow --preset web), which says where things are');

export const fileUrl = pathToFileURL(pagePath).href;

// The page alone, from 127.0.0.1, on a port the system chooses. Anything
// else asked of it is refused, and counted.
export async function serve() {
    const page = readFileSync(pagePath);
    const strays = [];
    const server = createServer((request, response) => {
        if (request.url === '/ants.html') {
            response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
            response.end(page);
        } else {
            strays.push(request.url);
            response.writeHead(404);
            response.end();
        }
    });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    const url = `http://127.0.0.1:${server.address().port}/ants.html`;
    return { url, strays, close: () => new Promise((done) => server.close(done)) };
}

// The native program's answer, with the arguments given, run in a folder so
// that files are named as the page names them.
export function native(args, { input = '', cwd } = {}) {
    const run = spawnSync(nativePath, args, { input, cwd, timeout: 60000, maxBuffer: 1 << 28 });
    if (run.error) throw run.error;
    const decode = (bytes) => new TextDecoder().decode(bytes);
    return { stdout: decode(run.stdout), stderr: decode(run.stderr), status: run.status };
}

// The seed of a test's random inputs: fixed, so that a run on any machine
// makes the same inputs, or another given by ANTS_TEST_SEED; said either way,
// so that a failure can be made again.
export function testSeed(fixed, what) {
    const given = process.env.ANTS_TEST_SEED;
    const seed = given === undefined || given === '' ? fixed : Number(given);
    if (!Number.isInteger(seed)) throw new Error(`ANTS_TEST_SEED is ${given}, not a whole number`);
    console.log(`${what}: seed ${seed}${given ? ' (ANTS_TEST_SEED)' : ''}`);
    return seed;
}
