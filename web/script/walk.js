// The walk of a chosen answer's instance: found and moved by the program in a
// worker of its own, then shown on the stick and in the space-time picture,
// and told in words. Playing it is play.js's; guessing it first, guess.js's.

let walk = null; // the walk shown: its instance, rows, falls and the time shown
let walker = null; // the worker that finds instances and moves ants, apart from the one that answers
let walkAsked = 0; // the last walk asked of it; an answer to an earlier one is late
const reducedMotion = matchMedia('(prefers-reduced-motion: reduce)');

function startWalker() {
    if (walker) return;
    walker = new Worker(workerUrl);
    walker.onmessage = (event) => walked(event.data);
    walker.postMessage({ kind: 'ready' });
}

// A new run leaves no walk of the last one. While it runs, the last walk
// keeps its place, faded and out of reach, so that the page below it does
// not jump up and back down when the new run's first walk comes; a run
// that ends with no walk to show takes it away. A run made by an edit on
// the stick leaves the walk in reach, where the hands editing it are.
function clearWalk(keepPlace = false, editing = false) {
    stopPlaying();
    walk = null;
    pending = null;
    ++walkAsked;
    const old = keepPlace && !editing && !$('walk').hidden;
    $('walk').classList.toggle('old', old);
    $('walk').inert = old;
    if (!keepPlace) {
        $('walk').hidden = true;
        stopEditing();
    }
    $('guess-form').hidden = true;
}

// The section shows once what it shows is drawn: no frame of it is blank.
// A walk chosen by the person comes into view; the one the page shows by
// itself, of the first answer, leaves the page where it is.
function chooseAnswer(batch, k, line, index, scroll = true) {
    // Another instance's walk ends the placing of this one's ants.
    if (editor && index !== editor.index) stopEditing();
    startWalker();
    const asked = ++walkAsked;
    walker.postMessage({ kind: 'walk', id: asked, run: run.id, batch: batch.index, k, mostAnts, longestStick });
    pending = { asked, batch, k, line, index, scroll };
}
let pending = null;

function notDrawn(heading, why, scroll) {
    stopPlaying();
    stopEditing();
    walk = null;
    $('walk-heading').textContent = heading;
    $('walk-why').textContent = 'not drawn: ' + why;
    $('walk-why').hidden = false;
    $('walk').classList.remove('old');
    $('walk').inert = false;
    $('walk-shown').hidden = true;
    $('guess-form').hidden = true;
    $('fullscreen').hidden = true;
    $('edit').hidden = true;
    $('walk').hidden = false;
    if (scroll) bringWalkIntoView();
}

// The answer line as the program wrote it: the time and the starts of the
// ants named.
function answerSaid(line) {
    const said = /in (-?\d+) seconds - started at (-?\d+)(?: and (-?\d+))?\./.exec(line);
    return said && { time: Number(said[1]), starts: [said[2], said[3]].filter((x) => x !== undefined).map(Number) };
}

// The walk's heading: the instance by its place in its batch (or in a
// pupil's round), and its size.
function walkHeading(batch, k, message) {
    const which = inRound() ? `Instance ${k + 1} of ${stdoutView.length}` :
        `Instance ${k + 1}${batch.name === null ? '' : ` of ${batch.name}`}`;
    const ants = `${message.n.toLocaleString('en')} ant${message.n === 1 ? '' : 's'}`;
    return which + (message.found ? `: ${ants} on a stick of length ${message.l.toLocaleString('en')}` : '');
}

