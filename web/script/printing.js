// On paper: what the page prints, and the worksheet's two print jobs.

// The input and the answers as text, whole up to a few thousand
// lines, and past that their first lines and a line that says how many
// more were left out; then the walk's pictures at the time shown.
const printedLines = 2000;
function printedText(text) {
    const lines = text.split('\n');
    if (lines[lines.length - 1] === '') lines.pop();
    if (lines.length <= printedLines) return lines.join('\n');
    return lines.slice(0, printedLines).join('\n') +
        `\n[cut here: ${plural(lines.length - printedLines, 'more line')} not printed, of ${lines.length.toLocaleString('en')}]`;
}

// The answers as the screen shows them: while the class guesses, the
// paper hides what the screen hides.
const shownAnswers = () => stdoutView.lines.map((line, i) => (line.k >= 0 && hidden(i) ? hiddenAnswer(line) : line.text))
    .join('');
window.addEventListener('beforeprint', () => {
    $('printed-input').textContent = printedText(stdinText());
    $('printed-answers').textContent = printedText(shownAnswers() + stderrView.text());
});

// The worksheet's two print jobs, for the pupils and of the key: each
// prints its part alone, then the page prints as it shows again. A job is
// over when the person next does anything, if the browser never says so.
function printJob(kind) {
    document.body.dataset.print = kind;
    window.print();
}
const printDone = () => delete document.body.dataset.print;
window.addEventListener('afterprint', printDone);
document.addEventListener('pointerdown', printDone, true);
document.addEventListener('keydown', printDone, true);
