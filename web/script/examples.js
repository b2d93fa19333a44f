// Instances to start a lesson from, and random ones to try: each goes into
// the text area, and so into the link and a saved page, and is answered.

const examples = {
    classic: '10 3\n1 R\n5 L\n9 L\n',
    together: '10 4\n2 R\n3 L\n7 R\n8 L\n',
    halves: '7 3\n1 R\n2 L\n4 L\n',
    zero: '10 2\n0 L\n10 R\n',
    crowd: '60 30\n0 R\n1 L\n4 L\n5 R\n6 R\n7 R\n8 R\n9 R\n10 L\n11 R\n13 L\n16 L\n18 R\n19 R\n20 L\n22 R\n23 L\n' +
        '24 L\n26 L\n27 L\n31 R\n33 L\n35 R\n39 L\n40 R\n43 L\n44 R\n48 L\n50 R\n56 R\n',
    // The example of the program's own documentation with the typos people
    // make, which its warnings name.
    typos: $('typos').content.textContent,
};

function useText(text) {
    setStdin(text);
    showCommand();
    keepTyped();
    answer();
}

$('examples').addEventListener('change', () => {
    const text = examples[$('examples').value];
    if (text !== undefined) useText(text);
});

// The select names the example the text area holds, or none.
function showExample() {
    const name = Object.keys(examples).find((k) => examples[k] === stdinText());
    $('examples').value = name ?? '';
}
stdinBox.addEventListener('input', showExample);

// n ants at distinct whole positions of a stick of length l, each facing
// either way, in the order of their positions.
function randomAnts(n, l) {
    const places = new Map(); // a partial shuffle of 0..l: the first n of it
    const at = (i) => places.get(i) ?? i;
    for (let i = 0; i < n; ++i) {
        const j = i + Math.floor(Math.random() * (l + 1 - i));
        const here = at(i);
        places.set(i, at(j));
        places.set(j, here);
    }
    const chosen = Array.from({ length: n }, (_, i) => at(i)).sort((a, b) => a - b);
    return chosen.map((pos) => ({ pos, dir: Math.random() < 0.5 ? -1 : 1 }));
}

// An instance as the program reads it, an ant a line.
const instanceText = (l, ants) => `${l} ${ants.length}\n` + ants.map((a) => `${a.pos} ${a.dir < 0 ? 'L' : 'R'}\n`).join('');

// The number of ants and the length asked for, or null where they cannot
// be, said beside the boxes.
function randomSize() {
    const n = Number($('random-ants').value);
    const l = Number($('random-length').value);
    const said = $('random-said');
    said.textContent = '';
    if (!Number.isInteger(n) || n < 1 || n > 1000)
        said.textContent = 'The number of ants must be a whole number from 1 to 1000.';
    else if (!Number.isInteger(l) || l < 0 || l > 100000)
        said.textContent = 'The length must be a whole number from 0 to 100000.';
    else if (n > l + 1)
        said.textContent = `${plural(n, 'ant')} at distinct positions need a stick of length ${n - 1} at least.`;
    return said.textContent === '' ? { n, l } : null;
}

$('random').addEventListener('click', () => {
    const size = randomSize();
    if (!size) return;
    useText(instanceText(size.l, randomAnts(size.n, size.l)));
    showExample();
});
