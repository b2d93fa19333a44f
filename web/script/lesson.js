// A lesson kept and sent: its instances and its settings (guess first, the
// straight walks held back, the walk told in words, the instance chosen,
// --strict, a pupils' round) in a link, in a copy of the page, and in the
// tab's own storage across a reload.

// The page as it came, before anything was typed or run: what a saved copy
// is made from.
const pristine = document.documentElement.cloneNode(true);

// Chromium opens no address longer than this.
const longestAddress = 2 * 1024 * 1024;

// The settings as the words of a link, each after an &: none where a
// setting is as the page opens without it.
function settingsWords({ round = inRound() } = {}) {
    const words = [];
    if (strictBox.checked) words.push('strict');
    if ($('guess').checked && !round) words.push('guess');
    if ($('hold').checked) words.push('hold');
    if ($('tell').checked) words.push('tell');
    if (chosen.index > 0 && !round) words.push(`pick=${chosen.index + 1}`);
    if (round) words.push('round');
    return words;
}

function parseSettings(words) {
    const pick = words.map((w) => /^pick=(\d+)$/.exec(w)).find(Boolean);
    return { strict: words.includes('strict'), guess: words.includes('guess'), hold: words.includes('hold'),
        tell: words.includes('tell'), round: words.includes('round'), pick: pick ? Number(pick[1]) - 1 : -1 };
}

// #in=TEXT, with TEXT as encodeURIComponent writes it, and the settings. A
// text whose link no browser would open, which its length alone shows, is
// not encoded: that would hold the page a while at every key typed. The
// last text encoded is kept, since the link is shown again with every
// setting and every walk chosen.
let encoded = { text: '', as: '' };
function lessonLink(text, words) {
    const base = location.href.split('#')[0].length;
    if (base + text.length > longestAddress) return null;
    if (encoded.text !== text) encoded = { text, as: encodeURIComponent(text) };
    const href = '#in=' + encoded.as + words.map((w) => '&' + w).join('');
    return base + href.length <= longestAddress ? href : null;
}

// The same, in words beside it: what it holds, and where it opens.
function linkNote(href, what) {
    const notes = [];
    if (href === null)
        notes.push('This link would be more than 2 MB long, and browsers open none past 2 MB: save the page instead.');
    if (location.protocol === 'file:')
        notes.push('It opens this page from this computer\u2019s disk, so it works on this computer alone: to send ' +
            `${what} to others, save the page, or put the page on a web server and send its link.`);
    return notes.join(' ');
}

function showLink() {
    const href = lessonLink(stdinText(), settingsWords());
    $('link').href = href ?? '#';
    $('link-note').textContent = linkNote(href, 'the lesson') + ' It holds the instances and the settings; files ' +
        'stay on your disk.';
}

// The lesson a link holds, where the address has one: #in=TEXT and the
// settings, or the settings alone, which open the page's own instances so.
const lessonWord = /^(in=.*|strict|guess|hold|tell|round|pick=\d+)$/s;
function linkLesson() {
    const words = location.hash.slice(1).split('&').filter((w) => w !== '');
    if (words.length === 0 || !words.every((w) => lessonWord.test(w))) return null;
    const lesson = parseSettings(words);
    const text = words.find((w) => w.startsWith('in='));
    if (text !== undefined) {
        try {
            lesson.text = decodeURIComponent(text.slice(3));
        } catch {
            statusView.textContent = 'The link holds no instances that can be read: its text is not encoded as a ' +
                'link encodes text.';
            return null;
        }
    }
    return lesson;
}

// Puts a lesson on the page, for answer() to run.
function useLesson(lesson) {
    if (lesson.text !== undefined) {
        setStdin(lesson.text);
        files.length = 0;
        showFiles();
    }
    strictBox.checked = lesson.strict === true;
    $('guess').checked = lesson.guess === true;
    $('hold').checked = lesson.hold === true;
    $('tell').checked = lesson.tell === true;
    if (lesson.round) startRound(stdinText());
    else stopRound();
}

// A link followed in the page: its lesson. Back from a pupils' round to an
// address without one, the page is the teacher's again.
window.addEventListener('hashchange', () => {
    const lesson = linkLesson() ?? (inRound() ? { strict: strictBox.checked } : null);
    if (!lesson) return;
    useLesson(lesson);
    showExample();
    keepLesson();
    answer({ pick: inRound() ? roundStart() : lesson.pick });
});

// A copy of the page whose text area and settings hold the lesson as it
// is: it opens with it, from any disk. A pupils' round of a text of its own
// where asked.
function savePage({ text = stdinText(), round = inRound(), name = 'ants-lesson.html' } = {}) {
    const copy = pristine.cloneNode(true);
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
    copy.querySelector('meta[name="ants-lesson"]')?.remove();
    const settings = document.createElement('meta');
    settings.name = 'ants-lesson';
    settings.content = settingsWords({ round }).join('&');
    copy.querySelector('head').append(settings);
    download(name, ['<!DOCTYPE html>\n', copy.outerHTML, '\n'], 'text/html');
}
$('save-page').addEventListener('click', () => savePage());

// The settings a saved page opens with.
function savedLesson() {
    const saved = document.querySelector('meta[name="ants-lesson"]');
    return saved ? parseSettings(saved.content.split('&')) : null;
}

// What was typed, and the settings, kept in the tab's own storage, which no
// server sees, so that a reload keeps them. A text of more than a million
// characters is not kept (writing it would hold the page, and storage holds
// five at most), nor one that storage refuses: the last one kept is then
// dropped rather than brought back. The link the page was opened by is kept
// beside them, by a short sum of it: a reload keeps what was done since it
// was followed, and another link followed in the tab is what it says.
const keptKey = 'ants:' + location.pathname;
const longestKept = 1000000;
let keeping = 0;
// The text is written again only when it has changed: the settings change
// with every walk chosen, and writing a long text takes a while.
let keptText = null;
function keepLesson() {
    showLink();
    clearTimeout(keeping);
    keeping = setTimeout(() => {
        try {
            const text = stdinText();
            if (text.length > longestKept) throw new RangeError('too long to keep');
            if (text !== keptText) sessionStorage.setItem(keptKey, text);
            keptText = text;
            sessionStorage.setItem(keptKey + ':settings', JSON.stringify({ ...parseSettings(settingsWords()), link: linkSum() }));
        } catch {
            keptText = null;
            try {
                sessionStorage.removeItem(keptKey);
                sessionStorage.removeItem(keptKey + ':settings');
            } catch {
                // Storage refused altogether: nothing is kept.
            }
        }
    }, 200);
}
const keepTyped = keepLesson;
stdinBox.addEventListener('input', keepLesson);
strictBox.addEventListener('change', keepLesson);

function keptLesson() {
    try {
        const text = sessionStorage.getItem(keptKey);
        const kept = JSON.parse(sessionStorage.getItem(keptKey + ':settings'));
        return text !== null && kept ? { ...kept, text } : null;
    } catch {
        return null;
    }
}

// The sum of the address's link, worked out once for each link.
let summed = { hash: '', sum: sumOf('') };
function linkSum() {
    if (summed.hash !== location.hash) summed = { hash: location.hash, sum: sumOf(location.hash) };
    return summed.sum;
}

// A short sum of a text (FNV-1a), to tell two texts apart.
function sumOf(text) {
    let sum = 0x811c9dc5;
    for (let i = 0; i < text.length; ++i) sum = Math.imul(sum ^ text.charCodeAt(i), 0x01000193) >>> 0;
    return sum.toString(36) + '.' + text.length.toString(36);
}
