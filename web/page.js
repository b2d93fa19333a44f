'use strict';

// The page: the batches a person gives, run by the program in a worker, and
// its output shown as it comes. The program's own lines are never rewritten:
// standard output and standard error are shown byte for byte (as UTF-8), and
// only made clickable.

const $ = (id) => document.getElementById(id);
const stdinBox = $('stdin');
const strictBox = $('strict');
const stdoutView = $('stdout');
const stderrView = $('stderr');
const statusView = $('status');

// Past this many answers in one batch, lines are shown as text alone: a
// button each for a million lines would weigh the page down.
const mostAnswerButtons = 10000;

const files = []; // {name, bytes}, in the order given: each a batch
const encoder = new TextEncoder();
const workerUrl = URL.createObjectURL(
    new Blob([$('worker-source').textContent], { type: 'text/javascript' }));
let worker = null;
let run = null; // the run shown: its batches, and what each has written

// --- The command line the page stands for ----------------------------------

function shellWord(word) {
    return /^[\w@%+=:,./-]+$/.test(word) ? word : "'" + word.replace(/'/g, "'\\''") + "'";
}

// Standard input is read where the text area holds something, or where no
// file is given, as the program reads it with no operand.
function batchesGiven() {
    const text = stdinBox.value;
    const batches = [];
    if (text !== '' || files.length === 0) batches.push({ name: null, bytes: encoder.encode(text) });
    for (const f of files) batches.push({ name: f.name, bytes: f.bytes });
    return batches;
}

function commandLine(batches) {
    const words = ['ants'];
    if (strictBox.checked) words.push('--strict');
    if (files.length > 0) {
        if (files.some((f) => f.name.startsWith('-'))) words.push('--');
        for (const b of batches) words.push(b.name === null ? '-' : shellWord(b.name));
    }
    return '$ ' + words.join(' ') + (files.length === 0 ? ' < standard-input' : '');
}

function showCommand() {
    $('command').textContent = commandLine(batchesGiven());
    $('link').href = '#in=' + encodeURIComponent(stdinBox.value) + (strictBox.checked ? '&strict' : '');
}

// --- Files -----------------------------------------------------------------

function sizeText(bytes) {
    if (bytes < 1024) return bytes + ' B';
    if (bytes < 1024 * 1024) return (bytes / 1024).toFixed(1) + ' KB';
    return (bytes / 1024 / 1024).toFixed(1) + ' MB';
}

function showFiles() {
    const list = $('files');
    list.replaceChildren();
    files.forEach((f, i) => {
        const item = document.createElement('li');
        const name = document.createElement('code');
        name.textContent = f.name;
        const size = document.createElement('span');
        size.className = 'hint';
        size.textContent = sizeText(f.bytes.length);
        const remove = document.createElement('button');
        remove.type = 'button';
        remove.textContent = 'Remove';
        remove.setAttribute('aria-label', 'Remove ' + f.name);
        remove.addEventListener('click', () => {
            files.splice(i, 1);
            showFiles();
            ($('files').querySelector('button') || $('open')).focus();
        });
        item.append(name, ' ', size, ' ', remove);
        list.append(item);
    });
    showCommand();
}

// A file of the same name as one given already takes its place: they would
// be one file to the program.
async function addFiles(list) {
    for (const file of list) {
        const bytes = new Uint8Array(await file.arrayBuffer());
        const same = files.findIndex((f) => f.name === file.name);
        if (same >= 0) files[same] = { name: file.name, bytes };
        else files.push({ name: file.name, bytes });
    }
    showFiles();
    answer();
}

$('open').addEventListener('click', () => $('picker').click());
$('picker').addEventListener('change', (event) => {
    addFiles(Array.from(event.target.files));
    event.target.value = '';
});

const drop = $('drop');
drop.addEventListener('dragover', (event) => {
    if (!event.dataTransfer.types.includes('Files')) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    drop.classList.add('over');
});
drop.addEventListener('dragleave', () => drop.classList.remove('over'));
drop.addEventListener('drop', (event) => {
    drop.classList.remove('over');
    if (event.dataTransfer.files.length === 0) return;
    event.preventDefault();
    addFiles(Array.from(event.dataTransfer.files));
});

// --- Running ---------------------------------------------------------------

function stopWorker() {
    if (worker) worker.terminate();
    worker = null;
}

// One stream of one batch, shown as it comes: whole lines at a time, since
// an answer line becomes a button and a message's place a link.
function streamView(view, batch, onLine) {
    const decoder = new TextDecoder();
    let partial = '';
    return {
        add(bytes) {
            partial += decoder.decode(bytes, { stream: true });
            const lines = partial.split('\n');
            partial = lines.pop();
            const fragment = document.createDocumentFragment();
            for (const line of lines) {
                onLine(fragment, line, batch);
                fragment.append('\n');
            }
            view.append(fragment);
        },
        end() {
            partial += decoder.decode();
            if (partial !== '') view.append(partial);
            partial = '';
        },
    };
}

function answerLine(fragment, line, batch) {
    if (!line.startsWith('The last ant will fall down in ') || batch.answers.length >= mostAnswerButtons) {
        fragment.append(line);
        return;
    }
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'answer';
    button.textContent = line;
    button.dataset.batch = String(batch.index);
    button.dataset.answer = String(batch.answers.length);
    batch.answers.push(line);
    fragment.append(button);
}

// A message about the input names its place as FILE:LINE:COLUMN; the place
// becomes a link to it.
function messageLine(fragment, line, batch) {
    const head = 'ants: ' + batch.label + ':';
    const place = line.startsWith(head) && /^(\d+):(\d+)/.exec(line.slice(head.length));
    if (!place) {
        fragment.append(line);
        return;
    }
    const link = document.createElement('a');
    link.href = '#';
    link.className = 'place';
    link.textContent = batch.label + ':' + place[0];
    link.dataset.batch = String(batch.index);
    link.dataset.line = place[1];
    link.dataset.column = place[2];
    fragment.append('ants: ', link, line.slice(head.length + place[0].length));
}

function answer() {
    // A worker still busy with the last run is ended; an idle one is kept,
    // which spares starting the program's module anew for each run.
    if (run && !run.finished) stopWorker();
    showCommand();
    const batches = batchesGiven();
    const options = strictBox.checked ? ['--strict'] : [];
    const total = batches.reduce((sum, b) => sum + b.bytes.length, 0);
    run = {
        batches: batches.map((b, index) => ({
            index,
            name: b.name,
            label: b.name === null ? 'standard input' : b.name,
            bytes: b.bytes,
            answers: [],
            status: null,
        })),
        total,
        before: 0, // bytes of the batches done
        finished: false,
    };
    for (const b of run.batches) {
        b.stdout = streamView(stdoutView, b, answerLine);
        b.stderr = streamView(stderrView, b, messageLine);
    }
    stdoutView.replaceChildren();
    stderrView.replaceChildren();
    statusView.textContent = '';
    $('pick').hidden = true;
    $('progress').value = 0;
    $('progress-text').textContent = '';
    // A short run ends before a bar would be seen; it shows only past a moment.
    const shown = run;
    setTimeout(() => {
        if (run === shown && !run.finished) $('running').hidden = false;
    }, 150);

    if (!worker) {
        worker = new Worker(workerUrl);
        const mine = worker;
        worker.onmessage = (event) => {
            if (worker === mine) heard(event.data);
        };
        worker.onerror = (event) => {
            event.preventDefault();
            ended('The page could not run the program: ' + event.message);
            stopWorker();
        };
    }
    // The bytes are copied, not moved: the batch keeps them to show places.
    worker.postMessage({
        kind: 'run',
        options,
        batches: batches.map((b) => ({ name: b.name, bytes: b.bytes.slice() })),
    });
}

function heard(message) {
    const batch = run.batches[message.batch ?? 0];
    if (message.kind === 'output') {
        batch[message.stream].add(message.bytes);
        if (message.stream === 'stdout' && batch.answers.length > 0) $('pick').hidden = false;
    } else if (message.kind === 'progress') {
        progress(batch, message.read);
    } else if (message.kind === 'broken') {
        ended('The page could not start the program: ' + message.message);
        stopWorker();
    } else if (message.kind === 'crash') {
        stderrView.append('(the page: the program stopped: ' + message.message + ')\n');
    } else if (message.kind === 'done') {
        batch.stdout.end();
        batch.stderr.end();
        batch.status = message.status;
        run.before += batch.bytes.length;
        progress(null, 0);
    } else if (message.kind === 'finished') {
        // Any batch that failed fails the run, as with the files of one command.
        const status = Math.max(...run.batches.map((b) => b.status));
        ended('ants exited with status ' + status + (status === 0 ? '.' : ': see standard error.'));
    }
}

function progress(batch, read) {
    const done = run.before + read;
    $('progress').value = run.total === 0 ? 1 : done / run.total;
    $('progress-text').textContent = batch
        ? 'Reading ' + batch.label + ': ' + sizeText(read) + ' of ' + sizeText(batch.bytes.length)
        : '';
}

function ended(text) {
    run.finished = true;
    $('running').hidden = true;
    statusView.textContent = text;
}

$('answer').addEventListener('click', answer);
$('stop').addEventListener('click', () => {
    if (!run || run.finished) return;
    for (const b of run.batches) {
        if (b.status !== null) continue;
        b.stdout.end();
        b.stderr.end();
    }
    stopWorker();
    ended('Stopped by you: the answers above are those written before the stop.');
    $('answer').focus();
});
stdinBox.addEventListener('input', showCommand);
strictBox.addEventListener('change', showCommand);
stdinBox.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
        event.preventDefault();
        answer();
    }
});

