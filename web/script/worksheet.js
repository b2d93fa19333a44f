// A worksheet for a class: random instances of the size asked for, each
// with its stick drawn, for the pupils; and apart from them, the key, with
// each answer as the program gives it and the fact that decides it, hidden
// until the teacher shows it, and printed as a job of its own. The
// instances go into the text area, and are answered there, so that the
// key's answers are the program's own. The same instances make a round for
// the pupils' own phones.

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
    hideKey();
    showRoundLink();
    $('sheet').hidden = false;
    $('sheet').scrollIntoView({ block: 'start' });
    // The teacher's next move is to print it.
    $('sheet-print').focus({ preventScroll: true });
});

// The sticks of a worksheet are drawn narrower than the walk's, so that on
// a phone their numbers are still read, and on paper they fit beside the
// words.
const sheetWidth = 360;

// The pupils' part: each instance as its stick at the start and as its
// lines, with room for the answer.
function drawSheet() {
    $('sheet-answers').replaceChildren();
    $('sheet-instances').replaceChildren(...sheet.instances.map((instance) => {
        const item = document.createElement('li');
        const picture = svg('svg', { role: 'img', class: 'sheet-stick' });
        const { x, margin } = drawStickScale(picture, instance.l, sheetWidth);
        // Only the letters and the scale: no room for the ants' straight walks.
        picture.setAttribute('viewBox', `0 24 ${sheetWidth} ${stickHeight - 24}`);
        const letters = crowd(instance.ants.length, sheetWidth - margin, 22);
        const edge = letters.size * 0.31;
        const offsets = spread(instance.ants.map((a) => x(2 * a.pos)), letters.gap, edge, sheetWidth - edge);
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
        blank.textContent = 'The last ant, or the last two: ________   after ________ seconds';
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

// The key on the screen: hidden until the teacher asks for it, and again
// whenever the class is to guess.
function showKey(shown) {
    $('sheet-key').hidden = !shown;
    $('sheet-show-key').setAttribute('aria-expanded', String(shown));
    $('sheet-show-key').textContent = shown ? 'Hide the key' : 'Show the key';
}
const hideKey = () => showKey(false);

// The round of the worksheet's instances for the pupils' phones: a link,
// and a page to send where a link of this computer's disk would not open.
function showRoundLink() {
    const href = lessonLink(sheet.text, ['round']);
    $('sheet-round').href = href ?? '#';
    $('sheet-round-note').textContent = linkNote(href, 'the round');
}

$('sheet-print').addEventListener('click', () => printJob('pupils'));
$('sheet-print-key').addEventListener('click', () => printJob('key'));
$('sheet-show-key').addEventListener('click', () => showKey($('sheet-key').hidden));
$('sheet-round-save').addEventListener('click', () => savePage({ text: sheet.text, round: true, name: 'ants-round.html' }));
$('sheet-close').addEventListener('click', () => {
    $('sheet').hidden = true;
    sheet = null;
    $('worksheet').focus();
});
