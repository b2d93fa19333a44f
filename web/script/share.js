// A batch kept and sent: in a link, in a copy of the page, in the tab's own
// storage across a reload, and on paper.

// The page as it came, before anything was typed or run: what a saved copy
// is made from.
const pristine = document.documentElement.cloneNode(true);

// Chromium opens no address longer than this.
const longestAddress = 2 * 1024 * 1024;

// #in=TEXT, with TEXT as encodeURIComponent writes it, and &strict where
// --strict is checked. A text whose link no browser would open, which its
// length alone shows, is not encoded: that would hold the page a while at
// every key typed.
function showLink() {
    const base = location.href.split('#')[0].length;
    const text = stdinText();
    const encoded = base + text.length <= longestAddress ? encodeURIComponent(text) : null;
    const href = encoded === null ? null : '#in=' + encoded + (strictBox.checked ? '&strict' : '');
    const length = href === null ? null : base + href.length;
    const notes = [];
    if (href === null || length > longestAddress) {
        $('link').href = '#';
        notes.push(`This link would be ${href === null ? 'more than 2 MB' : sizeText(length)} long, and browsers ` +
            'open none past 2 MB: save the page with this batch instead.');
    } else {
        $('link').href = href;
    }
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
        setStdin(decodeURIComponent(text));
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
    const text = stdinText();
    // A text too long for the box goes in a template, which the copy holds
    // without laying it out, and takes as its standard input when it opens.
    copy.querySelector('#saved-input')?.remove();
    copy.querySelector('#stdin').textContent = text.length > largestInBox ? '' : text;
    if (text.length > largestInBox) {
        const saved = document.createElement('template');
        saved.id = 'saved-input';
        saved.content.append(text);
        // Before the scripts, which look for it as they run.
        copy.querySelector('#typos').after(saved);
    }
    const strict = copy.querySelector('#strict');
    if (strictBox.checked) strict.setAttribute('checked', '');
    else strict.removeAttribute('checked');
    download('ants-batch.html', ['<!DOCTYPE html>\n', copy.outerHTML, '\n'], 'text/html');
}
$('save-page').addEventListener('click', savePage);

// What was typed, and --strict, kept in the tab's own storage, which no
// server sees, so that a reload keeps them. A text of more than a million
// characters is not kept (writing it would hold the page, and storage holds
// five at most), nor one that storage refuses: the last one kept is then
// dropped rather than brought back.
const keptKey = 'ants:' + location.pathname;
const longestKept = 1000000;
let keeping = 0;
function keepTyped() {
    clearTimeout(keeping);
    keeping = setTimeout(() => {
        try {
            const text = stdinText();
            if (text.length > longestKept) throw new RangeError('too long to keep');
            sessionStorage.setItem(keptKey, JSON.stringify({ text, strict: strictBox.checked }));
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
    setStdin(kept.text);
    strictBox.checked = kept.strict === true;
    return true;
}

// On paper: the input and the answers as text, whole up to a few thousand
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
window.addEventListener('beforeprint', () => {
    $('printed-input').textContent = printedText(stdinText());
    $('printed-answers').textContent = printedText(stdoutView.text() + stderrView.text());
});
