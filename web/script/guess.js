// The lesson's holds on a walk. With Guess first ticked, an answer's line,
// its walk and its deciding fact wait until the class has guessed and asked
// for them: the stick shows the ants as they start, and nothing that tells.
// With the straight walks held back, the walk shows, but its straight walks
// and the reason wait until the teacher shows them. Each guess stays beside
// its answer, by the answer's place in the list, until the next run.
const revealed = new Set();
const guesses = new Map();
const released = new Set(); // the walks whose straight walks have been shown
const guessing = () => $('guess').checked && walk !== null && !revealed.has(walk.index);
const hidden = (index) => $('guess').checked && !revealed.has(index);
const heldBack = (index) => $('hold').checked && !inRound() && !released.has(index);

// A new run starts a new lesson: nothing of it guessed or shown yet.
function newLesson() {
    revealed.clear();
    guesses.clear();
    released.clear();
}

function reveal(index) {
    if (revealed.has(index)) return;
    revealed.add(index);
    stdoutView.redraw([index]);
}

function release(index) {
    released.add(index);
    showGuess();
}

// The ants to choose from: each by its letter and where it starts, and for
// the second of two, none.
function antOptions(none) {
    const options = walk.instance.ants.map((a, i) => {
        const option = document.createElement('option');
        option.value = String(i);
        option.textContent = `${symbol(i, a.dir)}, which starts at ${a.pos}`;
        return option;
    });
    if (none) {
        const option = document.createElement('option');
        option.value = '';
        option.textContent = 'no other: one ant falls last';
        options.unshift(option);
    }
    return options;
}

function showGuess() {
    if (!walk) return;
    const waiting = guessing();
    $('walk').classList.toggle('guessing', waiting);
    $('walk').classList.toggle('held', !waiting && heldBack(walk.index));
    $('held-note').hidden = waiting || !heldBack(walk.index);
    $('guess-form').hidden = !waiting;
    if (waiting) {
        stopPlaying();
        walk.time = 0;
        $('guess-ants').hidden = walk.many;
        $('guess-starts').hidden = !walk.many;
        $('guess-ant').replaceChildren(...(walk.many ? [] : antOptions(false)));
        $('guess-other').replaceChildren(...(walk.many ? [] : antOptions(true)));
        $('guess-start').required = walk.many;
        for (const id of ['guess-start', 'guess-start-other', 'guess-time']) $(id).value = '';
        $('guess-time').required = true;
    }
    // The guess beside the answer; in a round, at the top, where the
    // pupil looks next.
    const guess = guesses.get(walk.index);
    const told = inRound() ? $('round-verdict') : $('guessed');
    $('guessed').hidden = $('round-verdict').hidden = true;
    told.hidden = waiting || !guess;
    if (!waiting && guess) {
        const { parts, right } = verdict(guess);
        told.replaceChildren(...parts.map((text, i) => {
            const part = document.createElement('span');
            part.className = ['guess-said', 'answer-said', 'verdict'][i];
            part.textContent = text;
            return part;
        }));
        told.classList.toggle('right', right);
    }
}

// A guess against the answer: what was guessed and what is so, whether the
// ants named are those that fall last (both of two, or one of them), and
// how far the time is off. Right is all of it right.
function verdict(guess) {
    const answerTime = walk.last / 2;
    const named = walk.many ? walk.starts.map((s) => `the ant that started at ${s.toLocaleString('en')}`) :
        walk.named.map((i) => `${symbol(i, walk.instance.ants[i].dir)}, which started at ${walk.instance.ants[i].pos}`);
    const answer = walk.starts;
    const both = guess.starts.filter((s) => answer.includes(s)).length;
    let ants;
    if (both === answer.length && guess.starts.length === answer.length) ants = answer.length === 1 ? 'The right ant' : 'The right two ants';
    else if (both === 0) ants = guess.starts.length === 1 ? 'Another ant' : 'Other ants';
    else if (answer.length === 2 && guess.starts.length === 1) ants = 'One of the two: both fall last, at once';
    else if (answer.length === 1) ants = 'One of the two is the right ant, but only it falls last';
    else ants = 'One of the two is right';
    const off = guess.time - answerTime;
    const timeWords = off === 0 ? 'the right time' : `${seconds(Math.abs(off))} ${off < 0 ? 'short' : 'too long'}`;
    const right = both === answer.length && guess.starts.length === answer.length && off === 0;
    // In three parts, of which full screen leaves out the answer: the
    // pictures and the fact beside them say it there.
    return {
        right,
        parts: [`${inRound() ? (right ? 'Right! ' : 'Not quite. ') : ''}The guess: ${guess.words}, after ${seconds(guess.time)}. `,
            `The answer: ${named.join(' and ')}, after ${seconds(answerTime)}. `, `${ants}, and ${timeWords}.`],
    };
}

// The guess in the form: the ants it names (one, or two where a second is
// named) by where they started, and the time.
function guessGiven() {
    const time = Number($('guess-time').value);
    if (walk.many) {
        const starts = [$('guess-start').value, $('guess-start-other').value].filter((v) => v !== '').map(Number);
        const unique = [...new Set(starts)];
        return { starts: unique, time,
            words: unique.map((s) => `the ant that started at ${s.toLocaleString('en')}`).join(' and ') };
    }
    const places = [...new Set([$('guess-ant').value, $('guess-other').value].filter((v) => v !== '').map(Number))]
        .sort((a, b) => a - b);
    const ants = places.map((place) => walk.instance.ants[place]);
    return { starts: ants.map((a) => a.pos), time,
        words: places.map((place, j) => `${symbol(place, ants[j].dir)}, which started at ${ants[j].pos}`).join(' and ') };
}

// Where a guess is given, for the focus to go to.
const focusGuess = () => (walk.many ? $('guess-start') : $('guess-ant')).focus({ preventScroll: true });
let focusGuessOnShow = false;

$('guess-form').addEventListener('submit', (event) => {
    event.preventDefault();
    if (!walk) return;
    const guess = guessGiven();
    guesses.set(walk.index, guess);
    reveal(walk.index);
    if (inRound()) scoreGuess(walk.index, verdict(guess).right);
    showGuess();
    showRound();
    drawWalk();
    announce();
    // In a round, the next instance is the pupil's next move.
    if (inRound() && !$('round-next').hidden) $('round-next').focus({ preventScroll: true });
    else $('walk').focus({ preventScroll: true });
    if (!reducedMotion.matches) play();
});

// Ticked, the walk shown waits for a guess, and the focus goes where the
// guess is given; the worksheet's key hides.
$('guess').addEventListener('change', () => {
    if ($('guess').checked) {
        revealed.clear();
        hideKey();
    }
    stdoutView.redraw(Array.from({ length: stdoutView.length }, (_, i) => i));
    keepLesson();
    if (!walk) return;
    showGuess();
    drawWalk();
    if (guessing()) {
        focusGuess();
        $('guess-form').scrollIntoView({ block: 'nearest' });
    }
});

$('hold').addEventListener('change', () => {
    released.clear();
    keepLesson();
    if (!walk) return;
    if (heldBack(walk.index)) {
        $('through').checked = false;
        walk.through = false;
    }
    showGuess();
    drawWalk();
});
