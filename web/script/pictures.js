// The walk's two pictures: the stick at the time shown, and the space-time
// picture of the whole walk; and, where asked, each ant's straight walk over
// them, as if ants walked through one another.

const mostAnts = 100;
const longestStick = 1000;
const letters = 26;

// How an ant is named in both pictures, as --draw names it: its letter by
// its place in line, upper case facing right and lower case left; past the
// letters, > and <.
const symbol = (place, dir) =>
    place >= letters ? (dir > 0 ? '>' : '<') : String.fromCharCode((dir > 0 ? 65 : 97) + place);

// The step between labelled numbers: a round number (1, 2 or 5 times a
// power of ten) that leaves at most most labels.
function labelStep(span, most = 10) {
    for (let power = 1; ; power *= 10)
        for (const step of [1, 2, 5]) if (span / (step * power) <= most) return step * power;
}

// How many labels of numbers up to largest fit across width, each with room
// for its digits and a gap.
const labelsAcross = (width, largest, size) =>
    Math.max(1, Math.min(10, Math.floor(width / ((largest.toLocaleString('en').length + 2) * 0.62 * size))));

// Spreads labels that would overlap: given wanted places along one axis,
// each gets an offset that keeps it at least gap from its neighbours, in
// the same order, as near its place as that allows, and within low to high
// where those are given and there is room.
function spread(places, gap, low = -Infinity, high = Infinity) {
    const order = places.map((at, i) => ({ at, i })).sort((a, b) => a.at - b.at || a.i - b.i);
    const shown = order.map((p) => p.at);
    for (let round = 0; round < 20; ++round) {
        let moved = false;
        for (let j = 1; j < shown.length; ++j) {
            const short = gap - (shown[j] - shown[j - 1]);
            if (short <= 1e-6) continue;
            shown[j - 1] -= short / 2;
            shown[j] += short / 2;
            moved = true;
        }
        if (!moved) break;
    }
    if ((shown.length - 1) * gap <= high - low) {
        for (let j = 0; j < shown.length; ++j) shown[j] = Math.max(shown[j], j > 0 ? shown[j - 1] + gap : low);
        for (let j = shown.length - 1; j >= 0; --j)
            shown[j] = Math.min(shown[j], j < shown.length - 1 ? shown[j + 1] - gap : high);
    }
    const offsets = new Array(places.length);
    order.forEach((p, j) => (offsets[p.i] = shown[j] - p.at));
    return offsets;
}

// Letters for count ants in room: as large as largest, and smaller where a
// crowd would make them overlap; a letter of the pictures' monospace font
// is 0.62 of its size wide, with room for its ink beside it, and a slanted
// one takes more.
function crowd(count, room, largest, wide = 0.7) {
    const gap = Math.min(largest * wide, room / Math.max(1, count));
    return { gap, size: Math.max(9, Math.min(largest, gap / wide)) };
}

// Where an ant that walked straight on stands after time seconds, in half
// units, or null once it has left the stick: it leaves an end the moment it
// stands there facing out, as the ants of the walk do.
function straightAt(ant, l, time) {
    const h = 2 * ant.pos + 2 * ant.dir * time;
    return time <= straightTime(ant, l) ? h : null;
}

const straightTime = (ant, l) => (ant.dir > 0 ? l - ant.pos : ant.pos);

// The pictures are drawn in units of a CSS pixel, so that the numbers on
// their axes, which a class reads places and times from, are 18 px at the
// least; in full screen on a wide screen, in larger units, so that every
// text and line grows with them, and the smallest text (the letters along a
// line) is 21 px. A phone in full screen keeps its own size.
const smallestText = 18;
const fullScale = 1.5;
const pictureScale = () => (document.fullscreenElement && innerWidth > 760 ? fullScale : 1);

// How wide a number's label is drawn, at the labels' size.
const labelWidth = (value) => value.toLocaleString('en').length * 0.62 * smallestText;

// --- The stick -------------------------------------------------------------

const stickHeight = 116;

// The stick's scale, across width, with room at each end for the number
// that stands over it, whole; returns the position across of a half unit.
function drawStickScale(stick, l, width) {
    const margin = Math.max(20, labelWidth(l) / 2 + 4);
    const unit = (width - 20 - margin) / Math.max(l, 1);
    const x = (half) => 20 + (half / 2) * unit;
    stick.setAttribute('viewBox', `0 0 ${width} ${stickHeight}`);
    stick.replaceChildren();
    const scale = svg('g', {});
    scale.append(svg('line', { class: 'axis', x1: x(0), y1: 60, x2: x(2 * l), y2: 60 }));
    const step = labelStep(l, labelsAcross(width - 20 - margin, l, smallestText));
    const everyUnit = unit >= 4;
    if (everyUnit)
        for (let p = 0; p <= l; ++p)
            if (p % step !== 0 && p !== l) scale.append(svg('line', { class: 'axis', x1: x(2 * p), y1: 60, x2: x(2 * p), y2: 64 }));
    // The last number before the length only where the two stand apart.
    for (let p = 0; p <= l; p += step) {
        scale.append(svg('line', { class: 'axis', x1: x(2 * p), y1: 60, x2: x(2 * p), y2: 68 }));
        if (x(2 * l) - x(2 * p) >= (labelWidth(p) + labelWidth(l)) / 2 + 6)
            scale.append(svg('text', { class: 'label', x: x(2 * p), y: 108, 'text-anchor': 'middle' }, p.toLocaleString('en')));
    }
    scale.append(svg('line', { class: 'axis', x1: x(2 * l), y1: 60, x2: x(2 * l), y2: 68 }));
    scale.append(svg('text', { class: 'label', x: x(2 * l), y: 108, 'text-anchor': 'middle' }, l.toLocaleString('en')));
    stick.append(scale);
    return { x, margin };
}

