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

// The step between labelled positions: about ten labels, at round numbers.
function labelStep(l) {
    for (const step of [1, 2, 5, 10, 20, 50, 100, 200, 500]) if (l / step <= 10) return step;
    return 1000;
}

// Spreads labels that would overlap: given wanted places along one axis,
// each gets an offset that keeps it at least gap from its neighbours, in
// the same order, and as near its place as that allows.
function spread(places, gap) {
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
    const offsets = new Array(places.length);
    order.forEach((p, j) => (offsets[p.i] = shown[j] - p.at));
    return offsets;
}

// Where an ant that walked straight on stands after time seconds, in half
// units, or null once it has left the stick: it leaves an end the moment it
// stands there facing out, as the ants of the walk do.
function straightAt(ant, l, time) {
    const h = 2 * ant.pos + 2 * ant.dir * time;
    return time <= straightTime(ant, l) ? h : null;
}

const straightTime = (ant, l) => (ant.dir > 0 ? l - ant.pos : ant.pos);

// --- The stick -------------------------------------------------------------

const stickHeight = 110;

function drawStick(walk) {
    const { l } = walk.instance;
    const stick = $('stick');
    const width = Math.max(320, stick.clientWidth || 600);
    const margin = 20;
    const unit = (width - 2 * margin) / Math.max(l, 1);
    const x = (half) => margin + (half / 2) * unit;
    stick.setAttribute('viewBox', `0 0 ${width} ${stickHeight}`);
    stick.replaceChildren();
    const scale = svg('g', {});
    scale.append(svg('line', { class: 'axis', x1: x(0), y1: 60, x2: x(2 * l), y2: 60 }));
    const step = labelStep(l);
    const everyUnit = unit >= 4;
    for (let p = 0; p <= l; ++p) {
        const labelled = p % step === 0 || p === l;
        if (!labelled && !everyUnit) continue;
        scale.append(svg('line', { class: 'axis', x1: x(2 * p), y1: 60, x2: x(2 * p), y2: labelled ? 68 : 64 }));
        if (labelled && (p === l || l - p >= step / 2))
            scale.append(svg('text', { class: 'label', x: x(2 * p), y: 104, 'text-anchor': 'middle' }, String(p)));
    }
    stick.append(scale);
    const ants = svg('g', { id: 'ants' });
    const ghosts = svg('g', { id: 'ghosts' });
    stick.append(ants, ghosts);
    walk.stick = { ants, ghosts, x };
}

// The ants at the time shown: each where the walk puts it, half a unit a
// half second, moving evenly between; a fallen ant is gone. Two ants that
// meet stand apart by a letter's width, each on its own side, with * where
// they meet; their places are the points their letters are drawn from.
function drawAnts(walk) {
    const { rows, time } = walk;
    const t = Math.min(Math.floor(time * 2), walk.last);
    const between = time * 2 - t;
    const { ants, ghosts, x } = walk.stick;
    const shown = [];
    rows[t].forEach((a, i) => {
        if (!a) return;
        const next = t + 1 < rows.length ? rows[t + 1][i] : null;
        if (between > 0 && !next) return;
        const half = between > 0 ? a.pos + (next.pos - a.pos) * between : a.pos;
        shown.push({ i, half, dir: between > 0 ? next.dir : a.dir });
    });
    const offsets = spread(shown.map((a) => x(a.half)), 12);
    const nodes = shown.map((a, j) =>
        svg('text', { class: `ant ant${a.i % 12}`, x: x(a.half), dx: offsets[j].toFixed(2), y: 46, 'text-anchor': 'middle' },
            symbol(a.i, a.dir)));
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
    const ghostOffsets = spread(straight.map((a) => x(a.half)), 9);
    ghosts.replaceChildren(...straight.map((a, j) =>
        svg('text', { class: `ghost ant${a.i % 12}`, x: x(a.half), dx: ghostOffsets[j].toFixed(2), y: 84,
            'text-anchor': 'middle' }, symbol(a.i, a.dir))));
}

// --- The space-time picture --------------------------------------------------

