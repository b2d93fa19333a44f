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

// Unicode's table of well-formed UTF-8 byte sequences: the range of a first
// byte, the length of the sequences it begins and the range of their second
// byte. Every byte after the second is one of 80..BF.
const wellFormed = [
    [0xc2, 0xdf, 2, 0x80, 0xbf],
    [0xe0, 0xe0, 3, 0xa0, 0xbf],
    [0xe1, 0xec, 3, 0x80, 0xbf],
    [0xed, 0xed, 3, 0x80, 0x9f],
    [0xee, 0xef, 3, 0x80, 0xbf],
    [0xf0, 0xf0, 4, 0x90, 0xbf],
    [0xf1, 0xf3, 4, 0x80, 0xbf],
    [0xf4, 0xf4, 4, 0x80, 0x8f],
];

// The bytes from at that make one column: a character of UTF-8, its first
// byte and those after it that the table allows, up to the first it does
// not; or a byte that begins none.
function characterLength(bytes, at) {
    const row = wellFormed.find(([low, high]) => bytes[at] >= low && bytes[at] <= high);
    if (!row) return 1;
    let length = 1;
    for (let low = row[3], high = row[4]; length < row[2] && bytes[at + length] >= low && bytes[at + length] <= high; ) {
        ++length;
        low = 0x80;
        high = 0xbf;
    }
    return length;
}

// The byte where a message's place stands, as the program counts places:
// lines by LF from 1, columns from 1 in characters of UTF-8 (a byte that is
// none a column of its own), with tab stops every eight columns. Where the
// bytes are the input from its start, a byte-order mark first is no part of
// it.
function byteAt(bytes, line, column, start) {
    let at = start && bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf ? 3 : 0;
    for (let l = 1; l < line && at < bytes.length; ++at) if (bytes[at] === 10) ++l;
    for (let c = 1; c < column && at < bytes.length && bytes[at] !== 10; at += characterLength(bytes, at))
        c = bytes[at] === 9 ? Math.floor((c - 1) / 8) * 8 + 9 : c + 1;
    return at;
}

// The item that begins there: up to the next white space, at least a byte.
function itemEnd(bytes, at) {
    let end = at;
    while (end < bytes.length && ![9, 10, 11, 12, 13, 32].includes(bytes[end])) ++end;
    return Math.min(bytes.length, Math.max(end, at + 1));
}

// The bytes as the text area shows them: a byte-order mark kept, as it is
// in the text typed there, and each byte that is no part of a character as
// a replacement character.
const shownText = (bytes) => new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes);

// Selections count UTF-16 units: the text before the byte at, where a
// character begins.
const textIndex = (bytes, at) => shownText(bytes.subarray(0, at)).length;