function drawStick(walk) {
    const stick = $('stick');
    const width = (stick.clientWidth || 600) / pictureScale();
    const { x, margin } = drawStickScale(stick, walk.instance.l, width);
    const ants = svg('g', { id: 'ants' });
    const ghosts = svg('g', { id: 'ghosts' });
    stick.append(ants, ghosts);
    // Letters of a crowd are smaller, so that none overlaps another or
    // leaves the picture.
    const count = walk.many ? 0 : walk.instance.ants.length;
    const letters = crowd(count, width - margin, 22);
    const ghostLetters = crowd(count, width - margin, 16, 0.85);
    walk.stick = { ants, ghosts, x, width, letters, ghostLetters };
}

// The ants at the time shown: each where the walk puts it, half a unit a
// half second, moving evenly between; a fallen ant is gone. Two ants that
// meet stand apart by a letter's width, each on its own side, with * where
// they meet; their places are the points their letters are drawn from.
function drawAnts(walk) {
    if (walk.many) return drawCrowd(walk);
    const { rows, time } = walk;
    const t = Math.min(Math.floor(time * 2), walk.last);
    const between = time * 2 - t;
    const { ants, ghosts, x, width, letters, ghostLetters } = walk.stick;
    const shown = [];
    rows[t].forEach((a, i) => {
        if (!a) return;
        const next = t + 1 < rows.length ? rows[t + 1][i] : null;
        if (between > 0 && !next) return;
        const half = between > 0 ? a.pos + (next.pos - a.pos) * between : a.pos;
        shown.push({ i, half, dir: between > 0 ? next.dir : a.dir });
    });
    const edge = letters.size * 0.4;
    const offsets = spread(shown.map((a) => x(a.half)), letters.gap, edge, width - edge);
    const nodes = shown.map((a, j) =>
        svg('text', { class: `ant ant${a.i % 12}`, x: x(a.half), dx: offsets[j].toFixed(2), y: 46, 'text-anchor': 'middle',
            'font-size': letters.size.toFixed(1) }, symbol(a.i, a.dir)));
    if (between === 0) {
        const taken = new Map();
        for (const a of shown) taken.set(a.half, (taken.get(a.half) || 0) + 1);
        for (const [half, count] of taken)
            if (count > 1) nodes.push(svg('text', { class: 'meet', x: x(half), y: 20, 'text-anchor': 'middle' }, '*'));
    }
    ants.replaceChildren(...nodes);
    if (!walk.through) {
        ghosts.replaceChildren();
        return;
    }
    const straight = [];
    walk.instance.ants.forEach((a, i) => {
        const half = straightAt(a, walk.instance.l, time);
        if (half !== null) straight.push({ i, half, dir: a.dir });
    });
    const ghostEdge = ghostLetters.size * 0.5;
    const ghostOffsets = spread(straight.map((a) => x(a.half)), ghostLetters.gap, ghostEdge, width - ghostEdge);
    ghosts.replaceChildren(...straight.map((a, j) =>
        svg('text', { class: `ghost ant${a.i % 12}`, x: x(a.half), dx: ghostOffsets[j].toFixed(2), y: 84,
            'text-anchor': 'middle', 'font-size': ghostLetters.size.toFixed(1) }, symbol(a.i, a.dir))));
}

// A stick of more ants than letters can show: how many stand on each
// stretch of it at the time shown, those facing right as bars above it and
// those facing left below, and a triangle under the ant that falls last.
// The places and headings at any moment are those of the straight walks,
// counted in each stretch by binary search.
function drawCrowd(walk) {
    const { ants, x } = walk.stick;
    const { l, lefts, rights } = walk.side;
    const time = walk.time;
    const bins = Math.max(1, Math.min(Math.floor((x(2 * l) - x(0)) / 4), l || 1));
    const span = Math.max(l, 1) / bins;
    const counts = (from, to) => [
        below(rights, to - time) - below(rights, from - time),
        below(lefts, to + time) - below(lefts, from + time),
    ];
    if (!walk.stick.most) {
        let most = 1;
        for (let b = 0; b < bins; ++b) most = Math.max(most, ...counts(b * span, b === bins - 1 ? l + 0.5 : (b + 1) * span));
        walk.stick.most = most;
    }
    const nodes = [];
    for (let b = 0; b < bins; ++b) {
        const [right, left] = counts(b * span, b === bins - 1 ? l + 0.5 : (b + 1) * span);
        const from = x(2 * b * span);
        const across = Math.max(1, x(2 * (b + 1) * span) - from - 1);
        if (right > 0) {
            const h = 4 + 22 * Math.min(1, right / walk.stick.most);
            nodes.push(svg('rect', { class: 'bar ant3', x: from, y: 58 - h, width: across, height: h }));
        }
        if (left > 0) {
            const h = 4 + 22 * Math.min(1, left / walk.stick.most);
            nodes.push(svg('rect', { class: 'bar ant0', x: from, y: 62, width: across, height: h }));
        }
    }
    for (const place of walk.named) {
        const at = standing(walk.side, place, Math.min(time, walk.last / 2));
        if (!at) continue;
        const tip = x(2 * at.pos);
        nodes.push(svg('path', { class: 'last-mark', d: `M${tip},31 l-7,-20 h14 z` }));
    }
    ants.replaceChildren(...nodes);
}