function walked(message) {
    if (!pending || message.id !== pending.asked) return;
    const { batch, k, line, index, scroll } = pending;
    pending = null;
    const heading = walkHeading(batch, k, message);
    // An answer with no walk to guess from is shown as it is.
    if (!message.found || message.why) reveal(index);
    if (!message.found) return notDrawn(heading, 'the page cannot find this instance in its input', scroll);
    // The instance's text, selected where it was read; standard input only
    // while it still holds what was answered. In a task of its own, after
    // the walk's: a large instance lays out the viewer's lines.
    const asked = walkAsked;
    setTimeout(() => {
        if (walkAsked === asked && (batch.name !== null || stdinText() === run.text))
            selectPlace(batch, message.header[0], message.header[1], message.end, false);
    });
    if (message.why) return notDrawn(heading, message.why, scroll);
    const said = answerSaid(line);
    const many = message.lefts !== undefined;
    let next;
    if (many) {
        const side = { l: message.l, lefts: message.lefts, rights: message.rights, n: message.n };
        const { longest, named, starts } = deciding(side);
        // The walk takes as long as its longest straight walk; played at
        // one speed, a long one lasts about ten seconds, and a step is a
        // fortieth of it, in round numbers.
        const pace = longest <= 20 ? 1 : labelStep(longest / 10, 1);
        next = { many: true, side, instance: { l: message.l }, last: 2 * longest, named, starts, pace,
            step: pace === 1 ? 0.5 : labelStep(longest / 40, 1) };
    } else {
        const instance = { l: message.l, n: message.n, ants: message.ants };
        next = rowsOf(instance, message);
        if (next.rows.length === 0) return notDrawn(heading, 'the walk does not end within the time that the stick allows',
            scroll);
        Object.assign(next, { instance, side: sides(message.l, message.ants), pace: 1, step: 0.5 });
    }
    // The answer line, as the program counted it, and the walk, as its pass
    // moved the ants (or, for a crowd, as counting finds them), must agree;
    // where they do not, the page has found another instance than the one
    // answered.
    const agree = said && said.time * 2 === next.last && next.starts.join(' ') === said.starts.join(' ');
    if (!agree) {
        reveal(index);
        return notDrawn(heading, 'the page reads this instance otherwise than the program did', scroll);
    }
    stopPlaying();
    // Straight walks held back stay so until shown for this walk.
    if (heldBack(index)) $('through').checked = false;
    walk = Object.assign(next, { batch, k, index, said, time: 0, through: $('through').checked, header: message.header,
        end: message.end });
    walk.events = eventsOf(walk);
    $('walk-heading').textContent = heading;
    $('walk-why').hidden = true;
    $('walk-shown').hidden = false;
    $('fullscreen').hidden = false;
    $('edit').hidden = !editable(walk) && !editor;
    $('walk').hidden = false;
    $('walk').classList.toggle('many', walk.many);
    $('walk').classList.remove('old');
    $('walk').inert = false;
    const slider = $('time');
    slider.max = String(walk.last / 2);
    slider.step = String(walk.step);
    slider.value = '0';
    const step = walk.step.toLocaleString('en');
    for (const [id, sign, words] of [['back', '−', 'back'], ['forward', '+', 'on']]) {
        const text = walk.step === 0.5 ? `${sign}½ s` : `${sign}${step} s`;
        $(id).textContent = text;
        $(id).setAttribute('aria-label', `${text}: ${words} ${walk.step === 0.5 ? 'half a second' : seconds(walk.step)}`);
    }
    $('keys-step').textContent = walk.step === 0.5 ? 'half a second' : seconds(walk.step);
    $('fact').textContent = explanation(walk.side, !walk.many);
    makeLegend();
    showGuess();
    showRound();
    if (focusGuessOnShow && guessing()) focusGuess();
    focusGuessOnShow = false;
    drawWalk();
    if (scroll) bringWalkIntoView();
    announce();
    keepLesson();
    if (!reducedMotion.matches && !guessing() && !editor && !inRound()) play();
}

// The rows of a walk drawn ant by ant, each ant's fall, and the starts of
// the ants that fall last; no rows where the walk did not end.
function rowsOf(instance, message) {
    const n = instance.ants.length;
    const rows = [];
    for (let t = 0; t < Math.max(0, message.rows); ++t) {
        const row = [];
        for (let i = 0; i < n; ++i) {
            const dir = message.data[2 * (t * n + i) + 1];
            row.push(dir === 0 ? null : { pos: message.data[2 * (t * n + i)], dir });
        }
        rows.push(row);
    }
    if (rows.length === 0) return { rows };
    // Each ant's fall: the last row it stands in, and by which end.
    const falls = instance.ants.map((a, i) => {
        let t = 0;
        while (t + 1 < rows.length && rows[t + 1][i]) ++t;
        return { row: t, left: rows[t][i].pos === 0 && rows[t][i].dir < 0 };
    });
    const last = rows.length - 1;
    const named = [];
    instance.ants.forEach((a, i) => {
        if (falls[i].row === last) named.push(i);
    });
    return { many: false, rows, falls, last, named, starts: named.map((i) => instance.ants[i].pos) };
}

// Both pictures, at the size the section now has: the space-time picture
// as tall as leaves the section's head and controls on the screen with it.
function drawWalk() {
    if (!walk) return;
    const section = $('walk');
    const pictures = section.querySelector('.pictures');
    const caption = $('spacetime-caption').offsetHeight + $('save-picture').offsetHeight + 24;
    // In full screen on a wide screen the stick stands above the whole walk,
    // not beside it; on a phone, as outside full screen, the walk comes
    // under the stick and its words, and takes the screen's height.
    const full = document.fullscreenElement;
    const wide = innerWidth > 760;
    const top = (full && wide ? section.querySelector('.spacetime') : pictures).getBoundingClientRect().top;
    const above = wide ? top - section.getBoundingClientRect().top : 0;
    const screen = full ? section.clientHeight : window.innerHeight;
    const tallest = Math.max(240, screen - above - caption);
    section.classList.toggle('through', walk.through);
    if (editor) drawEditor();
    else drawStick(walk);
    drawSpacetime(walk, tallest);
    showTime();
}

