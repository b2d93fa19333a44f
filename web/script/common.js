// What the parts of the page's script share: its elements by id, the text
// of sizes and counts, pictures' elements, and files handed to the person.

const $ = (id) => document.getElementById(id);
const stdinBox = $('stdin');
const strictBox = $('strict');
const statusView = $('status');
const encoder = new TextEncoder();

function sizeText(bytes) {
    if (bytes < 1024) return bytes + ' B';
    if (bytes < 1024 * 1024) return (bytes / 1024).toFixed(1) + ' KB';
    return (bytes / 1024 / 1024).toFixed(1) + ' MB';
}

const plural = (count, one, many = one + 's') => `${count} ${count === 1 ? one : many}`;

function ordinal(k) {
    const tens = k % 100;
    const suffix = tens >= 11 && tens <= 13 ? 'th' : ['th', 'st', 'nd', 'rd'][k % 10] || 'th';
    return k.toLocaleString('en') + suffix;
}

// Half units as a person reads them: 4.5, not 9 halves.
const halves = (h) => String(h / 2);

const svgNS = 'http://www.w3.org/2000/svg';
function svg(tag, attributes, text) {
    const node = document.createElementNS(svgNS, tag);
    for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
    if (text !== undefined) node.textContent = text;
    return node;
}

// Hands the person a file, as the browser downloads one: nothing leaves the
// page.
function download(name, parts, type) {
    const url = URL.createObjectURL(new Blob(parts, { type }));
    const anchor = document.createElement('a');
    anchor.href = url;
    anchor.download = name;
    document.body.append(anchor);
    anchor.click();
    anchor.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// Whether the focus is where typing goes, and a key must be left to it.
function typingIn(target) {
    if (target.isContentEditable || target.tagName === 'TEXTAREA') return true;
    if (target.tagName !== 'INPUT') return false;
    return !['checkbox', 'radio', 'range', 'button', 'submit', 'reset', 'file', 'color'].includes(target.type);
}
