// Ants placed by hand on the stick, with the mouse, a finger or the keys:
// put, turned, moved, taken away, and the stick's length set. Each change
// is written into the text box, in place of the instance's own lines, and
// answered by the program, whose walk of it then shows: the box follows the
// stick, and the answer is the program's, as for any instance typed.

let editor = null; // {l, ants: [{pos, dir}] by position, cursor, from, to: the instance's text in the box, index}
let drag = null; // {i, x, y, pos, moved, off}: an ant under a pointer, or the stick (i < 0)

// A walk drawn ant by ant, of an instance of the box as answered, whole.
const editable = (w) => !w.many && w.batch.name === null && !held && stdinText() === run.text && !inRound();

function startEditing() {
    if (!walk || !editable(walk)) return;
    const bytes = walk.batch.bytes;
    const at = ([line, column]) => textIndex(bytes, byteAt(bytes, line, column, true));
    stopPlaying();
    walk.time = 0;
    editor = { l: walk.instance.l, ants: walk.instance.ants.map((a) => ({ pos: a.pos, dir: a.dir })),
        cursor: walk.instance.ants[0].pos, from: at(walk.header), to: at(walk.end), index: walk.index };
    $('walk').classList.add('editing');
    $('editing').hidden = false;
    $('edit').setAttribute('aria-pressed', 'true');
    const stick = $('stick');
    stick.setAttribute('tabindex', '0');
    stick.setAttribute('role', 'application');
    stick.setAttribute('aria-describedby', 'edit-keys');
    showLength();
    drawWalk();
    stick.focus({ preventScroll: true });
    tellCursor();
}

function stopEditing() {
    if (!editor) return;
    editor = null;
    drag = null;
    $('walk').classList.remove('editing');
    $('editing').hidden = true;
    $('edit').setAttribute('aria-pressed', 'false');
    const stick = $('stick');
    stick.removeAttribute('tabindex');
    stick.setAttribute('role', 'img');
    stick.removeAttribute('aria-describedby');
    drawWalk();
}

function showLength() {
    const box = $('edit-length');
    box.value = String(editor.l);
    box.min = String(Math.max(1, ...editor.ants.map((a) => a.pos)));
    box.max = String(longestStick);
}

// The ant at a position, by its place in line, or -1.
const antAt = (pos) => editor.ants.findIndex((a) => a.pos === pos);
const antWords = (i) => `${symbol(i, editor.ants[i].dir)} at ${editor.ants[i].pos}, facing ` +
    `${editor.ants[i].dir > 0 ? 'right' : 'left'}`;

// The stick as placed: the ants where they start, the one under a pointer
// where it would go (faded where it would be taken away), and under the
// stick the place the keys stand on.
function drawEditor() {
    const stick = $('stick');
    const width = (stick.clientWidth || 600) / pictureScale();
    const { x } = drawStickScale(stick, editor.l, width);
    editor.x = x;
    editor.width = width;
    const shown = editor.ants.map((a, i) => ({ i, pos: drag && drag.i === i && drag.moved ? drag.pos : a.pos, dir: a.dir }));
    const letters = crowd(shown.length, width - 40, 22);
    const edge = letters.size * 0.4;
    const offsets = spread(shown.map((a) => x(2 * a.pos)), letters.gap, edge, width - edge);
    const nodes = shown.map((a, j) => svg('text', { class: `ant ant${a.i % 12}${drag && drag.i === a.i && drag.off ? ' away' : ''}`,
        x: x(2 * a.pos), dx: offsets[j].toFixed(2), y: 46, 'text-anchor': 'middle', 'font-size': letters.size.toFixed(1) },
    symbol(a.i, a.dir)));
    nodes.push(svg('path', { class: 'cursor', d: `M${x(2 * editor.cursor)},70 l-8,13 h16 z` }));
    stick.append(...nodes);
    stick.setAttribute('aria-label', `Placing ants on a stick of length ${editor.l}: ` +
        (editor.ants.length === 0 ? 'no ant' : editor.ants.map((a, i) => antWords(i)).join(', ')));
}

// Writes the ants into the box in place of the instance's lines, and has
// the program answer them; says what changed.
function commit(said) {
    editor.ants.sort((a, b) => a.pos - b.pos);
    const text = instanceText(editor.l, editor.ants).slice(0, -1);
    const box = stdinText();
    setStdin(box.slice(0, editor.from) + text + box.slice(editor.to));
    editor.to = editor.from + text.length;
    showCommand();
    showExample();
    showLength();
    answer({ pick: editor.index, editing: true });
    drawEditor();
    $('said').textContent = said;
}

function put(pos, dir) {
    if (editor.ants.length >= mostAnts) return tell(`The stick holds ${mostAnts} ants at most, each drawn by its letter.`);
    editor.ants.push({ pos, dir });
    editor.cursor = pos;
    editor.ants.sort((a, b) => a.pos - b.pos);
    commit(`Put ${antWords(antAt(pos))}.`);
}

function turn(i, dir = -editor.ants[i].dir) {
    editor.ants[i].dir = dir;
    editor.cursor = editor.ants[i].pos;
    commit(`Turned: ${antWords(i)}.`);
}

function takeAway(i) {
    if (editor.ants.length === 1) return tell('The stick keeps one ant at least: put another before taking this one away.');
    const [gone] = editor.ants.splice(i, 1);
    commit(`Took away the ant at ${gone.pos}.`);
}

