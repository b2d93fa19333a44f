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

// The program's code, inflated and compiled once for all the runs of this
// worker: it travels compressed with gzip, which the browser inflates itself.
let compiled = null;
function program() {
    if (!compiled) {
        // A plain loop: Uint8Array.from with a function per character took
        // a fifth of a second of every start.
        const text = atob(antsCode);
        const packed = new Uint8Array(text.length);
        for (let i = 0; i < text.length; ++i) packed[i] = text.charCodeAt(i);
        const code = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
        compiled = new Response(code).arrayBuffer().then((bytes) => WebAssembly.compile(bytes));
    }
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
    let bytes = new Uint8Array(1 << 16);
    let used = 0;
    let sentAt = Date.now();
    const flush = () => {
        if (used === 0) return;
        const chunk = bytes.slice(0, used);
        used = 0;
        sentAt = Date.now();
        post({ kind: 'output', batch, stream, bytes: chunk }, [chunk.buffer]);
    };
    // What one write of the program hands over, taken whole: bytes of the
    // module's memory, as signed chars, from offset on. A short write, as a
    // line is, is copied a byte at a time, which spares making a view of
    // the memory for each; and the clock is read once in many writes.
    let writes = 0;
    const write = (memory, offset, length) => {
        if (used + length > bytes.length) {
            const larger = new Uint8Array(Math.max(2 * bytes.length, used + length));
            larger.set(bytes.subarray(0, used));
            bytes = larger;
        }
        if (length > 256) {
            bytes.set(new Uint8Array(memory.buffer, memory.byteOffset + offset, length), used);
        } else {
            for (let i = 0; i < length; ++i) bytes[used + i] = memory[offset + i] & 255;
        }
        used += length;
        if ((++writes & 255) === 0 && Date.now() - sentAt > 20) flush();
    };
    return { write, flush };
}

// The module hands each byte of its standard streams to a function of its
// own, a call per byte; a stream's operations are replaced to take or give
// a whole read or write at a time. The program writes whole lines, and the
// page cuts what it gets into lines itself.
function wholeStreams(module, input, out, err, progress) {
    const [stdin, stdout, stderr] = module.FS.streams;
    const unsigned = (buffer, offset, length) => new Uint8Array(buffer.buffer, buffer.byteOffset + offset, length);
    let next = 0;
    stdin.stream_ops = Object.assign({}, stdin.stream_ops, {
        read(stream, buffer, offset, length) {
            const count = Math.min(length, input.length - next);
            unsigned(buffer, offset, count).set(input.subarray(next, next + count));
            next += count;
            progress(next);
            return count;
        },
    });
    for (const [stream, to] of [[stdout, out], [stderr, err]]) {
        stream.stream_ops = Object.assign({}, stream.stream_ops, {
            write(s, buffer, offset, length) {
                to.write(buffer, offset, length);
                return length;
            },
        });
    }
}

