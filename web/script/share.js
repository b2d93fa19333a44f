// A batch kept and sent: in a link, in a copy of the page, in the tab's own
// storage across a reload, and on paper.

// The page as it came, before anything was typed or run: what a saved copy
// is made from.
const pristine = document.documentElement.cloneNode(true);

// Chromium opens no address longer than this.
const longestAddress = 2 * 1024 * 1024;

// #in=TEXT, with TEXT as encodeURIComponent writes it, and &strict where
// --strict is checked.
function showLink() {
    const href = '#in=' + encodeURIComponent(stdinBox.value) + (strictBox.checked ? '&strict' : '');
    $('link').href = href;
    const notes = [];
    const length = location.href.split('#')[0].length + href.length;
    if (length > longestAddress)
        notes.push(`This link is ${sizeText(length)} long, and browsers open none past 2 MB: save the page with this ` +
            'batch instead.');
    if (location.protocol === 'file:')
        notes.push('It opens this page from this computer\u2019s disk, so it works on this computer alone: to send ' +
            'the batch to others, save the page with it.');
    notes.push('It holds standard input and --strict; files stay on your disk.');
    $('link-note').textContent = notes.join(' ');
}

// #in=TEXT&strict, where the address has it: the batch it holds goes into the
// text area.
function fromLink() {
    const hash = location.hash;
    if (!hash.startsWith('#in=')) return false;
    const [text, ...flags] = hash.slice(4).split('&');
    try {
        stdinBox.value = decodeURIComponent(text);
    } catch {
        statusView.textContent = 'The link holds no batch that can be read: its text is not encoded as a link ' +
            'encodes text.';
        return false;
    }
    strictBox.checked = flags.includes('strict');
    files.length = 0;
    showFiles();
    return true;
}

window.addEventListener('hashchange', () => {
    if (!fromLink()) return;
    showExample();
    keepTyped();
    answer();
});

// A copy of the page whose text area and --strict hold the batch as it is:
// it opens with that batch answered, from any disk.
function savePage() {
    const copy = pristine.cloneNode(true);
    copy.querySelector('#stdin').textContent = stdinBox.value;
    const strict = copy.querySelector('#strict');
    if (strictBox.checked) strict.setAttribute('checked', '');
    else strict.removeAttribute('checked');
    download('ants-batch.html', ['<!DOCTYPE html>\n', copy.outerHTML, '\n'], 'text/html');
}
$('save-page').addEventListener('click', savePage);

// What was typed, and --strict, kept in the tab's own storage, which no
// server sees, so that a reload keeps them; a text too large for it is
// not kept, and the last one kept is dropped rather than brought back.
const keptKey = 'ants:' + location.pathname;
let keeping = 0;
function keepTyped() {
    clearTimeout(keeping);
    keeping = setTimeout(() => {
        try {
            sessionStorage.setItem(keptKey, JSON.stringify({ text: stdinBox.value, strict: strictBox.checked }));
        } catch {
            try {
                sessionStorage.removeItem(keptKey);
            } catch {
                // Storage refused altogether: nothing is kept.
            }
        }
    }, 200);
}
stdinBox.addEventListener('input', keepTyped);
strictBox.addEventListener('change', keepTyped);

function fromStorage() {
    let kept = null;
    try {
        kept = JSON.parse(sessionStorage.getItem(keptKey));
    } catch {
        return false;
    }
    if (!kept || typeof kept.text !== 'string') return false;
    stdinBox.value = kept.text;
    strictBox.checked = kept.strict === true;
    return true;
}

// On paper: the input and the answers as text, the first lines of each where
// they are long, beside the walk's pictures at the time shown.
const printedLines = 40;
function printedText(text) {
    const lines = text.split('\n');
    if (lines[lines.length - 1] === '') lines.pop();
    if (lines.length <= printedLines) return lines.join('\n');
    return lines.slice(0, printedLines).join('\n') + `\n… and ${plural(lines.length - printedLines, 'line')} more`;
}
window.addEventListener('beforeprint', () => {
    $('printed-input').textContent = printedText(stdinBox.value);
    $('printed-answers').textContent = printedText(stdoutView.text() + stderrView.text());
});
