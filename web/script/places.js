// Places in the input: the byte where a message's FILE:LINE:COLUMN points,
// or where an instance begins and ends, selected in the text area or, for a
// file, in a viewer of the lines around it, and scrolled into view.

// Unicode's table of well-formed UTF-8 byte sequences: the range of a first
// byte, the length of the sequences it begins and the range of their second
// byte. Every byte after the second is one of 80..BF.
const wellFormed = [
    [0xc2, 0xdf, 2, 0x80, 0xbf],
    [0xe0, 0xe0, 3, 0xa0, 0xbf],
    [0xe1, 0xec, 3, 0x80, 0xbf],
    [0xed, 0xed, 3, 0x80, 0x9f],
    [0xee, 0xef, 3, 0x80, 0xbf],
    [0xf0, 0xf0, 4, 0x90, 0xbf],
    [0xf1, 0xf3, 4, 0x80, 0xbf],
    [0xf4, 0xf4, 4, 0x80, 0x8f],
];

// The bytes from at that make one column: a character of UTF-8, its first
// byte and those after it that the table allows, up to the first it does
// not; or a byte that begins none.
function characterLength(bytes, at) {
    const row = wellFormed.find(([low, high]) => bytes[at] >= low && bytes[at] <= high);
    if (!row) return 1;
    let length = 1;
    for (let low = row[3], high = row[4]; length < row[2] && bytes[at + length] >= low && bytes[at + length] <= high; ) {
        ++length;
        low = 0x80;
        high = 0xbf;
    }
    return length;
}

// The byte where a place stands, as the program counts places: lines by LF
// from 1, columns from 1 in characters of UTF-8 (a byte that is none a
// column of its own), with tab stops every eight columns. Where the bytes
// are the input from its start, a byte-order mark first is no part of it.
function byteAt(bytes, line, column, start) {
    let at = start && bytes[0] === 0xef && bytes[1] === 0xbb && bytes[2] === 0xbf ? 3 : 0;
    for (let l = 1; l < line && at < bytes.length; ++at) if (bytes[at] === 10) ++l;
    for (let c = 1; c < column && at < bytes.length && bytes[at] !== 10; at += characterLength(bytes, at))
        c = bytes[at] === 9 ? Math.floor((c - 1) / 8) * 8 + 9 : c + 1;
    return at;
}

// The item that begins there: up to the next white space, at least a byte.
function itemEnd(bytes, at) {
    let end = at;
    while (end < bytes.length && ![9, 10, 11, 12, 13, 32].includes(bytes[end])) ++end;
    return Math.min(bytes.length, Math.max(end, at + 1));
}

// The bytes as the text area shows them: a byte-order mark kept, as it is
// in the text typed there, and each byte that is no part of a character as
// a replacement character.
const shownText = (bytes) => new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes);

// Selections count UTF-16 units: the text before the byte at, where a
// character begins.
const textIndex = (bytes, at) => shownText(bytes.subarray(0, at)).length;

// The width of a character of a text box's font, which is monospace.
function characterWidth(box) {
    const context = document.createElement('canvas').getContext('2d');
    const style = getComputedStyle(box);
    context.font = `${style.fontSize} ${style.fontFamily}`;
    return context.measureText('0').width || parseFloat(style.fontSize) * 0.6;
}

// The line (from 0) and the column (from 0, tabs to stops of eight, as a
// text box shows them) of UTF-16 unit at in text.
function lineAndColumn(text, at) {
    let line = 0;
    let start = 0;
    for (let lf = text.indexOf('\n'); lf >= 0 && lf < at; lf = text.indexOf('\n', lf + 1)) {
        ++line;
        start = lf + 1;
    }
    let column = 0;
    for (let i = start; i < at; ++i) column = text[i] === '\t' ? Math.floor(column / 8) * 8 + 8 : column + 1;
    return { line, column };
}

// Selects from to to (UTF-16 units) in a text box, whose lines do not wrap,
// and scrolls the box so that the selection's first line stands near its
// middle and its first character shows: a browser scrolls to a selection
// only where it is typed, not where it is set. With focus, the selection
// shows, and a person types there; without, the focus stays where it is,
// and a mark over the box shows what is selected, as a browser does not.
function selectIn(box, from, to, focus) {
    if (focus) box.focus({ preventScroll: true });
    box.setSelectionRange(from, to);
    const first = lineAndColumn(box.value, from);
    const style = getComputedStyle(box);
    const lineHeight = parseFloat(style.lineHeight);
    const padding = parseFloat(style.paddingTop);
    box.scrollTop = Math.max(0, padding + first.line * lineHeight - (box.clientHeight - lineHeight) / 2);
    const x = first.column * characterWidth(box);
    box.scrollLeft = x < box.clientWidth * 0.75 ? 0 : x - box.clientWidth / 4;
    // A place followed from a message comes into view; an instance selected
    // beside its walk leaves the page where the walk is.
    if (focus) box.scrollIntoView({ block: 'nearest' });
    marked.set(box, focus ? null : { from, to, last: lineAndColumn(box.value, to), first });
    showMark(box);
}

