// Standard input as the person gives it: typed, pasted, from an example, a
// link, a saved page or the tab's storage. A text box lays out every line it
// holds as it takes them, and megabytes of them hold the page's thread for
// seconds: a text longer than the box takes well is held beside it instead,
// and the box shows its first lines, read-only, and says how much there is.

const largestInBox = 65536; // characters
const headLines = 200;
let held = null; // {text, lines, bytes}: standard input, where the box shows only its head

const stdinText = () => (held ? held.text : stdinBox.value);

// The lines of a text and its bytes in UTF-8, counted in one pass, which
// for megabytes is quicker than encoding them (a surrogate is half of a
// character of four bytes).
function measure(text) {
    let lines = 0;
    let bytes = 0;
    for (let i = 0; i < text.length; ++i) {
        const c = text.charCodeAt(i);
        if (c === 10) ++lines;
        bytes += c < 0x80 ? 1 : c < 0x800 || (c >= 0xd800 && c < 0xe000) ? 2 : 3;
    }
    return { lines: lines + (text !== '' && !text.endsWith('\n') ? 1 : 0), bytes };
}

// The first lines of a text, whole.
function headOf(text, lines) {
    let at = -1;
    for (let i = 0; i < lines; ++i) {
        at = text.indexOf('\n', at + 1);
        if (at < 0) return text;
    }
    return text.slice(0, at);
}

function setStdin(text) {
    if (text.length > largestInBox) return hold(text);
    held = null;
    stdinBox.readOnly = false;
    stdinBox.value = text;
    $('held').hidden = true;
}

function hold(text) {
    held = { text, ...measure(text) };
    stdinBox.value = headOf(text, headLines);
    stdinBox.readOnly = true;
    $('held-text').textContent = `The box holds ${sizeText(held.bytes)}, ${held.lines.toLocaleString('en')} ` +
        `lines, all of it read when you answer; the box shows the first ${headLines} of them. Clear it to type.`;
    $('held').hidden = false;
}

// A paste that would make the text too long for the box is held instead.
// The text as the box would have it: with the pasted text in place of the
// selection, and its line ends made LF, as a text area makes them.
stdinBox.addEventListener('paste', (event) => {
    if (held || !event.clipboardData) return;
    const pasted = event.clipboardData.getData('text/plain');
    const value = stdinBox.value;
    const text = value.slice(0, stdinBox.selectionStart) + pasted + value.slice(stdinBox.selectionEnd);
    if (text.length <= largestInBox) return;
    event.preventDefault();
    hold(text.replace(/\r\n?/g, '\n'));
    stdinBox.dispatchEvent(new Event('input'));
});

$('held-clear').addEventListener('click', () => {
    setStdin('');
    stdinBox.dispatchEvent(new Event('input'));
    stdinBox.focus();
});