function showPlace(link) {
    const batch = run.batches[Number(link.dataset.batch)];
    const line = Number(link.dataset.line);
    let bytes = batch.bytes;
    let box = stdinBox;
    let first = 1;
    if (batch.name !== null) {
        // A file is shown around the place: a hundred lines either side.
        first = Math.max(1, line - 100);
        const from = byteAt(bytes, first, 1, true);
        const to = byteAt(bytes, line + 101, 1, true);
        bytes = bytes.subarray(from, to);
        box = $('viewer-text');
        box.value = shownText(bytes);
        const last = first + (bytes.length === 0 ? 0 : bytes.filter((b) => b === 10).length);
        $('viewer-heading').textContent = batch.name + ', lines ' + first + ' to ' + last;
        $('viewer').hidden = false;
    } else {
        $('viewer').hidden = true;
    }
    const at = byteAt(bytes, line - first + 1, Number(link.dataset.column), box === stdinBox);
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

// --- The walk of an instance ----------------------------------------------

// How large a walk the page draws: past these, one line says why, as --draw
// says it of what does not fit a terminal. A stick of 1000 takes at most
// 2002 half seconds; a hundred ants still have letters or signs apart.
const mostAnts = 100;
const longestStick = 1000;
const letters = 26;

// The instance of a batch that gave its k-th answer line: the length and the
// ants in the order read, as [position, heading] with heading -1 or +1, or a
// reason it cannot be read here. The page reads the input only to find the
// instance; the walk is the program's, and its last fall is checked against
// the answer line before anything is drawn.
function instanceOf(bytes, k) {
    let at = 0;
    if (bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf) at = 3;
    const white = (b) => b === 32 || (b >= 9 && b <= 13);
    const skip = () => {
        while (at < bytes.length && white(bytes[at])) ++at;
    };
    const number = () => {
        skip();
        let text = '';
        if (bytes[at] === 43 || bytes[at] === 45) text += String.fromCharCode(bytes[at++]);
        while (at < bytes.length && bytes[at] >= 48 && bytes[at] <= 57) text += String.fromCharCode(bytes[at++]);
        return /\d/.test(text) ? Number(text) : null;
    };
    for (let answered = 0; ;) {
        const l = number();
        const n = number();
        if (l === null || n === null) return null;
        if (n <= 0) continue;
        if (n > mostAnts) {
            if (answered === k) return { l, n };
            return null; // its entries are not read here
        }
        const ants = [];
        for (let i = 0; i < n; ++i) {
            const pos = number();
            skip();
            if (pos === null || at === bytes.length) return null;
            ants.push([pos, bytes[at++] === 76 ? -1 : 1]);
        }
        if (answered++ === k) return { l, n, ants };
    }
}

// Why an instance is not drawn, or '' where it is.
function undrawable(instance) {
    if (instance.n > mostAnts) return `${instance.n} ants are more than the ${mostAnts} that the page draws`;
    const { l, ants } = instance;
    if (l < 0) return 'a negative length is not a puzzle as posed';
    if (ants.some(([pos]) => pos < 0 || pos > l)) return 'an ant off the stick is not a puzzle as posed';
    const places = new Set(ants.map(([pos]) => pos));
    if (places.size < ants.length) return 'two ants on one position are not a puzzle as posed';
    if (l > longestStick) return `a stick of length ${l} is longer than the ${longestStick} that the page draws`;
    return '';
}

const symbol = (place, dir) => (place >= letters ? (dir > 0 ? '>' : '<') : String.fromCharCode((dir > 0 ? 65 : 97) + place));
const svgNS = 'http://www.w3.org/2000/svg';
function svg(tag, attributes, text) {
    const node = document.createElementNS(svgNS, tag);
    for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
    if (text !== undefined) node.textContent = text;
    return node;
}

// The step between labelled positions: about ten labels, at round numbers.
function labelStep(l) {
    for (const step of [5, 10, 20, 50, 100, 200, 500]) if (l / step <= 10) return step;
    return 1000;
}

let walk = null; // the walk shown: its instance, rows, and the time shown
let walker = null; // the worker that moves ants, apart from the one that answers
let walkAsked = 0;
const reducedMotion = matchMedia('(prefers-reduced-motion: reduce)');

function notDrawn(why) {
    stopPlaying();
    walk = null;
    $('walk-why').textContent = 'not drawn: ' + why;
    $('walk-why').hidden = false;
    $('walk-shown').hidden = true;
}

function chooseAnswer(button) {
    for (const pressed of stdoutView.querySelectorAll('[aria-pressed="true"]')) pressed.removeAttribute('aria-pressed');
    button.setAttribute('aria-pressed', 'true');
    const batch = run.batches[Number(button.dataset.batch)];
    const k = Number(button.dataset.answer);
    const line = batch.answers[k];
    const section = $('walk');
    section.hidden = false;
    const instance = instanceOf(batch.bytes, k);
    $('walk-heading').textContent = `Walk of the answer ${k + 1} of ${batch.label}` +
        (instance ? `: ${instance.n} ${instance.n === 1 ? 'ant' : 'ants'} on a stick of length ${instance.l}` : '');
    section.scrollIntoView({ block: 'nearest' });
    if (!instance) return notDrawn('the page cannot find this instance plainly written in its input');
    const why = undrawable(instance);
    if (why) return notDrawn(why);
    const sorted = instance.ants.map(([pos, dir]) => ({ pos, dir })).sort((a, b) => a.pos - b.pos);
    if (!walker) {
        walker = new Worker(workerUrl);
        walker.onmessage = (event) => walked(event.data);
    }
    const asked = ++walkAsked;
    const flat = new Int32Array(sorted.flatMap((a) => [a.pos, a.dir]));
    walker.postMessage({ kind: 'walk', id: asked, l: instance.l, ants: flat, most: 2 * instance.l + 3 });
    walk = { pending: asked, instance, sorted, line };
}

function walked(message) {
    if (!walk || message.id !== walk.pending) return;
    if (message.rows < 0) return notDrawn('the walk does not end within the time that the stick allows');
    const n = walk.sorted.length;
    const rows = [];
    for (let t = 0; t < message.rows; ++t) {
        const row = [];
        for (let i = 0; i < n; ++i) {
            const dir = message.data[2 * (t * n + i) + 1];
            row.push(dir === 0 ? null : { pos: message.data[2 * (t * n + i)], dir });
        }
        rows.push(row);
    }
    // Each ant's fall: the last row it stands in, and by which end.
    const falls = walk.sorted.map((a, i) => {
        let t = 0;
        while (t + 1 < rows.length && rows[t + 1][i]) ++t;
        return { row: t, left: rows[t][i].pos === 0 && rows[t][i].dir < 0 };
    });
    const last = rows.length - 1;
    const named = walk.sorted.map((a) => a.pos).filter((pos, i) => falls[i].row === last);
    // The answer line, as the program counted it, and the walk, as its pass
    // moved the ants, must agree; where they do not, the page has read the
    // instance otherwise than the program.
    const said = /in (-?\d+) seconds - started at (-?\d+)(?: and (-?\d+))?\./.exec(walk.line);
    const agree = said && Number(said[1]) * 2 === last &&
        named.join(' ') === [said[2], said[3]].filter((x) => x !== undefined).join(' ');
    if (!agree) return notDrawn('the page reads this instance otherwise than the program did');
    Object.assign(walk, { pending: 0, rows, falls, last, time: 0 });
    $('walk-why').hidden = true;
    $('walk-shown').hidden = false;
    const slider = $('time');
    slider.max = String(last / 2);
    slider.value = '0';
    drawSpacetime();
    drawStick();
    // The walk's keys work where the focus is: on its controls.
    $('play').focus({ preventScroll: true });
    if (!reducedMotion.matches) play();
    else showTime();
}

// The stick at the time shown: each ant where the walk puts it, half a unit
// a half second, moving evenly between; a fallen ant is gone.
function drawStick() {
    const { l } = walk.instance;
    const stick = $('stick');
    const width = Math.max(320, stick.clientWidth || 600);
    const margin = 20;
    const unit = (width - 2 * margin) / Math.max(l, 1);
    const x = (half) => margin + (half / 2) * unit;
    stick.setAttribute('viewBox', `0 0 ${width} 90`);
    stick.replaceChildren();
    const scale = svg('g', {});
    scale.append(svg('line', { class: 'axis', x1: x(0), y1: 60, x2: x(2 * l), y2: 60 }));
    const step = labelStep(l);
    const everyUnit = unit >= 4;
    for (let p = 0; p <= l; ++p) {
        const labelled = p % step === 0 || p === l;
        if (!labelled && !everyUnit) continue;
        scale.append(svg('line', { class: 'axis', x1: x(2 * p), y1: 60, x2: x(2 * p), y2: labelled ? 68 : 64 }));
        if (labelled && (p === l || l - p >= step / 2))
            scale.append(svg('text', { class: 'label', x: x(2 * p), y: 82, 'text-anchor': 'middle' }, String(p)));
    }
    stick.append(scale);
    const ants = svg('g', { id: 'ants' });
    stick.append(ants);
    walk.stick = { ants, x };
    showTime();
}

function drawAnts() {
    const { rows, time } = walk;
    const t = Math.min(Math.floor(time * 2), walk.last);
    const between = time * 2 - t;
    const { ants, x } = walk.stick;
    ants.replaceChildren();
    const taken = new Map();
    rows[t].forEach((a, i) => {
        if (!a) return;
        // Between two rows, an ant moves from the one place to the other; past
        // its last row, it is gone.
        const next = t + 1 < rows.length ? rows[t + 1][i] : null;
        if (between > 0 && !next) return;
        const half = between > 0 ? a.pos + (next.pos - a.pos) * between : a.pos;
        const dir = between > 0 ? next.dir : a.dir;
        const letter = svg('text', { class: `ant ant${i % 12}`, x: x(half), y: 46, 'text-anchor': 'middle' },
            symbol(i, dir));
        ants.append(letter);
        if (between === 0) taken.set(a.pos, (taken.get(a.pos) || 0) + 1);
    });
    for (const [half, count] of taken)
        if (count > 1) ants.append(svg('text', { class: 'meet', x: x(half), y: 20, 'text-anchor': 'middle' }, '*'));
}

// The whole walk: position across, time down, a row of the picture for each
// half second as --draw has; a world line for each ant, the last ant's (or
// two's) thick, and a ring where the answer's fall is.
function drawSpacetime() {
    const { rows, falls, last } = walk;
    const { l } = walk.instance;
    const picture = $('spacetime');
    const width = Math.max(320, picture.clientWidth || 600);
    const margin = { left: 36, right: 20, top: 24, bottom: 12 };
    const unit = (width - margin.left - margin.right) / Math.max(l, 1);
    // Half a second as tall as half a unit is wide, within a height that fits.
    const second = Math.max(4, Math.min(unit, 480 / Math.max(last / 2, 1)));
    const x = (half) => margin.left + (half / 2) * unit;
    const y = (t) => margin.top + (t / 2) * second;
    const height = y(last) + margin.bottom;
    picture.setAttribute('viewBox', `0 0 ${width} ${height}`);
    picture.replaceChildren();
    const step = labelStep(l);
    for (let p = 0; p <= l; p += step) {
        picture.append(svg('line', { class: 'guide', x1: x(2 * p), y1: y(0), x2: x(2 * p), y2: y(last) }));
        if (l - p >= step / 2 || p === l)
            picture.append(svg('text', { class: 'label', x: x(2 * p), y: 14, 'text-anchor': 'middle' }, String(p)));
    }
    if (l % step !== 0) {
        picture.append(svg('line', { class: 'guide', x1: x(2 * l), y1: y(0), x2: x(2 * l), y2: y(last) }));
        picture.append(svg('text', { class: 'label', x: x(2 * l), y: 14, 'text-anchor': 'middle' }, String(l)));
    }
    const secondsStep = labelStep(last / 2);
    for (let s = 0; s <= last / 2; s += secondsStep)
        picture.append(svg('text', { class: 'label', x: margin.left - 6, y: y(2 * s) + 4, 'text-anchor': 'end' },
            s + ' s'));
    picture.append(svg('rect', { class: 'axis', x: x(0), y: y(0), width: x(2 * l) - x(0), height: y(last) - y(0) }));
    walk.sorted.forEach((a, i) => {
        const points = [];
        for (let t = 0; t <= falls[i].row; ++t) points.push(`${x(rows[t][i].pos)},${y(t)}`);
        const thick = falls[i].row === last ? ' last' : '';
        picture.append(svg('polyline', { class: `world ant${i % 12}${thick}`, points: points.join(' ') }));
        if (!thick) return;
        const end = x(rows[last][i].pos);
        picture.append(svg('circle', { class: 'answer', cx: end, cy: y(last), r: 7 }));
        const outside = end < x(l) ? { x: end + 12, anchor: 'start' } : { x: end - 12, anchor: 'end' };
        picture.append(svg('text', { class: 'label', x: outside.x, y: y(last) - 8, 'text-anchor': outside.anchor },
            `${last / 2} s: ${symbol(i, rows[last][i].dir)}`));
    });
    const now = svg('line', { class: 'now', x1: x(0) - 4, x2: x(2 * l) + 4, y1: y(0), y2: y(0) });
    picture.append(now);
    walk.spacetime = { now, y };
}

function showLegend() {
    const { falls, time, last, sorted } = walk;
    const list = $('legend');
    list.replaceChildren();
    sorted.forEach((a, i) => {
        const item = document.createElement('li');
        const name = document.createElement('span');
        name.className = `name ant${i % 12}`;
        name.textContent = symbol(i, a.dir);
        item.append(name, ` ${i < letters ? '' : i + 1 + ': '}started at ${a.pos} facing ${a.dir > 0 ? 'right' : 'left'}`);
        const f = falls[i];
        if (time * 2 >= f.row) {
            const fell = document.createElement('span');
            fell.className = 'fell';
            fell.textContent = `, fell off the ${f.left ? 'left' : 'right'} end after ${f.row / 2} s` +
                (f.row === last ? '  <- last' : '');
            item.append(fell);
        }
        list.append(item);
    });
}

function showTime() {
    if (!walk || !walk.rows) return;
    drawAnts();
    walk.spacetime.now.setAttribute('y1', walk.spacetime.y(walk.time * 2));
    walk.spacetime.now.setAttribute('y2', walk.spacetime.y(walk.time * 2));
    const slider = $('time');
    slider.value = String(walk.time);
    const text = `${Math.round(walk.time * 100) / 100} s`;
    slider.setAttribute('aria-valuetext', text);
    $('clock').textContent = text;
    showLegend();
}

let playing = 0; // the animation frame asked for, while playing
let playedAt = 0;

function play() {
    if (!walk || !walk.rows) return;
    if (walk.time >= walk.last / 2) walk.time = 0;
    $('play').textContent = 'Pause';
    $('play').setAttribute('aria-label', 'Pause');
    playedAt = performance.now();
    const frame = (now) => {
        const speed = Number($('speed').value);
        // A frame's time may be a little before the moment play was pressed.
        walk.time = Math.min(walk.last / 2, walk.time + (Math.max(0, now - playedAt) / 1000) * speed);
        playedAt = now;
        showTime();
        if (walk.time >= walk.last / 2) return stopPlaying();
        playing = requestAnimationFrame(frame);
    };
    playing = requestAnimationFrame(frame);
}

function stopPlaying() {
    if (playing) cancelAnimationFrame(playing);
    playing = 0;
    $('play').textContent = 'Play';
    $('play').setAttribute('aria-label', 'Play');
}

// A step lands on the next half second either way.
function stepBy(halves) {
    if (!walk || !walk.rows) return;
    stopPlaying();
    const now = walk.time * 2;
    const next = halves > 0 ? Math.floor(now + 1e-9) + 1 : Math.ceil(now - 1e-9) - 1;
    walk.time = Math.max(0, Math.min(walk.last, next)) / 2;
    showTime();
}

$('play').addEventListener('click', () => (playing ? stopPlaying() : play()));
$('back').addEventListener('click', () => stepBy(-1));
$('forward').addEventListener('click', () => stepBy(1));
$('time').addEventListener('input', () => {
    if (!walk || !walk.rows) return;
    stopPlaying();
    walk.time = Number($('time').value);
    showTime();
});
$('walk').addEventListener('keydown', (event) => {
    if (event.target.tagName === 'SELECT') return;
    if (event.key === ' ' && event.target.tagName !== 'BUTTON') {
        event.preventDefault();
        $('play').click();
    } else if (event.key === 'ArrowLeft' || event.key === 'ArrowRight') {
        event.preventDefault();
        stepBy(event.key === 'ArrowLeft' ? -1 : 1);
    }
});
stdoutView.addEventListener('click', (event) => {
    const button = event.target.closest('button.answer');
    if (button) chooseAnswer(button);
});
window.addEventListener('resize', () => {
    if (!walk || !walk.rows) return;
    drawSpacetime();
    drawStick();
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