// One batch: standard input (no name) or a file of the given name, answered
// by a fresh instance of the program with the options given.
async function runBatch(job, index) {
    const batch = job.batches[index];
    const out = collector(index, 'stdout');
    const err = collector(index, 'stderr');
    let read = 0;
    let reportedAt = 0;
    const progress = (at) => {
        read = at;
        const now = Date.now();
        if (now - reportedAt < progressEvery) return;
        reportedAt = now;
        out.flush();
        err.flush();
        post({ kind: 'progress', batch: index, read, size: batch.bytes.length });
    };
    const input = batch.name === null ? batch.bytes : new Uint8Array(0);
    // The streams are devices, not terminals, as a pipe is; what their
    // functions would be handed goes through wholeStreams instead.
    const module = await antsModule({
        noInitialRun: true,
        stdin: () => null,
        stdout: () => {},
        stderr: () => {},
        print: () => {},
        printErr: () => {},
        instantiateWasm,
    });
    wholeStreams(module, input, out, err, progress);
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
                progress(position + got);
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

// The walker, where the page has joined this worker to it: each batch is
// handed on to it, copied here rather than on the page's thread.
let walkerPort = null;

async function run(job) {
    if (walkerPort)
        job.batches.forEach((batch, index) => walkerPort.postMessage({ kind: 'batch', run: job.id, index, bytes: batch.bytes }));
    for (let i = 0; i < job.batches.length; ++i) await runBatch(job, i);
    post({ kind: 'finished' });
}

// The instance behind an answer line, found by the program's own reader, and
// its walk, moved by the program's own pass, in one instance of the module
// kept for all walks. The page says how large a walk it draws ant by ant;
// past that, the page is sent every ant's start, split by heading and
// sorted, from which it draws what a person can see of a crowd; where --draw
// would refuse the instance, nothing.
let walker = null;
function walkerModule() {
    if (!walker) walker = antsModule({ noInitialRun: true, print: () => {}, printErr: () => {}, instantiateWasm });
    return walker;
}

// The instance read with room for most ants: its fields, and the ants read
// as pairs of position and heading.
function instanceOf(module, bytes, size, k, most) {
    const fields = 7;
    const found = module._malloc(4 * (fields + 2 * most));
    const whySize = 512;
    const why = module._malloc(whySize);
    const status = module._ants_instance(bytes, size, k, found, most, why, whySize);
    let read = null;
    if (status === 0) {
        const o = module.HEAP32.subarray(found >> 2, (found >> 2) + fields + 2 * most);
        read = { l: o[0], n: o[1], entries: o[2], header: [o[3], o[4]], end: [o[5], o[6]], why: module.UTF8ToString(why) };
        read.pairs = o.slice(fields, fields + 2 * Math.min(read.n, most));
    }
    module._free(found);
    module._free(why);
    return read;
}

// The batches of the last run, as the runner hands them on, and the walks
// asked of a batch that has not come yet.
let batches = { run: -1, bytes: [] };
let waiting = [];

function batchCome(message) {
    if (message.run < batches.run) return;
    if (message.run > batches.run) batches = { run: message.run, bytes: [] };
    batches.bytes[message.index] = message.bytes;
    const ready = waiting.filter((job) => job.run === message.run && job.batch === message.index);
    waiting = waiting.filter((job) => job.run >= batches.run && !ready.includes(job));
    for (const job of ready) walk(job);
}

async function walk(job) {
    const input = job.run === batches.run ? batches.bytes[job.batch] : undefined;
    if (!input) {
        if (job.run >= batches.run) waiting.push(job);
        return;
    }
    const module = await walkerModule();
    const bytes = module._malloc(Math.max(1, input.length));
    module.HEAPU8.set(input, bytes);
    let read = instanceOf(module, bytes, input.length, job.k, job.mostAnts);
    // A crowd is read again with room for all its ants, which a posed one
    // has: each takes two bytes at least.
    if (read && !read.why && read.n > job.mostAnts && read.n <= input.length)
        read = instanceOf(module, bytes, input.length, job.k, read.n);
    module._free(bytes);
    const reply = { kind: 'walk', id: job.id, found: read !== null };
    const transfer = [];
    if (read) {
        const { pairs, ...fields } = read;
        Object.assign(reply, fields);
        const many = !read.why && (read.n > job.mostAnts || read.l > job.longestStick);
        if (many) {
            // Split by heading, each part sorted by position.
            let lefts = 0;
            for (let i = 1; i < pairs.length; i += 2) if (pairs[i] < 0) ++lefts;
            reply.lefts = new Int32Array(lefts);
            reply.rights = new Int32Array(pairs.length / 2 - lefts);
            for (let i = 0, l = 0, r = 0; i < pairs.length; i += 2) {
                if (pairs[i + 1] < 0) reply.lefts[l++] = pairs[i];
                else reply.rights[r++] = pairs[i];
            }
            reply.lefts.sort();
            reply.rights.sort();
            transfer.push(reply.lefts.buffer, reply.rights.buffer);
        } else {
            reply.ants = [];
            for (let i = 0; i < pairs.length; i += 2) reply.ants.push({ pos: pairs[i], dir: pairs[i + 1] });
            reply.ants.sort((a, b) => a.pos - b.pos);
            if (!read.why) walkOf(module, job, reply);
            if (reply.data) transfer.push(reply.data.buffer);
        }
    }
    post(reply, transfer);
}

// The rows of the walk, for at most 2l + 3 half seconds: no walk on a stick
// of length l takes longer.
function walkOf(module, job, reply) {
    const n = reply.n;
    const most = 2 * reply.l + 3;
    const flat = new Int32Array(reply.ants.flatMap((a) => [a.pos, a.dir]));
    const input = module._malloc(flat.byteLength);
    const output = module._malloc(2 * n * most * 4);
    module.HEAP32.set(flat, input >> 2);
    reply.rows = module._ants_walk(reply.l, n, input, most, output);
    if (reply.rows >= 0) reply.data = module.HEAP32.slice(output >> 2, (output >> 2) + 2 * n * reply.rows);
    module._free(input);
    module._free(output);
}

self.onmessage = (event) => {
    const job = event.data;
    if (job.kind === 'run') run(job);
    else if (job.kind === 'walk') walk(job);
    else if (job.kind === 'walker') walkerPort = event.ports[0];
    else if (job.kind === 'runner') event.ports[0].onmessage = (e) => batchCome(e.data);
    // Started ahead, so that the first walk asked for comes at once.
    else if (job.kind === 'ready') walkerModule();
};
