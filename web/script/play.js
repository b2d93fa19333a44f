// The walk played, paused, stepped, sent back to its start or set with the
// slider, from its controls and from the keyboard wherever typing does not
// go; and shown in full screen.

let playing = 0; // the animation frame asked for, while playing
let playedAt = 0;

function play() {
    if (!walk || editor) return;
    if (walk.time >= walk.last / 2) walk.time = 0;
    $('play').textContent = 'Pause';
    $('play').setAttribute('aria-label', 'Pause');
    playedAt = performance.now();
    const mine = walk;
    const frame = (now) => {
        if (walk !== mine) return;
        const speed = Number($('speed').value) * walk.pace;
        const before = walk.time;
        // A frame's time may be a little before the moment play was pressed.
        walk.time = Math.min(walk.last / 2, walk.time + (Math.max(0, now - playedAt) / 1000) * speed);
        playedAt = now;
        showTime();
        if (walk.time >= walk.last / 2) return stopPlaying(true);
        // What happens is said as it happens; the clock, only when the walk
        // stops or steps.
        tellBetween(before, walk.time);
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
    if (!walk || guessing() || editor) return;
    stopPlaying();
    const now = walk.time / walk.step;
    const next = steps > 0 ? Math.floor(now + 1e-9) + 1 : Math.ceil(now - 1e-9) - 1;
    walk.time = Math.max(0, Math.min(walk.last / 2, next * walk.step));
    showTime();
    announce();
}

// Back to the start of the walk, paused there.
function restart() {
    if (!walk || guessing() || editor) return;
    stopPlaying();
    walk.time = 0;
    showTime();
    announce();
}

const playOrPause = () => (playing ? stopPlaying(true) : play());

$('play').addEventListener('click', playOrPause);
$('restart').addEventListener('click', restart);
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
    // The straight walks shown, the reason held back with them shows too.
    if (walk.through) release(walk.index);
    drawWalk();
});
$('save-picture').addEventListener('click', () => {
    if (walk) savePicture(`ants-walk-${walk.k + 1}.svg`);
});

// The walk's keys work wherever the focus is, but where typing goes or the
// control under it takes the key itself: a check box's Space, a select's
// and a slider's arrows and Home. On a button, Space plays or pauses instead
// of pressing it; Enter still presses it. The stick, while ants are placed
// on it, takes its keys itself.
function walkKey(event) {
    if (!walk || $('walk').hidden || guessing() || editor || event.ctrlKey || event.metaKey || event.altKey) return;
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
    } else if (event.key === 'Home' && event.type === 'keydown') {
        if (target.type === 'range' || target === $('stdout')) return;
        event.preventDefault();
        restart();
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
