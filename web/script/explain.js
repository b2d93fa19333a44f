// The one fact of an instance that decides its answer, in words a pupil can
// read aloud: how long the longest straight walk is, from where to which
// end, and, by counting the ants that leave each end in their order, which
// ant is there when it ends.
//
// An instance is told by its length and the starting positions of the ants
// facing left and of those facing right, each sorted: a million ants are
// counted as a few are, by binary search.

const endName = (dir) => (dir > 0 ? 'the right end' : 'the left end');
const seconds = (s) => (s === 1 ? '1 second' : `${s.toLocaleString('en')} seconds`);

// The instance's ants split by heading, each part sorted by position.
function sides(l, ants) {
    const lefts = Int32Array.from(ants.filter((a) => a.dir < 0).map((a) => a.pos)).sort();
    const rights = Int32Array.from(ants.filter((a) => a.dir > 0).map((a) => a.pos)).sort();
    return { l, lefts, rights, n: lefts.length + rights.length };
}

// How many of sorted are below value.
function below(sorted, value) {
    let low = 0;
    let high = sorted.length;
    while (low < high) {
        const mid = (low + high) >> 1;
        if (sorted[mid] < value) low = mid + 1;
        else high = mid;
    }
    return low;
}

// Where the ant of place k in line (from 0, counting from the left) stands
// after time seconds, and which way it faces, or null once it has fallen.
// The places taken and the headings at any moment are those of the straight
// walks, and the ants keep their order: the ants fallen by the left end are
// the leftmost, those fallen by the right end the rightmost, and the ant of
// place k is the one of its rank among the straight walks still on the
// stick: the two sorted lists of those walks give it by binary search.
function standing(side, k, time) {
    const { l, lefts, rights, n } = side;
    const goneLeft = below(lefts, time); // a left walk from p leaves once p - time < 0
    const goneRight = rights.length - below(rights, l - time + 1e-9); // a right walk from p once p + time > l
    if (k < goneLeft || k >= n - goneRight) return null;
    const rank = k - goneLeft;
    const leftCount = lefts.length - goneLeft;
    const rightCount = rights.length - goneRight;
    const a = (i) => (i < leftCount ? lefts[goneLeft + i] - time : Infinity);
    const b = (j) => (j >= 0 ? rights[j] + time : -Infinity);
    // The smallest count i taken from the left walks, with rank + 1 - i from
    // the right walks, after which no left walk is needed.
    let low = Math.max(0, rank + 1 - rightCount);
    let high = Math.min(rank + 1, leftCount);
    while (low < high) {
        const i = (low + high) >> 1;
        if (a(i) < b(rank - i)) low = i + 1;
        else high = i;
    }
    const fromLeft = low > 0 ? a(low - 1) : -Infinity;
    const fromRight = b(rank - low);
    return fromLeft > fromRight ? { pos: fromLeft, dir: -1 } : { pos: fromRight, dir: 1 };
}

// The longest straight walk, the ants that face left, and the places in
// line of the ants that fall last, with where they started.
function deciding(side) {
    const { l, lefts, rights } = side;
    const m = lefts.length;
    const leftLongest = m > 0 ? lefts[m - 1] : -1;
    const rightLongest = rights.length > 0 ? l - rights[0] : -1;
    const longest = Math.max(leftLongest, rightLongest);
    const walks = [];
    if (leftLongest === longest) walks.push({ pos: lefts[m - 1], dir: -1, place: m - 1 });
    if (rightLongest === longest) walks.push({ pos: rights[0], dir: 1, place: m });
    for (const w of walks) w.start = standing(side, w.place, 0);
    return { longest, walks, facingLeft: m, named: walks.map((w) => w.place), starts: walks.map((w) => w.start.pos) };
}

// An ant by its place in line: its ordinal, and its letter where the walk
// names ants by letters.
function antName(place, start, lettered, first = true) {
    const letter = lettered && place < letters ? `, ${symbol(place, start.dir)},` : ',';
    return `the ${ordinal(place + 1)}${first ? ' from the left' : ''}${letter} which started at ${start.pos.toLocaleString('en')}`;
}

function explanation(side, lettered) {
    const { l, n } = side;
    const { longest, walks, facingLeft: m } = deciding(side);
    const from = (w) => (w.pos === (w.dir > 0 ? l : 0) ? `at ${endName(w.dir)} already, at ${w.pos}` :
        `from ${w.pos.toLocaleString('en')} to ${endName(w.dir)}`);
    const count = (k) => k.toLocaleString('en');
    const sentences = [];
    if (walks.length === 1)
        sentences.push(`The longest straight walk takes ${seconds(longest)}, ${from(walks[0])}: the last ant falls ` +
            `off ${endName(walks[0].dir)} after ${seconds(longest)}.`);
    else
        sentences.push(`Two straight walks are the longest, ${seconds(longest)} each, ${walks.map(from).join(' and ')}: ` +
            `two ants fall last, one off each end, after ${seconds(longest)}.`);
    sentences.push('Which ant? Ants never pass one another, so they leave each end in the order they stand in.');
    if (m === 0) sentences.push('No ant faces left, so every ant leaves by the right end, the rightmost first.');
    else if (m === n) sentences.push('Every ant faces left, so every ant leaves by the left end, the leftmost first.');
    else
        sentences.push(`${m === 1 ? '1 ant faces left, so the leftmost leaves by the left end' :
            `${count(m)} ants face left, so the ${count(m)} leftmost leave by the left end, the leftmost first,`} and ` +
            `${n - m === 1 ? 'the rightmost by the right end' :
                `the other ${count(n - m)} by the right end, the rightmost first`}.`);
    // The last to leave an end: the ant next to the other end's ants.
    const lastOf = (w) => {
        const end = endName(w.dir);
        if (m === 0 || m === n) return `the last to leave is the ${w.dir > 0 ? 'leftmost' : 'rightmost'}: ` +
            antName(w.place, w.start, lettered);
        return `the last to leave by ${end} is ${antName(w.place, w.start, lettered)}`;
    };
    if (walks.length === 1) sentences.push(`So ${lastOf(walks[0])}.`);
    else sentences.push(`So ${lastOf(walks[0])}; and ${lastOf(walks[1])}.`);
    return sentences.join(' ');
}
