// The one fact of an instance that decides its answer, in words for a
// pupil: how long the longest straight walk is, from where to which end,
// and, by counting, which ant is there when it ends.

const endName = (dir) => (dir > 0 ? 'the right end' : 'the left end');
const seconds = (s) => (s === 1 ? '1 second' : `${s} seconds`);

// The ants come sorted by position. With m of them facing left, the m
// leftmost leave by the left end, the last of them the m-th; the others
// leave by the right end, the last of them the (m + 1)-th. The returned
// starts are those of the ants named, in order.
function deciding(instance) {
    const { l, ants } = instance;
    const times = ants.map((a) => straightTime(a, l));
    const longest = Math.max(...times);
    const facingLeft = ants.filter((a) => a.dir < 0).length;
    const walks = ants.filter((a, i) => times[i] === longest);
    const named = walks.map((a) => (a.dir < 0 ? facingLeft - 1 : facingLeft)).sort((a, b) => a - b);
    return { longest, walks, facingLeft, named, starts: named.map((i) => ants[i].pos) };
}

function explanation(instance) {
    const { ants } = instance;
    const { longest, walks, facingLeft, named, starts } = deciding(instance);
    const from = (a) => (a.pos === (a.dir > 0 ? instance.l : 0) ? `${a.pos}, at ${endName(a.dir)} already` :
        `from ${a.pos} to ${endName(a.dir)}`);
    const walkWords = walks.length === 1
        ? `The longest straight walk is ${seconds(longest)}, ${from(walks[0])}`
        : `Two straight walks are the longest, ${seconds(longest)} each: ${walks.map(from).join(', and ')}`;
    const leftWords = facingLeft === 0 ? 'No ant faces left, so every ant leaves by the right end' :
        facingLeft === ants.length ? 'Every ant faces left, so every ant leaves by the left end' :
            `${plural(facingLeft, 'ant faces', 'ants face')} left, so the ${facingLeft === 1 ? 'leftmost ant leaves' :
                `${facingLeft} leftmost ants leave`} by the left end and the ` +
            `${ants.length - facingLeft === 1 ? 'other' : 'others'} by the right end`;
    const who = named.map((i, j) => `the ${ordinal(i + 1)} from the left, which started at ${starts[j]}`);
    const there = named.length === 1
        ? `the ant that is there then is ${who[0]}`
        : `the ants that are there then are ${who.join(', and ')}`;
    return `${walkWords}. ${leftWords}: ${there}.`;
}
