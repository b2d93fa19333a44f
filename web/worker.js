// The page's worker: runs the program off the page's thread, so that a large
// batch leaves the page free to scroll and to be stopped. The page makes it
// from a Blob of this script behind the program's own module (antsModule).
//
// Each batch runs in an instance of the module of its own, as the shell
// starts a process for each run: its own memory, files and standard streams,
// and statics that start afresh. Standard output and standard error are
// devices, not terminals, as a pipe is; the bytes written to them are passed
// on to the page as they come.
'use strict';

// The program's code, compiled once for all the runs of this worker.
let compiled = null;
function program() {
    if (!compiled) compiled = WebAssembly.compile(Uint8Array.from(atob(antsCode), (c) => c.charCodeAt(0)));
    return compiled;
}

// Emscripten's hook to instantiate the module's code: from the code compiled.
function instantiateWasm(imports, receive) {
    program()
        .then((code) => WebAssembly.instantiate(code, imports).then((instance) => receive(instance, code)))
        .catch((e) => post({ kind: 'broken', message: String(e) }));
    return {};
}

// How often the page hears how far the reading has come, at most.
const progressEvery = 100; // milliseconds

function post(message, transfer) {
    self.postMessage(message, transfer || []);
}

// Bytes written to a stream, sent on in chunks: one message per byte would
// flood the page, and a chunk held too long would hide answers already made.
function collector(batch, stream) {
    let bytes = new Uint8Array(4096);
    let used = 0;
    let sentAt = Date.now();
    const flush = () => {
        if (used === 0) return;
        const chunk = bytes.slice(0, used);
        used = 0;
        sentAt = Date.now();
        post({ kind: 'output', batch, stream, bytes: chunk }, [chunk.buffer]);
    };
    // The module hands each byte as a signed char.
    const put = (byte) => {
        if (used === bytes.length) {
            const larger = new Uint8Array(bytes.length * 2);
            larger.set(bytes);
            bytes = larger;
        }
        bytes[used++] = byte & 255;
        if (byte === 10 && Date.now() - sentAt > 20) flush();
    };
    return { put, flush };
}

// One batch: standard input (no name) or a file of the given name, answered
// by a fresh instance of the program with the options given.
async function runBatch(job, index) {
    const batch = job.batches[index];
    const out = collector(index, 'stdout');
    const err = collector(index, 'stderr');
    let read = 0;
    let reportedAt = 0;
    const progress = () => {
        const now = Date.now();
        if (now - reportedAt < progressEvery) return;
        reportedAt = now;
        out.flush();
        err.flush();
        post({ kind: 'progress', batch: index, read, size: batch.bytes.length });
    };
    const input = batch.name === null ? batch.bytes : new Uint8Array(0);
    let next = 0;
    const module = await antsModule({
        noInitialRun: true,
        stdin: () => {
            if (next === input.length) return null;
            read = next + 1;
            if ((next & 0xffff) === 0) progress();
            return input[next++];
        },
        stdout: out.put,
        stderr: err.put,
        print: () => {},
        printErr: () => {},
        instantiateWasm,
    });
    const args = job.options.slice();
    if (batch.name !== null) {
        // Written where the program starts, so that a message names the
        // file as it was given; the file system keeps the bytes given rather
        // than a copy. The reading is watched to show progress.
        module.FS.writeFile(batch.name, batch.bytes, { canOwn: true });
        const node = module.FS.lookupPath(batch.name).node;
        const ops = node.stream_ops;
        node.stream_ops = Object.assign({}, ops, {
            read(stream, buffer, offset, length, position) {
                const got = ops.read(stream, buffer, offset, length, position);
                read = position + got;
                progress();
                return got;
            },
        });
        args.push('--', batch.name);
    }
    let status;
    try {
        status = module.callMain(args);
    } catch (e) {
        // What the program itself cannot say: the module stopped under it.
        err.flush();
        post({ kind: 'crash', batch: index, message: String(e && e.message ? e.message : e) });
        status = 134;
    }
    out.flush();
    err.flush();
    post({ kind: 'done', batch: index, status, read: batch.bytes.length, size: batch.bytes.length });
}

async function run(job) {
    for (let i = 0; i < job.batches.length; ++i) await runBatch(job, i);
    post({ kind: 'finished' });
}

// The walk of an instance, moved by the program's own pass, in one instance
// of the module kept for all walks.
let walker = null;
async function walk(job) {
    if (!walker) walker = antsModule({ noInitialRun: true, print: () => {}, printErr: () => {}, instantiateWasm });
    const module = await walker;
    const n = job.ants.length / 2;
    const input = module._malloc(job.ants.byteLength);
    const output = module._malloc(2 * n * job.most * 4);
    module.HEAP32.set(job.ants, input >> 2);
    const rows = module._ants_walk(job.l, n, input, job.most, output);
    const data = rows < 0 ? null : module.HEAP32.slice(output >> 2, (output >> 2) + 2 * n * rows);
    module._free(input);
    module._free(output);
    post({ kind: 'walk', id: job.id, rows, data }, data ? [data.buffer] : []);
}

self.onmessage = (event) => {
    const job = event.data;
    if (job.kind === 'run') run(job);
    else if (job.kind === 'walk') walk(job);
};