// The whole walk: position across, time down, a row of the picture for each
// half second as --draw has; a world line for each ant with its letter at
// both ends and along it, the last ant's (or two's) thick, and a ring where
// the answer's fall is. The picture is at most tall as given, so that the
// walk fits the screen; a walk in which every ant falls at once still gets
// a second's height, for its letters and rings.
function drawSpacetime(walk, tallest) {
    const { rows, falls, last } = walk;
    const { l, ants } = walk.instance;
    const picture = $('spacetime');
    const width = Math.max(320, picture.clientWidth || 600);
    const margin = { left: 62, right: 30, top: 44, bottom: 16 };
    const unit = (width - margin.left - margin.right) / Math.max(l, 1);
    const span = Math.max(last, 2);
    const second = Math.max(0.2, Math.min(unit, (tallest - margin.top - margin.bottom) / (span / 2)));
    const x = (half) => margin.left + (half / 2) * unit;
    const y = (t) => margin.top + (t / 2) * second;
    const height = y(span) + margin.bottom;
    picture.setAttribute('viewBox', `0 0 ${width} ${height}`);
    picture.style.maxHeight = height + 'px';
    const nodes = [];
    const step = labelStep(l);
    for (let p = 0; p <= l; p += step) {
        nodes.push(svg('line', { class: 'guide', x1: x(2 * p), y1: y(0), x2: x(2 * p), y2: y(span) }));
        if (l - p >= step / 2 || p === l)
            nodes.push(svg('text', { class: 'label', x: x(2 * p), y: 14, 'text-anchor': 'middle' }, String(p)));
    }
    if (l % step !== 0) {
        nodes.push(svg('line', { class: 'guide', x1: x(2 * l), y1: y(0), x2: x(2 * l), y2: y(span) }));
        nodes.push(svg('text', { class: 'label', x: x(2 * l), y: 14, 'text-anchor': 'middle' }, String(l)));
    }
    const secondsStep = labelStep(span / 2 / 1.5);
    for (let s = 0; s <= span / 2; s += secondsStep)
        nodes.push(svg('text', { class: 'label', x: margin.left - 26, y: y(2 * s) + 4, 'text-anchor': 'end' }, s + ' s'));
    nodes.push(svg('rect', { class: 'axis', x: x(0), y: y(0), width: x(2 * l) - x(0), height: y(span) - y(0) }));

    if (walk.through) nodes.push(...straightLines(walk, x, y));
    // Letters along a line, every so far down it, where it is long enough.
    const along = Math.max(2, Math.ceil(150 / (second / 2)));
    const starts = spread(ants.map((a) => x(2 * a.pos)), 11);
    const ends = { left: [], right: [] };
    ants.forEach((a, i) => {
        const points = [];
        for (let t = 0; t <= falls[i].row; ++t) points.push(`${x(rows[t][i].pos)},${y(t)}`);
        const thick = falls[i].row === last ? ' last' : '';
        const colour = `ant${i % 12}`;
        nodes.push(svg('polyline', { class: `world ${colour}${thick}`, points: points.join(' ') }));
        if (falls[i].row === 0) nodes.push(svg('circle', { class: `dot ${colour}`, cx: x(rows[0][i].pos), cy: y(0), r: 3 }));
        nodes.push(svg('text', { class: `name start ${colour}`, x: x(2 * a.pos), dx: starts[i].toFixed(2), y: margin.top - 8,
            'text-anchor': 'middle' }, symbol(i, a.dir)));
        for (let t = along; t < falls[i].row - along / 2; t += along)
            nodes.push(svg('text', { class: `name along ${colour}`, x: x(rows[t][i].pos), y: y(t) + 4,
                'text-anchor': 'middle' }, symbol(i, rows[t][i].dir)));
        ends[falls[i].left ? 'left' : 'right'].push({ i, row: falls[i].row, dir: rows[falls[i].row][i].dir });
    });
    // The end letters stand outside the frame, beside the end each ant
    // fell by, clear of the ring and apart from one another.
    for (const [side, list] of Object.entries(ends)) {
        const offsets = spread(list.map((e) => y(e.row)), 13);
        list.forEach((e, j) => {
            const left = side === 'left';
            nodes.push(svg('text', { class: `name end ant${e.i % 12}`, x: left ? x(0) - 11 : x(2 * l) + 11,
                y: y(e.row) + 4 + offsets[j], 'text-anchor': left ? 'end' : 'start' }, symbol(e.i, e.dir)));
        });
    }
    ants.forEach((a, i) => {
        if (falls[i].row === last) nodes.push(svg('circle', { class: 'answer', cx: x(rows[last][i].pos), cy: y(last), r: 7 }));
    });
    const now = svg('line', { class: 'now', x1: x(0) - 4, x2: x(2 * l) + 4, y1: y(0), y2: y(0) });
    nodes.push(now);
    picture.replaceChildren(...nodes);
    walk.spacetime = { now, y };
}

// Each ant's straight walk, dashed, from where it started to the end it
// faces: the longest ends where the ring is.
function straightLines(walk, x, y) {
    const { l, ants } = walk.instance;
    const longest = Math.max(...ants.map((a) => straightTime(a, l)));
    return ants.map((a, i) => {
        const time = straightTime(a, l);
        const end = a.dir > 0 ? 2 * l : 0;
        return svg('line', { class: `straight ant${i % 12}${time === longest ? ' longest' : ''}`, x1: x(2 * a.pos),
            y1: y(0), x2: x(end), y2: y(2 * time) });
    });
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
    copy.querySelectorAll('*').forEach((node, i) => {
        const style = getComputedStyle(originals[i]);
        for (const p of properties) node.setAttribute(p, style.getPropertyValue(p));
        node.removeAttribute('class');
    });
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
