// The walk of a chosen answer's instance: found and moved by the program in a
// worker of its own, then shown on the stick and in the space-time picture,
// played, paused and stepped, and told in words.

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
// that ends with no walk to show takes it away.
function clearWalk(keepPlace = false) {
    stopPlaying();
    walk = null;
    pending = null;
    ++walkAsked;
    $('walk').classList.toggle('old', keepPlace && !$('walk').hidden);
    $('walk').inert = $('walk').classList.contains('old');
    if (!keepPlace) $('walk').hidden = true;
    $('guess-form').hidden = true;
}

// The section shows once what it shows is drawn: no frame of it is blank.
// A walk chosen by the person comes into view; the one the page shows by
// itself, of the first answer, leaves the page where it is.
function chooseAnswer(batch, k, line, index, scroll = true) {
    startWalker();
    const asked = ++walkAsked;
    walker.postMessage({ kind: 'walk', id: asked, run: run.id, batch: batch.index, k, mostAnts, longestStick });
    pending = { asked, batch, k, line, index, scroll };
}
let pending = null;

function notDrawn(heading, why, scroll) {
    stopPlaying();
    walk = null;
    $('walk-heading').textContent = heading;
    $('walk-why').textContent = 'not drawn: ' + why;
    $('walk-why').hidden = false;
    $('walk').classList.remove('old');
    $('walk').inert = false;
    $('walk-shown').hidden = true;
    $('guess-form').hidden = true;
    $('fullscreen').hidden = true;
    $('walk').hidden = false;
    if (scroll) bringWalkIntoView();
}

// The answer line as the program wrote it: the time and the starts of the
// ants named.
function answerSaid(line) {
    const said = /in (-?\d+) seconds - started at (-?\d+)(?: and (-?\d+))?\./.exec(line);
    return said && { time: Number(said[1]), starts: [said[2], said[3]].filter((x) => x !== undefined).map(Number) };
}

function walked(message) {
    if (!pending || message.id !== pending.asked) return;
    const { batch, k, line, index, scroll } = pending;
    pending = null;
    const heading = `Walk of the answer ${k + 1} of ${batch.label}` + (message.found ?
        `: ${message.n.toLocaleString('en')} ant${message.n === 1 ? '' : 's'} on a stick of length ` +
        `${message.l.toLocaleString('en')}` : '');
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
    walk = Object.assign(next, { batch, k, index, said, time: 0, through: $('through').checked });
    $('walk-heading').textContent = heading;
    $('walk-why').hidden = true;
    $('walk-shown').hidden = false;
    $('fullscreen').hidden = false;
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
    drawWalk();
    if (scroll) bringWalkIntoView();
    announce();
    if (!reducedMotion.matches && !guessing()) play();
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
    // In full screen the stick stands above the whole walk, not beside it.
    const top = (document.fullscreenElement ? section.querySelector('.spacetime') : pictures).getBoundingClientRect().top;
    const above = top - section.getBoundingClientRect().top;
    const screen = document.fullscreenElement ? section.clientHeight : window.innerHeight;
    const tallest = Math.max(240, screen - above - caption);
    section.classList.toggle('through', walk.through);
    drawStick(walk);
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
    drawAnts(walk);
    showNow(walk);
    const slider = $('time');
    slider.value = String(walk.time);
    slider.setAttribute('aria-valuetext', timeText(walk.time));
    $('clock').textContent = timeText(walk.time);
    showLegend();
}

// What a screen reader hears, when the walk stops or steps rather than while
// it plays: the time, and the stick in words.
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
    const end = walk.time * 2 >= walk.last ? ', the last ant falls' : '';
    $('said').textContent = timeText(walk.time) + end;
}

let playing = 0; // the animation frame asked for, while playing
let playedAt = 0;