function bringWalkIntoView() {
    const section = $('walk');
    if (document.fullscreenElement) return;
    section.scrollIntoView({ block: 'start' });
}

function makeLegend() {
    const list = $('legend');
    if (walk.many) {
        // A crowd has no list of ants: what it has, in a few lines.
        const { lefts, rights } = walk.side;
        const item = (text) => {
            const li = document.createElement('li');
            li.textContent = text;
            return li;
        };
        list.replaceChildren(
            item(`${plural(rights.length, 'ant')} facing right, drawn in blue above the stick`),
            item(`${plural(lefts.length, 'ant')} facing left, drawn in red below it`),
            ...walk.named.map((place, j) => item(`the last ant${walk.named.length > 1 ? ` (${j + 1})` : ''}: the ` +
                `${ordinal(place + 1)} from the left, started at ${walk.starts[j].toLocaleString('en')}, falls after ` +
                `${(walk.last / 2).toLocaleString('en')} s`)));
        return;
    }
    const { falls, last, instance } = walk;
    list.replaceChildren(...instance.ants.map((a, i) => {
        const item = document.createElement('li');
        const name = document.createElement('span');
        name.className = `name ant${i % 12}`;
        name.textContent = symbol(i, a.dir);
        item.append(name, ` ${i < letters ? '' : i + 1 + ': '}started at ${a.pos} facing ${a.dir > 0 ? 'right' : 'left'}`);
        const f = falls[i];
        const fell = document.createElement('span');
        fell.className = 'fell';
        fell.textContent = `, fell off the ${f.left ? 'left' : 'right'} end after ${f.row / 2} s` +
            (f.row === last ? '  <- last' : '');
        fell.hidden = true;
        item.append(fell);
        return item;
    }));
}

function showLegend() {
    if (walk.many) return;
    const items = $('legend').children;
    walk.falls.forEach((f, i) => {
        const fell = items[i].lastChild;
        const shown = walk.time * 2 >= f.row;
        if (fell.hidden === shown) fell.hidden = !shown;
    });
}

const timeText = (time) => `${(Math.round(time * 100) / 100).toLocaleString('en')} s`;

function showTime() {
    if (!walk) return;
    if (editor) drawEditor();
    else drawAnts(walk);
    showNow(walk);
    const slider = $('time');
    slider.value = String(walk.time);
    slider.setAttribute('aria-valuetext', timeText(walk.time));
    $('clock').textContent = timeText(walk.time);
    showLegend();
    showTold();
}

// What a screen reader hears, when the walk stops or steps rather than while
// it plays: the time, what happens then, and the stick in words.
function announce() {
    if (!walk) return;
    const { l } = walk.instance;
    let words;
    if (walk.many) {
        // While the class guesses, where the last ant is would tell.
        const where = walk.named.map((place) => standing(walk.side, place, walk.time)).filter(Boolean);
        const last = where.length === 0 ? 'the last ant has fallen' : 'the last ant ' +
            where.map((a) => `at ${(Math.round(a.pos * 100) / 100).toLocaleString('en')} facing ` +
                `${a.dir > 0 ? 'right' : 'left'}`).join(' and ');
        words = plural(walk.side.n, 'ant') + (guessing() ? '' : `; ${last}`);
    } else {
        const t = Math.min(Math.floor(walk.time * 2), walk.last);
        const between = walk.time * 2 - t;
        words = walk.instance.ants.map((a, i) => {
            const now = walk.rows[t][i];
            const next = t + 1 < walk.rows.length ? walk.rows[t + 1][i] : null;
            if (!now || (between > 0 && !next)) return `${symbol(i, a.dir)} has fallen`;
            const half = between > 0 ? now.pos + (next.pos - now.pos) * between : now.pos;
            const dir = between > 0 ? next.dir : now.dir;
            return `${symbol(i, dir)} at ${Math.round(half * 50) / 100} facing ${dir > 0 ? 'right' : 'left'}`;
        }).join(', ');
    }
    $('stick').setAttribute('aria-label', `The stick of length ${l.toLocaleString('en')} at ${timeText(walk.time)}: ${words}`);
    if (editor) return;
    const now = guessing() ? [] : walk.events.filter((e) => e.time > 0 && e.time === walk.time).map((e) => e.what);
    const end = walk.time * 2 >= walk.last && now.length === 0 ? ', the last ant falls' : '';
    $('said').textContent = timeText(walk.time) + end + (now.length > 0 ? ': ' + now.join('; ') : '');
}