function move(i, pos) {
    if (pos < 0 || pos > editor.l) return tell(`The stick runs from 0 to ${editor.l}.`);
    if (antAt(pos) >= 0) return tell(`An ant stands at ${pos} already.`);
    editor.ants[i].pos = pos;
    editor.cursor = pos;
    editor.ants.sort((a, b) => a.pos - b.pos);
    commit(`Moved: ${antWords(antAt(pos))}.`);
}

const tell = (words) => ($('said').textContent = words);
function tellCursor() {
    const i = antAt(editor.cursor);
    tell(i >= 0 ? `At ${editor.cursor}: ${antWords(i)}.` : `At ${editor.cursor}: no ant. Enter puts one.`);
}

// --- The keys, on the stick ----------------------------------------------------

$('stick').addEventListener('keydown', (event) => {
    if (!editor || event.ctrlKey || event.metaKey || event.altKey) return;
    const i = antAt(editor.cursor);
    const key = event.key;
    const step = { ArrowLeft: -1, ArrowRight: 1 }[key];
    if (step && event.shiftKey) {
        if (i >= 0) move(i, editor.cursor + step);
    } else if (step || key === 'Home' || key === 'End') {
        editor.cursor = step ? Math.max(0, Math.min(editor.l, editor.cursor + step)) : key === 'Home' ? 0 : editor.l;
        drawEditor();
        tellCursor();
    } else if (key === 'Enter' || key === ' ') {
        if (i >= 0) turn(i);
        else put(editor.cursor, 1);
    } else if (key.toUpperCase() === 'L' || key.toUpperCase() === 'R') {
        const dir = key.toUpperCase() === 'L' ? -1 : 1;
        if (i < 0) put(editor.cursor, dir);
        else if (editor.ants[i].dir !== dir) turn(i, dir);
    } else if (key === 'Delete' || key === 'Backspace') {
        if (i >= 0) takeAway(i);
    } else {
        return;
    }
    event.preventDefault();
});

// --- A pointer: a mouse or a finger --------------------------------------------

// Where a pointer is, in the stick's own units, and the whole position
// nearest it on the stick.
function pointerAt(event) {
    const box = $('stick').getBoundingClientRect();
    const x = ((event.clientX - box.left) * editor.width) / box.width;
    const y = ((event.clientY - box.top) * editor.width) / box.width;
    const unit = editor.x(2) - editor.x(0);
    const pos = Math.max(0, Math.min(editor.l, Math.round((x - editor.x(0)) / unit)));
    return { x, y, pos, scale: editor.width / box.width };
}

// The ant a pointer is on: the nearest within a finger's reach, or -1.
function antNear(x, scale) {
    const reach = Math.max((editor.x(2) - editor.x(0)) / 2, 22 * scale);
    let best = -1;
    editor.ants.forEach((a, i) => {
        const d = Math.abs(editor.x(2 * a.pos) - x);
        if (d <= reach && (best < 0 || d < Math.abs(editor.x(2 * editor.ants[best].pos) - x))) best = i;
    });
    return best;
}

$('stick').addEventListener('pointerdown', (event) => {
    if (!editor || event.button > 0) return;
    event.preventDefault();
    $('stick').focus({ preventScroll: true });
    $('stick').setPointerCapture(event.pointerId);
    const { x, y, pos, scale } = pointerAt(event);
    const i = antNear(x, scale);
    drag = { i, x, y, pos: i >= 0 ? editor.ants[i].pos : pos, moved: false, off: false };
});

$('stick').addEventListener('pointermove', (event) => {
    if (!editor || !drag || drag.i < 0) return;
    const { x, y, pos, scale } = pointerAt(event);
    drag.moved ||= Math.hypot(x - drag.x, y - drag.y) > 8 * scale;
    // Off the stick: well above or below it, as a finger takes a thing away.
    drag.off = Math.abs(y - 60) > 70;
    drag.pos = pos;
    if (drag.moved) drawEditor();
});

$('stick').addEventListener('pointerup', (event) => {
    if (!editor || !drag) return;
    const { i, moved, off } = drag;
    const { pos } = pointerAt(event);
    drag = null;
    if (i < 0) {
        if (antAt(pos) < 0) put(pos, 1);
        else turn(antAt(pos));
    } else if (!moved) turn(i);
    else if (off) takeAway(i);
    else if (pos !== editor.ants[i].pos) move(i, pos);
    else drawEditor();
});

$('stick').addEventListener('pointercancel', () => {
    drag = null;
    if (editor) drawEditor();
});

// --- The length, and the way in and out --------------------------------------

$('edit-length').addEventListener('change', () => {
    const last = Math.max(...editor.ants.map((a) => a.pos));
    const asked = Math.round(Number($('edit-length').value));
    if (!Number.isFinite(asked)) return showLength();
    const l = Math.max(1, last, Math.min(longestStick, asked));
    if (l === editor.l) {
        showLength();
        return tell(asked < last ? `An ant stands at ${last}: the stick is that long at least.` :
            `The stick is ${l} long.`);
    }
    editor.l = l;
    commit(asked < last ? `An ant stands at ${last}: the stick is ${l} long.` : `The stick is ${l} long.`);
});

$('edit').addEventListener('click', () => (editor ? stopEditing() : startEditing()));
$('edit-done').addEventListener('click', () => {
    stopEditing();
    $('edit').focus({ preventScroll: true });
});
// Typing in the box makes the instance the box's again.
stdinBox.addEventListener('input', stopEditing);
