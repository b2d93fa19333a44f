// The walk told in words as it happens: where the ants start, each meeting
// and turn, each fall, and the last; said to a screen reader as the walk
// plays past it, and listed beside the pictures up to the time shown where
// the person asks for it. A crowd is told by its last ant alone.

// What happens in a walk, in the order it happens: {time, what}.
function eventsOf(walk) {
    if (walk.many) {
        const { walks } = deciding(walk.side);
        const lasts = walk.named.map((place, j) => `the ${ordinal(place + 1)} from the left, which started at ` +
            `${walk.starts[j].toLocaleString('en')}, falls off ${endName(walks[j].dir)}`);
        return [
            { time: 0, what: `${plural(walk.side.rights.length, 'ant')} face right and ${walk.side.lefts.length.toLocaleString('en')} ` +
                'face left' },
            { time: walk.last / 2, what: lasts.join(' and ') + (lasts.length > 1 ? ': the last two, at once' : ': the last ant') },
        ];
    }
    const { rows, falls, last, instance } = walk;
    const events = [{ time: 0, what: instance.ants.map((a, i) => `${symbol(i, a.dir)} starts at ${a.pos} facing ` +
        `${a.dir > 0 ? 'right' : 'left'}`).join(', ') }];
    for (let t = 0; t <= last; ++t) {
        // Two ants on one point meet there, and turn.
        const meetings = [];
        rows[t].forEach((a, i) => {
            const b = rows[t][i + 1];
            if (a && b && a.pos === b.pos) meetings.push(`${symbol(i, 1)} and ${symbol(i + 1, -1)} meet at ${halves(a.pos)} ` +
                'and turn round');
        });
        const fallen = instance.ants.map((a, i) => i).filter((i) => falls[i].row === t)
            .map((i) => `${symbol(i, falls[i].left ? -1 : 1)} falls off the ${falls[i].left ? 'left' : 'right'} end`);
        const what = [...meetings, fallen.join(' and ') + (fallen.length > 0 && t === last ?
            (fallen.length > 1 ? ': the last two, at once' : ': the last ant') : '')].filter((w) => w !== '');
        if (what.length > 0) events.push({ time: t / 2, what: what.join('; ') });
    }
    return events;
}

const eventWords = (e) => `${timeText(e.time)}: ${e.what}`;

// What happened after before and up to now, said as the walk plays.
function tellBetween(before, now) {
    if (guessing()) return;
    const passed = walk.events.filter((e) => e.time > before && e.time <= now);
    if (passed.length > 0) $('said').textContent = passed.map(eventWords).join('. ');
}

// The list beside the pictures, where asked: what has happened up to the
// time shown.
function showTold() {
    const asked = $('tell').checked;
    $('told-box').hidden = !asked;
    if (!asked || !walk) return;
    const list = $('told');
    const shown = walk.events.filter((e) => e.time <= walk.time + 1e-9);
    if (list.dataset.walk === String(walkAsked) && list.children.length === shown.length) return;
    list.dataset.walk = String(walkAsked);
    list.replaceChildren(...shown.map((e) => {
        const item = document.createElement('li');
        item.textContent = eventWords(e);
        return item;
    }));
}

$('tell').addEventListener('change', () => {
    showTold();
    keepLesson();
});
