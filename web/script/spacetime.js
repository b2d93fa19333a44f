// The space-time picture of the whole walk: position across, time down, a
// line for each ant (or, of a crowd, the tracks and the last ant's line),
// the answer ringed, the straight walks over it where asked; and the picture
// saved as a file of its own.

// The frame of the space-time picture: position across, time down, its
// numbers, at most tall as given. Returns the position across of a half
// unit and down of a half second, and the nodes.
function spacetimeFrame(walk, tallest) {
    const { l } = walk.instance;
    const picture = $('spacetime');
    const width = (picture.clientWidth || 600) / pictureScale();
    tallest /= pictureScale();
    const span = Math.max(walk.last, 2);
    // Room beside the frame for the widest number of seconds, and for half
    // of the stick's length, whose number stands over its end.
    const widestSeconds = Math.floor(span / 2).toLocaleString('en').length + 2;
    const margin = { left: Math.max(62, 36 + widestSeconds * 0.62 * smallestText), right: Math.max(30, 4 + labelWidth(l) / 2),
        top: 50, bottom: 16 };
    const unit = (width - margin.left - margin.right) / Math.max(l, 1);
    // A second is as tall as a unit is wide, where the picture has the room.
    const second = Math.max(0, Math.min(unit, (tallest - margin.top - margin.bottom) / (span / 2)));
    // The numbers of seconds a line and a half apart at the least.
    const secondsStep = labelStep(span / 2, Math.max(1, Math.min(6, Math.floor((second * span) / 2 / (1.6 * smallestText)))));
    const x = (half) => margin.left + (half / 2) * unit;
    const y = (t) => margin.top + (t / 2) * second;
    const height = y(span) + margin.bottom;
    picture.setAttribute('viewBox', `0 0 ${width} ${height}`);
    picture.style.maxHeight = height * pictureScale() + 'px';
    const nodes = [];
    const step = labelStep(l, labelsAcross(width - margin.left - margin.right, l, smallestText));
    const across = (p) => {
        nodes.push(svg('line', { class: 'guide', x1: x(2 * p), y1: y(0), x2: x(2 * p), y2: y(span) }));
        nodes.push(svg('text', { class: 'label', x: x(2 * p), y: 18, 'text-anchor': 'middle' }, p.toLocaleString('en')));
    };
    for (let p = 0; p <= l; p += step) if (x(2 * l) - x(2 * p) >= (labelWidth(p) + labelWidth(l)) / 2 + 6) across(p);
    across(l);
    for (let s = 0; s <= span / 2; s += secondsStep)
        nodes.push(svg('text', { class: 'label', x: margin.left - 26, y: y(2 * s) + 6, 'text-anchor': 'end' },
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
