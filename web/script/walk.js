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

// A new run leaves no walk of the last one.
function clearWalk() {
    stopPlaying();
    walk = null;
    ++walkAsked;
    $('walk').hidden = true;
}

// The section shows once what it shows is drawn: no frame of it is blank.
function chooseAnswer(batch, k, line) {
    startWalker();
    const asked = ++walkAsked;
    walker.postMessage({ kind: 'walk', id: asked, bytes: batch.bytes, k, mostAnts, longestStick });
    pending = { asked, batch, k, line };
}
let pending = null;

function notDrawn(heading, why) {
    stopPlaying();
    walk = null;
    $('walk-heading').textContent = heading;
    $('walk-why').textContent = 'not drawn: ' + why;
    $('walk-why').hidden = false;
    $('walk-shown').hidden = true;
    $('fullscreen').hidden = true;
    $('walk').hidden = false;
    bringWalkIntoView();
}

function walked(message) {
    if (!pending || message.id !== pending.asked) return;
    const { batch, k, line } = pending;
    pending = null;
    const heading = `Walk of the answer ${k + 1} of ${batch.label}` +
        (message.found ? `: ${plural(message.n, 'ant')} on a stick of length ${message.l}` : '');
    if (!message.found) return notDrawn(heading, 'the page cannot find this instance in its input');
    // The instance's text, selected where it was read; standard input only
    // while the text area still holds what was answered.
    if (batch.name !== null || stdinBox.value === run.text)
        selectPlace(batch, message.header[0], message.header[1], message.end, false);
    if (message.why) return notDrawn(heading, message.why);
    if (message.n > mostAnts) return notDrawn(heading, `${message.n} ants are more than the ${mostAnts} that the page draws`);
    if (message.l > longestStick)
        return notDrawn(heading, `a stick of length ${message.l} is longer than the ${longestStick} that the page draws`);
    if (message.rows < 0) return notDrawn(heading, 'the walk does not end within the time that the stick allows');
    const instance = { l: message.l, n: message.n, ants: message.ants };
    const n = instance.ants.length;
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
    const falls = instance.ants.map((a, i) => {
        let t = 0;
        while (t + 1 < rows.length && rows[t + 1][i]) ++t;
        return { row: t, left: rows[t][i].pos === 0 && rows[t][i].dir < 0 };
    });
    const last = rows.length - 1;
    const named = instance.ants.map((a) => a.pos).filter((pos, i) => falls[i].row === last);
    // The answer line, as the program counted it, and the walk, as its pass
    // moved the ants, must agree; where they do not, the page has found
    // another instance than the one answered.
    const said = /in (-?\d+) seconds - started at (-?\d+)(?: and (-?\d+))?\./.exec(line);
    const agree = said && Number(said[1]) * 2 === last &&
        named.join(' ') === [said[2], said[3]].filter((x) => x !== undefined).join(' ');
    if (!agree) return notDrawn(heading, 'the page reads this instance otherwise than the program did');

    stopPlaying();
    walk = { batch, k, instance, rows, falls, last, time: 0, through: $('through').checked };
    $('walk-heading').textContent = heading;
    $('walk-why').hidden = true;
    $('walk-shown').hidden = false;
    $('fullscreen').hidden = false;
    $('walk').hidden = false;
    const slider = $('time');
    slider.max = String(last / 2);
    slider.value = '0';
    $('fact').textContent = explanation(instance);
    makeLegend();
    drawWalk();
    bringWalkIntoView();
    announce();
    if (!reducedMotion.matches) play();
}

// Both pictures, at the size the section now has: the space-time picture
// as tall as leaves the section's head and controls on the screen with it.
function drawWalk() {
    if (!walk) return;
    const section = $('walk');
    const pictures = section.querySelector('.pictures');
    const caption = $('spacetime-caption').offsetHeight + $('save-picture').offsetHeight + 24;
    const above = pictures.getBoundingClientRect().top - section.getBoundingClientRect().top;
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
    const { falls, last, instance } = walk;
    const list = $('legend');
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
    const items = $('legend').children;
    walk.falls.forEach((f, i) => {
        const fell = items[i].lastChild;
        const shown = walk.time * 2 >= f.row;
        if (fell.hidden === shown) fell.hidden = !shown;
    });
}

const timeText = (time) => `${Math.round(time * 100) / 100} s`;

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
    const t = Math.min(Math.floor(walk.time * 2), walk.last);
    const between = walk.time * 2 - t;
    const words = walk.instance.ants.map((a, i) => {
        const now = walk.rows[t][i];
        const next = t + 1 < walk.rows.length ? walk.rows[t + 1][i] : null;
        if (!now || (between > 0 && !next)) return `${symbol(i, a.dir)} has fallen`;
        const half = between > 0 ? now.pos + (next.pos - now.pos) * between : now.pos;
        const dir = between > 0 ? next.dir : now.dir;
        return `${symbol(i, dir)} at ${Math.round(half * 50) / 100} facing ${dir > 0 ? 'right' : 'left'}`;
    });
    $('stick').setAttribute('aria-label', `The stick of length ${l} at ${timeText(walk.time)}: ${words.join(', ')}`);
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
        const speed = Number($('speed').value);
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

// A step lands on the next half second either way.
function stepBy(halves) {
    if (!walk) return;
    stopPlaying();
    const now = walk.time * 2;
    const next = halves > 0 ? Math.floor(now + 1e-9) + 1 : Math.ceil(now - 1e-9) - 1;
    walk.time = Math.max(0, Math.min(walk.last, next)) / 2;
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
    if (!walk || $('walk').hidden || event.ctrlKey || event.metaKey || event.altKey) return;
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
