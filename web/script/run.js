// The batches a person gives, run by the program in a worker, and its output
// shown as it comes (answers.js). The program's own terms (standard input,
// --strict, the command line, the exit status) stay in the folded part for
// programmers; the lesson's screen says what happens in plain words.

const files = []; // {name, bytes}, in the order given: each a batch
const workerUrl = URL.createObjectURL(new Blob([$('worker-source').textContent], { type: 'text/javascript' }));
let worker = null;
let run = null; // the run shown: its batches, what each has written, and what it was given
let runs = 0;

// --- The command line the page stands for ----------------------------------

function shellWord(word) {
    return /^[\w@%+=:,./-]+$/.test(word) ? word : "'" + word.replace(/'/g, "'\\''") + "'";
}

// Standard input is read where the text area holds something, or where no
// file is given, as the program reads it with no operand.
const readsStdin = () => stdinText() !== '' || files.length === 0;

function batchesGiven() {
    const batches = [];
    if (readsStdin()) batches.push({ name: null, bytes: encoder.encode(stdinText()) });
    for (const f of files) batches.push({ name: f.name, bytes: f.bytes });
    return batches;
}

function commandLine() {
    const words = ['ants'];
    if (strictBox.checked) words.push('--strict');
    if (files.length > 0) {
        if (files.some((f) => f.name.startsWith('-'))) words.push('--');
        if (readsStdin()) words.push('-');
        for (const f of files) words.push(shellWord(f.name));
    }
    return '$ ' + words.join(' ') + (files.length === 0 ? ' < standard-input' : '');
}

function showCommand() {
    $('command').textContent = commandLine();
    showLink();
}

// --- Files -----------------------------------------------------------------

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
            showStale();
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

// Runs the batches given. The walk shown first is that of the answer line
// pick (from 0), where the run has it, or else of the first answer; an
// edit on the stick keeps the walk in place and in reach meanwhile.
function answer({ pick = -1, editing = false } = {}) {
    // A worker still busy with the last run is ended; an idle one is kept,
    // which spares starting the program's module anew for each run.
    if (run && !run.finished) stopWorker();
    if (!editing) stopEditing();
    showCommand();
    const batches = batchesGiven();
    const options = strictBox.checked ? ['--strict'] : [];
    const total = batches.reduce((sum, b) => sum + b.bytes.length, 0);
    run = {
        id: ++runs,
        batches: batches.map((b, index) => ({
            index,
            name: b.name,
            label: b.name === null ? 'standard input' : b.name,
            plain: b.name === null ? 'the box' : b.name,
            bytes: b.bytes,
            answers: 0,
            status: null,
        })),
        total,
        before: 0, // bytes of the batches done
        finished: false,
        looked: 0, // the lines looked at for the first answer
        shownFirst: false,
        pick,
        // What it was given, to tell when the page shows another input.
        text: stdinText(),
        strict: strictBox.checked,
        files: files.slice(),
    };
    for (const b of run.batches) {
        b.stdout = streamOf(b, answerLine, stdoutView);
        b.stderr = streamOf(b, messageLine, stderrView);
    }
    chosen.active = -1;
    chosen.index = -1;
    newLesson();
    answersList.removeAttribute('aria-activedescendant');
    stdoutView.clear();
    stderrView.clear();
    clearWalk(true, editing);
    $('viewer').hidden = true;
    statusView.textContent = '';
    $('exit').textContent = '';
    $('pick').hidden = true;
    $('stale').hidden = true;
    $('answers').classList.remove('stale');
    $('progress').value = 0;
    $('progress-text').textContent = '';
    // A short run ends before a bar would be seen; it shows only past a moment.
    const shown = run;
    setTimeout(() => {
        if (run === shown && !run.finished) $('running').hidden = false;
    }, 150);

    if (!worker) {
        worker = new Worker(workerUrl);
        // The worker hands each batch on to the walker itself, so that a walk
        // chosen later costs the page's thread no copy of the batch.
        startWalker();
        const channel = new MessageChannel();
        worker.postMessage({ kind: 'walker' }, [channel.port1]);
        walker.postMessage({ kind: 'runner' }, [channel.port2]);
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
    // The copy is moved, which spares making another.
    const copies = batches.map((b) => ({ name: b.name, bytes: b.bytes.slice() }));
    worker.postMessage({ kind: 'run', id: run.id, options, batches: copies }, copies.map((b) => b.bytes.buffer));
}

function heard(message) {
    const batch = run.batches[message.batch ?? 0];
    if (message.kind === 'output') {
        batch[message.stream].add(message.bytes);
        if (message.stream === 'stdout' && batch.answers > 0) $('pick').hidden = false;
        // The first answer's walk shows by itself, or the one the lesson
        // chose, so that the page opens on a walk, and a new input brings
        // its own.
        if (!run.shownFirst && chosen.index < 0) {
            for (; run.looked < stdoutView.length && !run.shownFirst; ++run.looked)
                if (stdoutView.lines[run.looked].k >= 0 && (run.pick < 0 || run.looked === run.pick)) {
                    run.shownFirst = true;
                    choose(run.looked, false);
                }
        }
    } else if (message.kind === 'progress') {
        progress(batch, message.read);
    } else if (message.kind === 'broken') {
        ended('The page could not start the program: ' + message.message);
        stopWorker();
    } else if (message.kind === 'crash') {
        stderrView.add([{ text: '(the page: the program stopped: ' + message.message + ')\n', place: null }]);
    } else if (message.kind === 'done') {
        batch.stdout.end();
        batch.stderr.end();
        batch.status = message.status;
        run.before += batch.bytes.length;
        progress(null, 0);
    } else if (message.kind === 'finished') {
        // Any batch that failed fails the run, as with the files of one command.
        const status = Math.max(...run.batches.map((b) => b.status));
        ended(statusWords(status), `ants exited with status ${status}`);
    }
}

function progress(batch, read) {
    const done = run.before + read;
    $('progress').value = run.total === 0 ? 1 : done / run.total;
    $('progress-text').textContent = batch
        ? 'Reading ' + batch.plain + ': ' + sizeText(read) + ' of ' + sizeText(batch.bytes.length)
        : '';
}

// What a run ended with, in plain words; the program's exact words are
// folded away with the rest of its terms, for those who look for them.
function statusWords(status) {
    const answers = stdoutView.lines.filter((line) => line.k >= 0).length;
    const messages = stderrView.length;
    if (run.total === 0 && answers === 0 && messages === 0)
        return run.files.length > 0 ? 'Nothing to answer: the files are empty.' :
            'Nothing to answer: the box is empty. Type an instance in it (the stick\u2019s length, the number of ' +
            'ants, then each ant\u2019s position and L or R), choose an example, or open a file.';
    const told = `${plural(answers, 'answer')}${messages > 0 ? ` and ${plural(messages, 'line')} of messages` : ''}`;
    if (status === 0) return `Done: ${told}.`;
    return `Stopped with an error: ${told}; the messages say where and why.`;
}

function ended(text, exact = '') {
    run.finished = true;
    $('running').hidden = true;
    statusView.textContent = text;
    $('exit').textContent = exact;
    // The count of answers, which grew while they came, is now known.
    for (const option of answersList.querySelectorAll('[role="option"]'))
        option.setAttribute('aria-setsize', String(stdoutView.length));
    // A run with no answer to choose has no walk to show; one whose chosen
    // answer never came shows its first.
    if (chosen.index < 0) {
        const first = stdoutView.lines.findIndex((line) => line.k >= 0);
        if (first >= 0 && run.pick >= 0) choose(first, false);
        else clearWalk();
    }
    showStale();
    showSheet();
    showRound();
}

// Answers shown for an input that has changed since say so, with a button to
// answer it again: a walk of an answer is still that of the input it came
// from.
function showStale() {
    if (!run) return;
    const changes = [];
    if (stdinText() !== run.text) changes.push('the instances');
    if (strictBox.checked !== run.strict) changes.push('the strict reading');
    if (files.length !== run.files.length || files.some((f, i) => f !== run.files[i])) changes.push('the files');
    const stale = changes.length > 0;
    $('stale').hidden = !stale;
    $('answers').classList.toggle('stale', stale);
    if (stale)
        $('stale-text').textContent = `These answers are for the input before your change (${changes.join(', ')}): ` +
            'answer again to see those of the input as it is now.';
}

$('answer').addEventListener('click', () => answer());
$('again').addEventListener('click', () => answer());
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
stdinBox.addEventListener('input', () => {
    showCommand();
    showStale();
});
strictBox.addEventListener('change', () => {
    showCommand();
    showStale();
});
stdinBox.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && (event.ctrlKey || event.metaKey)) {
        event.preventDefault();
        answer();
    }
});

$('save-stdout').addEventListener('click', () => download('ants-output.txt', [stdoutView.text()], 'text/plain'));
$('save-stderr').addEventListener('click', () => download('ants-messages.txt', [stderrView.text()], 'text/plain'));