// The marks over text boxes, by box: what is selected there while the focus
// is elsewhere. Typing, or the focus coming to the box, takes a mark away.
const marked = new Map();
function showMark(box) {
    let layer = box.previousElementSibling;
    if (!layer || !layer.classList.contains('marks')) {
        layer = document.createElement('div');
        layer.className = 'marks';
        layer.setAttribute('aria-hidden', 'true');
        box.before(layer);
        for (const kind of ['input', 'focus']) box.addEventListener(kind, () => {
            marked.set(box, null);
            showMark(box);
        });
        box.addEventListener('scroll', () => showMark(box));
    }
    const mark = marked.get(box);
    layer.replaceChildren();
    if (!mark) return;
    const style = getComputedStyle(box);
    const lineHeight = parseFloat(style.lineHeight);
    const width = characterWidth(box);
    const left = box.clientLeft + parseFloat(style.paddingLeft);
    const top = box.clientTop + parseFloat(style.paddingTop);
    Object.assign(layer.style, { left: box.offsetLeft + box.clientLeft + 'px', top: box.offsetTop + box.clientTop + 'px',
        width: box.clientWidth + 'px', height: box.clientHeight + 'px' });
    // A band for each line that shows, and none for the others: a selection
    // of a million lines costs what one of a few does.
    const shownFrom = Math.floor((box.scrollTop - parseFloat(style.paddingTop)) / lineHeight) - 1;
    const shownTo = shownFrom + Math.ceil(box.clientHeight / lineHeight) + 2;
    for (let line = Math.max(mark.first.line, shownFrom); line <= Math.min(mark.last.line, shownTo); ++line) {
        const from = line === mark.first.line ? mark.first.column : 0;
        const to = line === mark.last.line ? mark.last.column : from + 200;
        const band = document.createElement('div');
        Object.assign(band.style, {
            left: left - box.clientLeft + from * width - box.scrollLeft + 'px',
            top: top - box.clientTop + line * lineHeight - box.scrollTop + 'px',
            width: Math.max(width / 2, (to - from) * width) + 'px',
            height: lineHeight + 'px',
        });
        layer.append(band);
    }
}
window.addEventListener('resize', () => {
    for (const box of marked.keys()) showMark(box);
});

// A file is shown around a place: a hundred lines either side of the lines
// from first to last, and of an instance of more lines than the viewer
// takes, its first thousand, said to go on. Returns the bytes shown and the
// number of the first line among them.
const viewerLines = 1000;
function showFileAround(batch, first, last) {
    const from = Math.max(1, first - 100);
    const to = Math.min(last + 101, first + viewerLines);
    const shown = batch.bytes.subarray(byteAt(batch.bytes, from, 1, true), byteAt(batch.bytes, to, 1, true));
    const box = $('viewer-text');
    box.value = shownText(shown);
    let end = from;
    for (const b of shown) if (b === 10) ++end;
    if (shown.length > 0 && shown[shown.length - 1] === 10) --end;
    $('viewer-heading').textContent = `${batch.name === null ? 'The box' : batch.name}, lines ${from} to ${end}` +
        (last > end ? `: the instance goes on to line ${last}` : '');
    $('viewer').hidden = false;
    return { bytes: shown, first: from, box };
}

// Selects the bytes from the place [line, column] up to the place end (or
// the item there, where end is null) of a batch: in the text area for
// standard input, in the viewer for a file.
function selectPlace(batch, line, column, end, focus) {
    let bytes = batch.bytes;
    let first = 1;
    let box = stdinBox;
    // Standard input held beside the box shows in the viewer where the box's
    // head does not reach.
    if (batch.name !== null || (held && (end ? end[0] : line) > headLines)) {
        ({ bytes, first, box } = showFileAround(batch, line, end ? end[0] : line));
    } else {
        $('viewer').hidden = true;
    }
    const start = box === stdinBox;
    const at = byteAt(bytes, line - first + 1, column, start);
    const to = end ? byteAt(bytes, end[0] - first + 1, end[1], start) : itemEnd(bytes, at);
    selectIn(box, textIndex(bytes, at), textIndex(bytes, Math.max(at, to)), focus);
}

$('stderr').addEventListener('click', (event) => {
    const link = event.target.closest('a.place');
    if (!link) return;
    event.preventDefault();
    const batch = run.batches[Number(link.dataset.batch)];
    selectPlace(batch, Number(link.dataset.line), Number(link.dataset.column), null, true);
});