// --- Places in messages ----------------------------------------------------

// The byte where a message's place stands: lines by LF from 1, columns from
// 1 with tab stops every eight columns, as the program counts them.
function byteAt(bytes, line, column) {
    let at = 0;
    for (let l = 1; l < line && at < bytes.length; ++at) if (bytes[at] === 10) ++l;
    for (let c = 1; c < column && at < bytes.length && bytes[at] !== 10; ++at)
        c = bytes[at] === 9 ? Math.floor((c - 1) / 8) * 8 + 9 : c + 1;
    return at;
}

// The item that begins there: up to the next white space, at least a byte.
function itemEnd(bytes, at) {
    let end = at;
    while (end < bytes.length && ![9, 10, 11, 12, 13, 32].includes(bytes[end])) ++end;
    return Math.min(bytes.length, Math.max(end, at + 1));
}

// Selections count UTF-16 units, places count bytes; a place inside a
// character is taken to its start.
function textIndex(bytes, at) {
    while (at > 0 && at < bytes.length && (bytes[at] & 0xc0) === 0x80) --at;
    return new TextDecoder().decode(bytes.subarray(0, at)).length;
}

function showPlace(link) {
    const batch = run.batches[Number(link.dataset.batch)];
    const line = Number(link.dataset.line);
    let bytes = batch.bytes;
    let box = stdinBox;
    let first = 1;
    if (batch.name !== null) {
        // A file is shown around the place: a hundred lines either side.
        first = Math.max(1, line - 100);
        const from = byteAt(bytes, first, 1);
        const to = byteAt(bytes, line + 101, 1);
        bytes = bytes.subarray(from, to);
        box = $('viewer-text');
        box.value = new TextDecoder().decode(bytes);
        const last = first + (bytes.length === 0 ? 0 : bytes.filter((b) => b === 10).length);
        $('viewer-heading').textContent = batch.name + ', lines ' + first + ' to ' + last;
        $('viewer').hidden = false;
    } else {
        $('viewer').hidden = true;
    }
    const at = byteAt(bytes, line - first + 1, Number(link.dataset.column));
    box.focus();
    box.setSelectionRange(textIndex(bytes, at), textIndex(bytes, itemEnd(bytes, at)));
    box.scrollIntoView({ block: 'nearest' });
}

stderrView.addEventListener('click', (event) => {
    const link = event.target.closest('a.place');
    if (!link) return;
    event.preventDefault();
    showPlace(link);
});

// --- The link that holds a batch ---------------------------------------------

// #in=TEXT, with TEXT as encodeURIComponent writes it, and &strict where
// --strict is checked.
function fromLink() {
    const hash = location.hash;
    if (!hash.startsWith('#in=')) return false;
    const [text, ...flags] = hash.slice(4).split('&');
    try {
        stdinBox.value = decodeURIComponent(text);
    } catch {
        statusView.textContent = 'The link holds no batch that can be read: ' + 'its text is not encoded as a link ' +
            'encodes text.';
        return false;
    }
    strictBox.checked = flags.includes('strict');
    files.length = 0;
    showFiles();
    return true;
}

window.addEventListener('hashchange', () => {
    if (fromLink()) answer();
});

fromLink();
showCommand();
answer();
