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

// The pictures are drawn in units of a CSS pixel, and in full screen in
// larger ones, so that every text and line grows with them: at the back of
// a room the smallest text is at least 20 px.
const smallestText = 14;
const pictureScale = () => (document.fullscreenElement ? 21 / smallestText : 1);

// --- The stick -------------------------------------------------------------

const stickHeight = 110;

// The stick's scale; returns the position of a half unit across.
function drawStickScale(stick, l, width) {
    const margin = 20;
    const unit = (width - 2 * margin) / Math.max(l, 1);
    const x = (half) => margin + (half / 2) * unit;
    stick.setAttribute('viewBox', `0 0 ${width} ${stickHeight}`);
    stick.replaceChildren();
    const scale = svg('g', {});
    scale.append(svg('line', { class: 'axis', x1: x(0), y1: 60, x2: x(2 * l), y2: 60 }));
    const step = labelStep(l, labelsAcross(width - 2 * margin, l, smallestText));
    const everyUnit = unit >= 4;
    if (everyUnit)
        for (let p = 0; p <= l; ++p)
            if (p % step !== 0 && p !== l) scale.append(svg('line', { class: 'axis', x1: x(2 * p), y1: 60, x2: x(2 * p), y2: 64 }));
    for (let p = 0; p <= l; p += step) {
        scale.append(svg('line', { class: 'axis', x1: x(2 * p), y1: 60, x2: x(2 * p), y2: 68 }));
        if (l - p >= step / 2)
            scale.append(svg('text', { class: 'label', x: x(2 * p), y: 104, 'text-anchor': 'middle' }, p.toLocaleString('en')));
    }
    scale.append(svg('line', { class: 'axis', x1: x(2 * l), y1: 60, x2: x(2 * l), y2: 68 }));
    scale.append(svg('text', { class: 'label', x: x(2 * l), y: 104, 'text-anchor': 'middle' }, l.toLocaleString('en')));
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
    const { ants, x, width } = walk.stick;
    const { l, lefts, rights } = walk.side;
    const time = walk.time;
    const bins = Math.max(1, Math.min(Math.floor((width - 40) / 4), l || 1));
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

// --- The space-time picture --------------------------------------------------

// The frame of the space-time picture: position across, time down, its
// numbers, at most tall as given. Returns the position across of a half
// unit and down of a half second, and the nodes.
function spacetimeFrame(walk, tallest) {
    const { l } = walk.instance;
    const picture = $('spacetime');
    const width = (picture.clientWidth || 600) / pictureScale();
    tallest /= pictureScale();
    const span = Math.max(walk.last, 2);
    const secondsStep = labelStep(span / 2, 6);
    const widestSeconds = (Math.floor(span / 2 / secondsStep) * secondsStep).toLocaleString('en').length + 2;
    // Room beside the frame for the widest number of seconds, and for half
    // of the stick's length, whose number stands over its end.
    const margin = { left: Math.max(62, 36 + widestSeconds * 0.62 * smallestText),
        right: Math.max(30, 4 + (l.toLocaleString('en').length * 0.62 * smallestText) / 2), top: 46, bottom: 16 };
    const unit = (width - margin.left - margin.right) / Math.max(l, 1);
    // A second is as tall as a unit is wide, where the picture has the room.
    const second = Math.max(0, Math.min(unit, (tallest - margin.top - margin.bottom) / (span / 2)));
    const x = (half) => margin.left + (half / 2) * unit;
    const y = (t) => margin.top + (t / 2) * second;
    const height = y(span) + margin.bottom;
    picture.setAttribute('viewBox', `0 0 ${width} ${height}`);
    picture.style.maxHeight = height * pictureScale() + 'px';
    const nodes = [];
    const step = labelStep(l, labelsAcross(width - margin.left - margin.right, l, smallestText));
    const across = (p) => {
        nodes.push(svg('line', { class: 'guide', x1: x(2 * p), y1: y(0), x2: x(2 * p), y2: y(span) }));
        nodes.push(svg('text', { class: 'label', x: x(2 * p), y: 16, 'text-anchor': 'middle' }, p.toLocaleString('en')));
    };
    for (let p = 0; p <= l; p += step) if (l - p >= step / 2) across(p);
    across(l);
    for (let s = 0; s <= span / 2; s += secondsStep)
        nodes.push(svg('text', { class: 'label', x: margin.left - 26, y: y(2 * s) + 5, 'text-anchor': 'end' },
            s.toLocaleString('en') + ' s'));
    nodes.push(svg('rect', { class: 'axis', x: x(0), y: y(0), width: x(2 * l) - x(0), height: y(span) - y(0) }));
    return { x, y, nodes, margin, second, width };
}

// The whole walk: position across, time down, a row of the picture for each
// half second as --draw has; a world line for each ant with its letter at
// both ends and along it, the last ant's (or two's) thick, and a ring where
// the answer's fall is; and, where asked, each ant's straight walk drawn
// over it. The picture is at most tall as given, so that the walk fits the
// screen; a walk in which every ant falls at once still gets a second's
// height, for its letters and rings.
function drawSpacetime(walk, tallest) {
    if (walk.many) return drawCrowdSpacetime(walk, tallest);
    const { rows, falls, last } = walk;
    const { l, ants } = walk.instance;
    const { x, y, nodes, margin, second, width } = spacetimeFrame(walk, tallest);
    // Letters along a line, every so far down it, where it is long enough.
    const along = Math.max(2, Math.ceil(150 / Math.max(second / 2, 1e-6)));
    const starts = crowd(ants.length, width - margin.left - margin.right + 20, 16);
    const startOffsets = spread(ants.map((a) => x(2 * a.pos)), starts.gap, margin.left - 10, width - margin.right + 10);
    const ends = { left: [], right: [] };
    ants.forEach((a, i) => {
        const points = [];
        for (let t = 0; t <= falls[i].row; ++t) points.push(`${x(rows[t][i].pos)},${y(t)}`);
        const thick = falls[i].row === last ? ' last' : '';
        const colour = `ant${i % 12}`;
        nodes.push(svg('polyline', { class: `world ${colour}${thick}`, points: points.join(' ') }));
        if (falls[i].row === 0) nodes.push(svg('circle', { class: `dot ${colour}`, cx: x(rows[0][i].pos), cy: y(0), r: 3 }));
        nodes.push(svg('text', { class: `name start ${colour}`, x: x(2 * a.pos), dx: startOffsets[i].toFixed(2),
            y: margin.top - 9, 'text-anchor': 'middle', style: `font-size: ${starts.size.toFixed(1)}px` }, symbol(i, a.dir)));
        for (let t = along; t < falls[i].row - along / 2; t += along)
            nodes.push(svg('text', { class: `name along ${colour}`, x: x(rows[t][i].pos), y: y(t) + 5,
                'text-anchor': 'middle' }, symbol(i, rows[t][i].dir)));
        ends[falls[i].left ? 'left' : 'right'].push({ i, row: falls[i].row, dir: rows[falls[i].row][i].dir });
    });
    // The end letters stand outside the frame, beside the end each ant
    // fell by, clear of the ring and apart from one another.
    for (const [side, list] of Object.entries(ends)) {
        const offsets = spread(list.map((e) => y(e.row)), 15, y(0), y(Math.max(last, 2)) + margin.bottom - 9);
        list.forEach((e, j) => {
            const left = side === 'left';
            nodes.push(svg('text', { class: `name end ant${e.i % 12}`, x: left ? x(0) - 11 : x(2 * l) + 11,
                y: y(e.row) + 5 + offsets[j], 'text-anchor': left ? 'end' : 'start' }, symbol(e.i, e.dir)));
        });
    }
    if (walk.through) nodes.push(...straightLines(walk, x, y));
    ants.forEach((a, i) => {
        if (falls[i].row === last) nodes.push(svg('circle', { class: 'answer', cx: x(rows[last][i].pos), cy: y(last), r: 7 }));
    });
    finishSpacetime(walk, nodes, x, y);
}

// The walk of more ants than lines can show: the tracks of the straight
// walks, one from each stretch of the stick a few pixels wide, which are
// the tracks of the walk itself; the line of each ant that falls last,
// found by counting as the deciding fact does, at each row of pixels; the
// ring where it falls.
function drawCrowdSpacetime(walk, tallest) {
    const { l } = walk.instance;
    const { lefts, rights } = walk.side;
    const { x, y, nodes, width, margin } = spacetimeFrame(walk, tallest);
    const bins = Math.max(1, Math.floor((width - margin.left - margin.right) / 3));
    const span = Math.max(l, 1) / bins;
    const tracks = [];
    for (let b = 0; b < bins; ++b) {
        const from = b * span;
        const to = b === bins - 1 ? l + 0.5 : (b + 1) * span;
        // The longest walk of each heading that starts in the stretch.
        const r = below(rights, from);
        if (r < rights.length && rights[r] < to) tracks.push(`M${x(2 * rights[r])},${y(0)}L${x(2 * l)},${y(2 * (l - rights[r]))}`);
        const f = below(lefts, to) - 1;
        if (f >= 0 && lefts[f] >= from) tracks.push(`M${x(2 * lefts[f])},${y(0)}L${x(0)},${y(2 * lefts[f])}`);
    }
    nodes.push(svg('path', { class: 'track', d: tracks.join('') }));
    const rowsDown = Math.max(2, Math.ceil((y(walk.last) - y(0)) / 2));
    for (const place of walk.named) {
        const points = [];
        for (let r = 0; r <= rowsDown; ++r) {
            const time = (walk.last / 2) * (r / rowsDown);
            const at = standing(walk.side, place, time);
            if (at) points.push(`${x(2 * at.pos)},${y(2 * time)}`);
        }
        nodes.push(svg('polyline', { class: 'world last ant0', points: points.join(' ') }));
    }
    if (walk.through) nodes.push(...straightLines(walk, x, y));
    for (const place of walk.named) {
        const at = standing(walk.side, place, walk.last / 2);
        if (at) nodes.push(svg('circle', { class: 'answer', cx: x(2 * at.pos), cy: y(walk.last), r: 7 }));
    }
    finishSpacetime(walk, nodes, x, y);
}

function finishSpacetime(walk, nodes, x, y) {
    const { l } = walk.instance;
    const now = svg('line', { class: 'now', x1: x(0) - 4, x2: x(2 * l) + 4, y1: y(0), y2: y(0) });
    nodes.push(now);
    $('spacetime').replaceChildren(...nodes);
    walk.spacetime = { now, y };
}

// Each ant's straight walk, dashed, over the walk, from where it started to
// the end it faces; the longest, which ends where the ring is, in a colour
// of its own, with where and when it ends. Of many ants, the longest alone:
// the tracks are the others.
function straightLines(walk, x, y) {
    const { l } = walk.instance;
    const { longest, walks } = deciding(walk.side);
    const ants = walk.many ? walks : walk.instance.ants;
    const lines = ants.map((a) => {
        const time = straightTime(a, l);
        const end = a.dir > 0 ? 2 * l : 0;
        return svg('line', { class: `straight${time === longest ? ' longest' : ''}`, x1: x(2 * a.pos), y1: y(0),
            x2: x(end), y2: y(2 * time) });
    });
    // Where and when the longest ends, in the frame beside its end (or,
    // for two, one at each end at once, between them).
    const took = `longest: ${longest.toLocaleString('en')} s`;
    const [first] = walks;
    const left = first.dir < 0;
    const said = walks.length > 1 ? { x: x(l), anchor: 'middle', text: `${took}, end at 0 and ${l.toLocaleString('en')}` } :
        { x: x(left ? 0 : 2 * l) + (left ? 12 : -12), anchor: left ? 'start' : 'end',
            text: `${took}, ends at ${left ? 0 : l.toLocaleString('en')}` };
    lines.push(svg('text', { class: 'longest-said', x: said.x, y: y(2 * longest) - 12, 'text-anchor': said.anchor }, said.text));
    return lines;
}

function showNow(walk) {
    const at = walk.spacetime.y(walk.time * 2);
    walk.spacetime.now.setAttribute('y1', at);
    walk.spacetime.now.setAttribute('y2', at);
}

// The space-time picture as a file of its own: its colours and lines as the
// page shows them now, written into it, since the page's style stays behind.
function savePicture(name) {
    const picture = $('spacetime');
    const copy = picture.cloneNode(true);
    const properties = ['fill', 'stroke', 'stroke-width', 'stroke-dasharray', 'opacity', 'font-size', 'font-weight',
        'font-family', 'paint-order', 'stroke-linejoin'];
    const originals = picture.querySelectorAll('*');
    // The line of the time shown is where the walk stood when saved, not
    // part of the picture.
    const now = [];
    copy.querySelectorAll('*').forEach((node, i) => {
        if (originals[i].classList.contains('now')) now.push(node);
        const style = getComputedStyle(originals[i]);
        for (const p of properties) node.setAttribute(p, style.getPropertyValue(p));
        node.removeAttribute('class');
    });
    for (const node of now) node.remove();
    const [, , width, height] = picture.getAttribute('viewBox').split(' ');
    copy.setAttribute('xmlns', svgNS);
    copy.setAttribute('width', width);
    copy.setAttribute('height', height);
    copy.removeAttribute('id');
    copy.removeAttribute('style');
    copy.removeAttribute('aria-labelledby');
    copy.prepend(svg('rect', { width, height, fill: getComputedStyle(document.body).backgroundColor }));
    copy.prepend(svg('title', {}, $('walk-heading').textContent));
    download(name, ['<?xml version="1.0" encoding="UTF-8"?>\n', new XMLSerializer().serializeToString(copy)],
        'image/svg+xml');
}
