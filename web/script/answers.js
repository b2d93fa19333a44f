// The program's output as the page shows it: standard output as a list of
// answers to choose from, one stop of the Tab key, and standard error with
// each message's place a link to it.

const answerPattern = /^The last ant will fall down in /;
const chosen = { active: -1, index: -1 }; // the answer the keys stand on, and the one whose walk is shown

function drawAnswer(line, index) {
    const node = document.createElement('div');
    node.className = 'line';
    node.id = 'answer-' + index;
    node.setAttribute('role', 'option');
    node.setAttribute('aria-setsize', String(stdoutView.length));
    node.setAttribute('aria-posinset', String(index + 1));
    if (line.k < 0) node.setAttribute('aria-disabled', 'true');
    updateAnswer(node, line, index);
    return node;
}

// While the class guesses, an answer's line says so in place of the answer.
const hiddenAnswer = (line) => `Answer ${line.k + 1}: hidden until the class has guessed\n`;
function updateAnswer(node, line, index) {
    const text = line.k >= 0 && hidden(index) ? hiddenAnswer(line) : line.text;
    if (node.textContent !== text) node.textContent = text;
    node.setAttribute('aria-selected', String(index === chosen.index));
    node.classList.toggle('active', index === chosen.active);
}

// A message about the input names its place as FILE:LINE:COLUMN; the place
// becomes a link to it.
function drawMessage(line) {
    const node = document.createElement('div');
    node.className = 'line';
    if (!line.place) {
        node.textContent = line.text;
        return node;
    }
    const batch = run.batches[line.batch];
    const link = document.createElement('a');
    link.href = '#';
    link.className = 'place';
    link.textContent = line.text.slice(6, 6 + line.place.length);
    link.dataset.batch = String(line.batch);
    link.dataset.line = String(line.place.line);
    link.dataset.column = String(line.place.column);
    node.append('ants: ', link, line.text.slice(6 + line.place.length));
    link.title = 'Show this place in ' + batch.plain;
    return node;
}

const stdoutView = new LineView($('stdout'), drawAnswer, updateAnswer);
const stderrView = new LineView($('stderr'), drawMessage);

// One stream of one batch, taken as it comes: whole lines at a time, since
// an answer line becomes an option and a message's place a link.
function streamOf(batch, make, view) {
    const decoder = new TextDecoder();
    let partial = '';
    return {
        add(bytes) {
            partial += decoder.decode(bytes, { stream: true });
            const cut = partial.lastIndexOf('\n');
            if (cut < 0) return;
            const lines = partial.slice(0, cut).split('\n');
            partial = partial.slice(cut + 1);
            view.add(lines.map((text) => make(text + '\n', batch)));
        },
        end() {
            partial += decoder.decode();
            if (partial !== '') view.add([make(partial, batch)]);
            partial = '';
        },
    };
}

function answerLine(text, batch) {
    if (!answerPattern.test(text)) return { text, batch: batch.index, k: -1 };
    return { text, batch: batch.index, k: batch.answers++ };
}

function messageLine(text, batch) {
    const head = 'ants: ' + batch.label + ':';
    const place = text.startsWith(head) && /^(\d+):(\d+)/.exec(text.slice(head.length));
    if (!place) return { text, batch: batch.index, place: null };
    return {
        text,
        batch: batch.index,
        place: { length: batch.label.length + 1 + place[0].length, line: Number(place[1]), column: Number(place[2]) },
    };
}

const answersList = $('stdout');

function setActive(index, scroll = true) {
    if (index < 0 || index >= stdoutView.length) return;
    const before = chosen.active;
    chosen.active = index;
    stdoutView.redraw([before, index].filter((i) => i >= 0));
    const node = stdoutView.node(index);
    answersList.setAttribute('aria-activedescendant', node.id);
    if (scroll) node.scrollIntoView({ block: 'nearest' });
}

function choose(index, scroll = true) {
    const line = stdoutView.lines[index];
    if (!line || line.k < 0) return;
    const before = chosen.index;
    chosen.index = index;
    stdoutView.redraw([before, index].filter((i) => i >= 0));
    setActive(index, scroll);
    chooseAnswer(run.batches[line.batch], line.k, line.text, index, scroll);
}

answersList.addEventListener('click', (event) => {
    const option = event.target.closest('[role="option"]');
    if (!option) return;
    choose(Number(option.id.slice('answer-'.length)));
});

answersList.addEventListener('focus', () => {
    if (chosen.active < 0 && stdoutView.length > 0) setActive(Math.max(0, chosen.index), false);
});

answersList.addEventListener('keydown', (event) => {
    const page = Math.max(1, Math.floor(answersList.clientHeight / stdoutView.estimate()) - 1);
    const moves = { ArrowDown: 1, ArrowUp: -1, PageDown: page, PageUp: -page };
    const last = stdoutView.length - 1;
    let to = null;
    if (event.key in moves) to = Math.max(0, Math.min(last, chosen.active + moves[event.key]));
    else if (event.key === 'Home') to = 0;
    else if (event.key === 'End') to = last;
    if (to !== null) {
        event.preventDefault();
        setActive(to);
    } else if (event.key === 'Enter' && chosen.active >= 0) {
        event.preventDefault();
        choose(chosen.active);
    }
});

