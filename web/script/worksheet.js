// A worksheet for a class: random instances of the size asked for, each
// with its stick drawn, for the pupils; and on a page of its own, the key,
// with each answer as the program gives it and the fact that decides it.
// The instances go into the text area, and are answered there, so that the
// key's answers are the program's own.

let sheet = null; // the worksheet shown: its text and instances

$('worksheet').addEventListener('click', () => {
    const size = randomSize();
    if (!size) return;
    const count = Number($('sheet-count').value);
    if (!Number.isInteger(count) || count < 1 || count > 40) {
        $('random-said').textContent = 'A worksheet has from 1 to 40 instances.';
        return;
    }
    const instances = Array.from({ length: count }, () => ({ l: size.l, ants: randomAnts(size.n, size.l) }));
    sheet = { instances, text: instances.map((i) => instanceText(i.l, i.ants)).join('') };
    useText(sheet.text);
    showExample();
    drawSheet();
    $('sheet').hidden = false;
    $('sheet').scrollIntoView({ block: 'start' });
});

// The pupils' part: each instance as its stick at the start and as its
// lines, with room for the answer.
function drawSheet() {
    $('sheet-answers').replaceChildren();
    $('sheet-instances').replaceChildren(...sheet.instances.map((instance) => {
        const item = document.createElement('li');
        const picture = svg('svg', { role: 'img', class: 'sheet-stick' });
        const { x, margin } = drawStickScale(picture, instance.l, 600);
        // Only the letters and the scale: no room for the ants' straight walks.
        picture.setAttribute('viewBox', `0 24 600 86`);
        const letters = crowd(instance.ants.length, 600 - margin, 22);
        const edge = letters.size * 0.31;
        const offsets = spread(instance.ants.map((a) => x(2 * a.pos)), letters.gap, edge, 600 - edge);
        instance.ants.forEach((a, i) =>
            picture.append(svg('text', { class: `ant ant${i % 12}`, x: x(2 * a.pos), dx: offsets[i].toFixed(2), y: 46,
                'text-anchor': 'middle', 'font-size': letters.size.toFixed(1) }, symbol(i, a.dir))));
        const words = `A stick of length ${instance.l} with ${plural(instance.ants.length, 'ant')}: ` +
            instance.ants.map((a, i) => `${symbol(i, a.dir)} at ${a.pos} facing ${a.dir < 0 ? 'left' : 'right'}`).join(', ');
        picture.setAttribute('aria-label', words);
        const text = document.createElement('p');
        text.className = 'sheet-words';
        text.textContent = words + '.';
        const blank = document.createElement('p');
        blank.className = 'sheet-blank';
        blank.textContent = 'The last ant: ________   after ________ seconds';
        item.append(text, picture, blank);
        return item;
    }));
}

// The key, once the program has answered the worksheet's instances: its
// answer line for each, and the fact that decides it, counted by the page;
// where the two disagree, the key says so rather than choose.
function showSheet() {
    if (!sheet || $('sheet').hidden || run.text !== sheet.text || run.batches.length !== 1) return;
    const lines = stdoutView.lines.filter((line) => line.k >= 0).map((line) => line.text.trim());
    $('sheet-answers').replaceChildren(...sheet.instances.map((instance, k) => {
        const item = document.createElement('li');
        const answer = document.createElement('p');
        answer.className = 'sheet-answer';
        answer.textContent = lines[k] ?? 'The program gave no answer for this instance.';
        const side = sides(instance.l, instance.ants);
        const said = lines[k] && answerSaid(lines[k]);
        const counted = deciding(side);
        const fact = document.createElement('p');
        fact.textContent = said && said.time === counted.longest && said.starts.join(' ') === counted.starts.join(' ')
            ? explanation(side, true) : 'The page counts this instance otherwise than the program answered it.';
        item.append(answer, fact);
        return item;
    }));
}

$('sheet-print').addEventListener('click', () => window.print());
$('sheet-close').addEventListener('click', () => {
    $('sheet').hidden = true;
    sheet = null;
    $('worksheet').focus();
});
