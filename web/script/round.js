// A pupils' round, on their own phones: a link (or a saved page) of a
// worksheet's instances, opened with &round, gives them one at a time to
// guess; each guess is told right or wrong with the walk and the reason, and
// the score stays on the phone, in its own storage, by the worksheet: a
// reload, or the link opened again, goes on where the pupil was. Nothing is
// sent anywhere. The page shows the walk alone, with the round's score and
// its next instance.

let round = null; // {key, results: {answer index: right}}
const inRound = () => round !== null;

function startRound(text) {
    round = { key: 'ants-round:' + sumOf(text), results: {} };
    try {
        const kept = JSON.parse(localStorage.getItem(round.key));
        if (kept && typeof kept === 'object') round.results = kept;
    } catch {
        // Nothing kept, or storage refused: the round starts afresh.
    }
    document.body.classList.add('round');
    $('guess').checked = true;
    $('round-bar').hidden = false;
}

function stopRound() {
    round = null;
    document.body.classList.remove('round');
    $('round-bar').hidden = true;
}

function keepRound() {
    try {
        localStorage.setItem(round.key, JSON.stringify(round.results));
    } catch {
        // Storage refused: the score lasts as long as the page.
    }
}

// The answers of the round, by their places in the list.
const roundAnswers = () => stdoutView.lines.map((line, i) => (line.k >= 0 ? i : -1)).filter((i) => i >= 0);
const guessed = (index) => Object.hasOwn(round.results, index);

// Where the round opens: at the first instance not yet guessed.
function roundStart() {
    let first = 0;
    while (Object.hasOwn(round.results, first)) ++first;
    return first;
}

function scoreGuess(index, right) {
    round.results[index] = right;
    keepRound();
}

// The next instance not guessed after the one shown, or before it; none
// once all are.
function nextInRound() {
    const all = roundAnswers();
    const at = walk ? all.indexOf(walk.index) : -1;
    return [...all.slice(at + 1), ...all.slice(0, Math.max(0, at))].find((i) => !guessed(i)) ?? -1;
}

function showRound() {
    if (!inRound()) return;
    const all = roundAnswers();
    const done = all.filter(guessed);
    const right = done.filter((i) => round.results[i]).length;
    const shownGuessed = walk !== null && !guessing();
    const next = nextInRound();
    $('round-next').hidden = !shownGuessed || next < 0;
    $('round-again').hidden = !shownGuessed || next >= 0;
    $('round-score').textContent = done.length === 0 ? `${plural(all.length, 'instance')} to guess, one at a time.` :
        done.length === all.length ? `All ${all.length} guessed: ${right} right.` :
        `Score: ${right} right of ${done.length} guessed; ${all.length - done.length} to go.`;
}

$('round-next').addEventListener('click', () => {
    const next = nextInRound();
    if (next < 0) return;
    // The pupil's next move is the guess: the form has the focus once the
    // walk shows.
    focusGuessOnShow = true;
    choose(next);
});

$('round-again').addEventListener('click', () => {
    round.results = {};
    keepRound();
    answer({ pick: 0 });
});