function play() {
    if (!walk) return;
    if (walk.time >= walk.last / 2) walk.time = 0;
    $('play').textContent = 'Pause';
    $('play').setAttribute('aria-label', 'Pause');
    playedAt = performance.now();
    const mine = walk;
    const frame = (now) => {
        if (walk !== mine) return;
        const speed = Number($('speed').value) * walk.pace;
        // A frame's time may be a little before the moment play was pressed.
        walk.time = Math.min(walk.last / 2, walk.time + (Math.max(0, now - playedAt) / 1000) * speed);
        playedAt = now;
        showTime();
        if (walk.time >= walk.last / 2) return stopPlaying(true);
        playing = requestAnimationFrame(frame);
    };
    playing = requestAnimationFrame(frame);
}

function stopPlaying(say = false) {
    const was = playing;
    if (playing) cancelAnimationFrame(playing);
    playing = 0;
    $('play').textContent = 'Play';
    $('play').setAttribute('aria-label', 'Play');
    if (was && say) announce();
}

// A step lands on the next step either way: half a second, or for a long
// walk of a crowd, a round fortieth of it.
function stepBy(steps) {
    if (!walk || guessing()) return;
    stopPlaying();
    const now = walk.time / walk.step;
    const next = steps > 0 ? Math.floor(now + 1e-9) + 1 : Math.ceil(now - 1e-9) - 1;
    walk.time = Math.max(0, Math.min(walk.last / 2, next * walk.step));
    showTime();
    announce();
}

const playOrPause = () => (playing ? stopPlaying(true) : play());

$('play').addEventListener('click', playOrPause);
$('back').addEventListener('click', () => stepBy(-1));
$('forward').addEventListener('click', () => stepBy(1));
$('time').addEventListener('input', () => {
    if (!walk) return;
    stopPlaying();
    walk.time = Number($('time').value);
    showTime();
    announce();
});
$('through').addEventListener('change', () => {
    if (!walk) return;
    walk.through = $('through').checked;
    drawWalk();
});
$('save-picture').addEventListener('click', () => {
    if (walk) savePicture(`ants-walk-${walk.k + 1}.svg`);
});

// The walk's keys work wherever the focus is, but where typing goes or the
// control under it takes the key itself: a check box's Space, a select's
// and a slider's arrows. On a button, Space plays or pauses instead of
// pressing it; Enter still presses it.
function walkKey(event) {
    if (!walk || $('walk').hidden || guessing() || event.ctrlKey || event.metaKey || event.altKey) return;
    const target = event.target;
    if (typingIn(target) || target.tagName === 'SELECT') return;
    if (event.key === ' ') {
        if (target.type === 'checkbox') return;
        event.preventDefault();
        if (event.type === 'keydown' && !event.repeat) playOrPause();
    } else if ((event.key === 'ArrowLeft' || event.key === 'ArrowRight') && event.type === 'keydown') {
        if (target.type === 'range') return;
        event.preventDefault();
        stepBy(event.key === 'ArrowLeft' ? -1 : 1);
    }
}
document.addEventListener('keydown', walkKey);
// A button pressed with Space is clicked when the key comes up.
document.addEventListener('keyup', walkKey);

// What the mouse (or a finger) sets among the walk's controls gives the keys
// back to the walk: the focus moves from the control to the walk's section,
// so that Space plays rather than unticks the box just ticked, and the
// arrows step rather than change the speed just chosen. A control reached
// and set from the keyboard keeps the focus, and its keys.
let pointed = false;
document.addEventListener('pointerdown', () => (pointed = true), true);
document.addEventListener('keydown', () => (pointed = false), true);
for (const control of $('walk-controls').querySelectorAll('input, select, button'))
    control.addEventListener(control.tagName === 'BUTTON' ? 'click' : 'change', () => {
        if (pointed && document.activeElement === control) $('walk').focus({ preventScroll: true });
    });

// --- Full screen -------------------------------------------------------------

$('fullscreen').addEventListener('click', () => {
    if (document.fullscreenElement) document.exitFullscreen();
    else $('walk').requestFullscreen().catch(() => {});
});
document.addEventListener('fullscreenchange', () => {
    const full = document.fullscreenElement === $('walk');
    $('fullscreen').textContent = full ? 'Leave full screen' : 'Full screen';
    drawWalk();
});

let resizing = 0;
window.addEventListener('resize', () => {
    cancelAnimationFrame(resizing);
    resizing = requestAnimationFrame(drawWalk);
});

// --- Guess first ---------------------------------------------------------------

// With Guess first ticked, an answer's line, its walk and its deciding fact
// wait until the class has guessed and asked for them: the stick shows the
// ants as they start, and nothing that tells. Each guess stays beside its
// answer, by the answer's place in the list, until the next run.
const revealed = new Set();
const guesses = new Map();
const guessing = () => $('guess').checked && walk !== null && !revealed.has(walk.index);
const hidden = (index) => $('guess').checked && !revealed.has(index);

function reveal(index) {
    if (revealed.has(index)) return;
    revealed.add(index);
    stdoutView.redraw([index]);
}

function showGuess() {
    if (!walk) return;
    const waiting = guessing();
    $('walk').classList.toggle('guessing', waiting);
    $('guess-form').hidden = !waiting;
    if (waiting) {
        stopPlaying();
        walk.time = 0;
        $('guess-ant-label').hidden = walk.many;
        $('guess-start-label').hidden = !walk.many;
        $('guess-ant').replaceChildren(...(walk.many ? [] : walk.instance.ants.map((a, i) => {
            const option = document.createElement('option');
            option.value = String(i);
            option.textContent = `${symbol(i, a.dir)}, which starts at ${a.pos}`;
            return option;
        })));
        $('guess-start').required = walk.many;
        $('guess-start').value = '';
        $('guess-time').value = '';
        $('guess-time').required = true;
    }
    const guess = guesses.get(walk.index);
    $('guessed').hidden = waiting || !guess;
    if (!waiting && guess) $('guessed').textContent = guessWords(guess);
}

function guessWords(guess) {
    const answerTime = walk.last / 2;
    const named = walk.many ? walk.starts.map((s) => `the ant that started at ${s.toLocaleString('en')}`) :
        walk.named.map((i) => `${symbol(i, walk.instance.ants[i].dir)}, which started at ${walk.instance.ants[i].pos}`);
    const antRight = walk.starts.includes(guess.start);
    const off = guess.time - answerTime;
    const timeWords = off === 0 ? 'the right time' : `${seconds(Math.abs(off))} ${off < 0 ? 'short' : 'too long'}`;
    return `The guess: ${guess.words}, after ${seconds(guess.time)}. The answer: ${named.join(' and ')}, after ` +
        `${seconds(answerTime)}. ${antRight ? 'The right ant' : 'Another ant'}, and ${timeWords}.`;
}

$('guess-form').addEventListener('submit', (event) => {
    event.preventDefault();
    if (!walk) return;
    const time = Number($('guess-time').value);
    let start;
    let words;
    if (walk.many) {
        start = Number($('guess-start').value);
        words = `the ant that started at ${start.toLocaleString('en')}`;
    } else {
        const place = Number($('guess-ant').value);
        const ant = walk.instance.ants[place];
        start = ant.pos;
        words = `${symbol(place, ant.dir)}, which started at ${ant.pos}`;
    }
    guesses.set(walk.index, { start, time, words });
    reveal(walk.index);
    showGuess();
    drawWalk();
    announce();
    $('walk').focus({ preventScroll: true });
    if (!reducedMotion.matches) play();
});

$('guess').addEventListener('change', () => {
    if ($('guess').checked) revealed.clear();
    stdoutView.redraw(Array.from({ length: stdoutView.length }, (_, i) => i));
    if (!walk) return;
    showGuess();
    drawWalk();
});
