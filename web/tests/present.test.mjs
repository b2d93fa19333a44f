// The page stays true to its input and serves a class: answers for an input
// changed since say so, places scroll into view, no click order raises an
// exception, the walk's keys work wherever typing does not go, pictures show
// at once, full screen, fingers, contrast, a screen reader, paper, and a
// batch kept in a saved page, a link and across a reload.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { fileUrl, native, testSeed } from './common.mjs';
import { random } from './inputs.mjs';
import { answered, answerText, ended, launch, open, printed, walkOf } from './browser.mjs';

const seed = testSeed(20261216, 'the order of clicks');

let browser;
before(async () => {
    browser = await launch();
});
after(() => browser.close());

// The heading of the walk shown, once it is the walk of the run shown.
async function walkShown(page) {
    await page.waitForSelector('#walk:not([hidden]):not(.old)');
    return page.textContent('#walk-heading');
}

test('answers for an input changed since say so, and a new run clears the old walk and file', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await answerText(page, '10 1 3 R\n10 2 1 R 2 L', false);
    await page.click('#stdout [role=option] >> nth=1');
    await page.waitForFunction(() => document.getElementById('walk-heading').textContent.startsWith('Walk of the answer 2'));
    assert.equal(await page.isHidden('#stale'), true);
    for (const change of [() => page.type('#stdin', ' 10 1 4 L'), () => page.check('#strict')]) {
        await change();
        assert.equal(await page.isVisible('#stale'), true);
        await answered(page, () => page.click('#again'));
        assert.equal(await page.isHidden('#stale'), true);
        // The new run shows its own first walk, not the one chosen before.
        assert.match(await walkShown(page), /^Walk of the answer 1 /, 'the walk of the last run is still shown');
    }
    // A run with no answer shows no walk.
    await answerText(page, '', false);
    assert.equal(await page.isHidden('#walk'), true);
    // A file's message shows the file; the next run hides it (where no
    // walk of its own shows the file again).
    await page.fill('#stdin', '');
    await page.check('#strict');
    await answered(page, () => page.setInputFiles('#picker', [{ name: 'f.txt', mimeType: 'text/plain', buffer: Buffer.from('10 1 x') }]));
    await page.click('#stderr a.place');
    assert.equal(await page.isVisible('#viewer'), true);
    await answered(page, () => page.click('#answer'));
    assert.equal(await page.isHidden('#viewer'), true);
    assert.deepEqual(said, []);
    await page.close();
});

// Whether a text box shows the line of its selection's start.
function selectionShown(page, id) {
    return page.evaluate((box) => {
        const b = document.getElementById(box);
        const style = getComputedStyle(b);
        const line = b.value.slice(0, b.selectionStart).split('\n').length - 1;
        const y = parseFloat(style.paddingTop) + line * parseFloat(style.lineHeight);
        return { text: b.value.slice(b.selectionStart, b.selectionEnd), shown: y >= b.scrollTop && y <= b.scrollTop + b.clientHeight };
    }, id);
}

test('a place link selects its spot and scrolls it into view, in the text area and in a large file', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    const lines = Array.from({ length: 200 }, () => '10 1 3 R');
    lines[29] = '10 1 3 x';
    await answerText(page, lines.join('\n'), true);
    await page.click('#stderr a.place');
    assert.deepEqual(await selectionShown(page, 'stdin'), { text: 'x', shown: true });
    const large = Array.from({ length: 50000 }, () => '10 1 3 R');
    large[42999] = '10 1 3 q';
    const folder = mkdtempSync(join(tmpdir(), 'ants-web-'));
    writeFileSync(join(folder, 'large.txt'), large.join('\n'));
    await page.fill('#stdin', '');
    const shown = await answered(page, () => page.setInputFiles('#picker', join(folder, 'large.txt')));
    rmSync(folder, { recursive: true, force: true });
    assert.match(shown.stderr, /^ants: large\.txt:43000:8: /);
    await page.click('#stderr a.place');
    assert.deepEqual(await selectionShown(page, 'viewer-text'), { text: 'q', shown: true });
    assert.deepEqual(said, []);
    await page.close();
});

test('no order of clicks, however fast, raises an exception', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    await answerText(page, '10 3 1 R 5 L 9 L\n13 4 2 R 6 L 7 L 11 R\n10 2 0 L 10 R\n7 2 1 x 3 L', false);
    const answer = (k) => `#stdout [role=option] >> nth=${k}`;
    const steps = [answer(0), answer(1), answer(2), answer(3), '#play', '#through', '#forward', '#back', '#answer',
        '#fullscreen', '#again', '#stop'];
    // Answers switched while a walk plays, to one drawn and to one refused;
    // then clicks in an order drawn from the seed, as fast as they come.
    const next = random(seed);
    const order = [answer(0), answer(1), answer(3), answer(2), answer(3),
        ...Array.from({ length: 60 }, () => steps[Math.floor(next() * steps.length)])];
    for (const step of order) {
        if (await page.isVisible(step)) await page.click(step, { noWaitAfter: true, timeout: 2000 }).catch(() => {});
    }
    await page.waitForTimeout(500);
    assert.deepEqual(said, [], `clicks of seed ${seed}`);
    await page.close();
});

test('Space and the arrows work the walk wherever typing does not go; on a button Space plays, not presses', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await walkOf(page, '10 1 3 R');
    const cases = [
        { focus: '#forward', key: 'Space', clock: '0 s', playing: true },
        // A check box reached from the keyboard takes its Space.
        { focus: '#through', key: 'Space', clock: '0 s', playing: false },
        { focus: '#back', key: 'ArrowRight', clock: '0.5 s', playing: false },
        { focus: '#link', key: 'ArrowRight', clock: '0.5 s', playing: false },
        { focus: '#stdout', key: 'ArrowRight', clock: '0.5 s', playing: false },
        { focus: '#stdin', key: 'ArrowRight', clock: '0 s', playing: false },
        { focus: '#stdin', key: 'Space', clock: '0 s', playing: false },
    ];
    for (const c of cases) {
        await page.evaluate(() => {
            document.getElementById('time').value = '0';
            document.getElementById('time').dispatchEvent(new Event('input'));
        });
        await page.focus(c.focus);
        await page.keyboard.press(c.key);
        const playing = (await page.getAttribute('#play', 'aria-label')) === 'Pause';
        if (playing) await page.click('#play');
        else assert.equal(await page.textContent('#clock'), c.clock, `${c.key} on ${c.focus}`);
        assert.equal(playing, c.playing, `${c.key} on ${c.focus}`);
    }
    assert.equal(await page.isChecked('#through'), true, 'Space on the focused check box did not tick it');
    assert.deepEqual(said, []);
    await page.close();
});

test('what the mouse sets among the walk\'s controls gives the keys back to the walk', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await walkOf(page, '10 1 3 R');
    // Ticked with the mouse, then Space: the walk plays, and the box stays ticked.
    await page.click('#through');
    await page.keyboard.press('Space');
    assert.equal(await page.getAttribute('#play', 'aria-label'), 'Pause');
    assert.equal(await page.isChecked('#through'), true);
    await page.keyboard.press('Space');
    assert.equal(await page.getAttribute('#play', 'aria-label'), 'Play');
    // The speed chosen with the mouse, then the arrows: they step the walk,
    // and the speed stays as chosen.
    await page.evaluate(() => {
        document.getElementById('time').value = '0';
        document.getElementById('time').dispatchEvent(new Event('input'));
    });
    await page.click('#speed');
    await page.selectOption('#speed', '2');
    await page.keyboard.press('Escape');
    await page.keyboard.press('ArrowRight');
    assert.equal(await page.textContent('#clock'), '0.5 s');
    assert.equal(await page.inputValue('#speed'), '2');
    assert.deepEqual(said, []);
    await page.close();
});

test('the pictures show in the first frame the walk shows, and full screen shows the walk alone, larger', async () => {
    const { page, said } = await open(browser.context, fileUrl, { viewport: { width: 1280, height: 720 } });
    await page.evaluate(() => {
        window.blank = 0;
        const look = () => {
            const walk = document.getElementById('walk');
            if (!walk.hidden && !document.getElementById('walk-shown').hidden &&
                (!document.querySelector('#stick text.ant') || !document.querySelector('#spacetime polyline')))
                ++window.blank;
            requestAnimationFrame(look);
        };
        requestAnimationFrame(look);
    });
    for (const input of ['10 1 3 R', '13 4 2 R 6 L 7 L 11 R']) await walkOf(page, input);
    await page.waitForTimeout(200);
    assert.equal(await page.evaluate(() => window.blank), 0, 'frames with the walk shown and its pictures blank');
    // Larger: both pictures drawn at a larger scale, their text with them.
    const scales = () => page.evaluate(() => ['stick', 'spacetime'].map((id) => document.getElementById(id).getScreenCTM().a));
    const before = await scales();
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement === document.getElementById('walk'));
    const full = await scales();
    assert.ok(full.every((scale, i) => scale > 1.4 * before[i]), `the pictures at ${full} in full screen, ${before} outside`);
    assert.equal(await page.textContent('#fullscreen'), 'Leave full screen');
    await page.click('#fullscreen');
    await page.waitForFunction(() => document.fullscreenElement === null);
    assert.deepEqual(said, []);
    await page.close();
});

// Every text of the pictures as tall as it shows on the screen: its font's
// size times the scale its picture is drawn at.
function picturesText(page) {
    return page.evaluate(() => [...document.querySelectorAll('#walk svg text')]
        .filter((t) => t.getClientRects().length > 0 && t.textContent.trim() !== '')
        .map((t) => [t.textContent, parseFloat(getComputedStyle(t).fontSize) * t.getScreenCTM().a]));
}

test('full screen at a projector: the pictures\' text is 20 px at least, and the walk and its deciding fact fit', async () => {
    const cases = [
        [{ width: 1280, height: 720 }, 'classic'],
        [{ width: 1280, height: 720 }, 'crowd'],
        [{ width: 1024, height: 768 }, 'classic'],
        [{ width: 1024, height: 768 }, 'crowd'],
    ];
    for (const [viewport, example] of cases) {
        const { page, said } = await open(browser.context, fileUrl, { viewport, reducedMotion: 'reduce' });
        const where = `${example} at ${viewport.width}×${viewport.height}`;
        await page.evaluate(() => (document.getElementById('status').textContent = ''));
        await page.selectOption('#examples', example);
        await ended(page);
        await page.click('#stdout [role=option]');
        await page.waitForSelector('#walk:not(.old) #stick text.ant');
        // Outside full screen, the text is smaller: the test tells them apart.
        const outside = Math.min(...(await picturesText(page)).map(([, size]) => size));
        await page.click('#fullscreen');
        await page.waitForFunction(() => document.fullscreenElement === document.getElementById('walk'));
        await page.check('#through');
        const small = (await picturesText(page)).filter(([, size]) => size < 20);
        assert.deepEqual(small, [], `${where}: text under 20 px in full screen (outside, the smallest is ${outside} px)`);
        const outsideScreen = await page.evaluate((height) =>
            ['#stick', '#walk-controls', '#spacetime', '#spacetime circle.answer', '#fact']
                .map((s) => [s, document.querySelector(s).getBoundingClientRect()])
                .filter(([, r]) => r.top < 0 || r.bottom > height || r.height === 0)
                .map(([s, r]) => `${s}: ${Math.round(r.top)} to ${Math.round(r.bottom)}`), viewport.height);
        assert.deepEqual(outsideScreen, [], `${where}: parts of the walk outside the screen`);
        assert.deepEqual(said, []);
        await page.close();
    }
});

test('on a phone, the letters of a crowd of 30 neither overlap nor leave their picture, and a message keeps its place in its line', async () => {
    const { page, said } = await open(browser.context, fileUrl, { viewport: { width: 390, height: 844 }, reducedMotion: 'reduce' });
    await page.evaluate(() => (document.getElementById('status').textContent = ''));
    await page.selectOption('#examples', 'crowd');
    await ended(page);
    await page.waitForSelector('#walk:not(.old) #stick text.ant');
    await page.check('#through');
    const boxes = await page.evaluate(() => ['#stick text.ant', '#stick text.ghost', '#spacetime text.name.start'].map((s) => {
        const letters = [...document.querySelectorAll(s)];
        const frame = letters[0].closest('svg').getBoundingClientRect();
        return { s, frame, letters: letters.map((t) => t.getBoundingClientRect()).map((r) => ({ left: r.left, right: r.right })) };
    }));
    for (const { s, frame, letters } of boxes) {
        assert.equal(letters.length, 30, s);
        const sorted = letters.sort((a, b) => a.left - b.left);
        sorted.forEach((r, i) => {
            assert.ok(r.left >= frame.left - 0.5 && r.right <= frame.right + 0.5, `${s} ${i}: ${r.left} to ${r.right}, outside ${frame.left} to ${frame.right}`);
            if (i > 0) assert.ok(sorted[i - 1].right <= r.left + 0.5, `${s} ${i - 1} and ${i} overlap`);
        });
    }
    // A message's place begins on the line of the words before it, though
    // it be longer than what is left of the line.
    await answerText(page, '10 2 1 R 5 x\n10 1 3 R', false);
    await page.fill('#stdin', '');
    await answered(page, () => page.setInputFiles('#picker',
        [{ name: 'the-worksheet-of-class-4b.txt', mimeType: 'text/plain', buffer: Buffer.from('10 2 1 R 5 x\n') }]));
    const lines = await page.evaluate(() => [...document.querySelectorAll('#stderr a.place')].map((link) => {
        const before = document.createRange();
        before.selectNodeContents(link.previousSibling);
        const words = before.getClientRects();
        const text = document.createRange();
        text.selectNodeContents(link);
        const place = text.getClientRects();
        return Math.abs(words[words.length - 1].bottom - place[0].bottom);
    }));
    assert.ok(lines.length > 0);
    for (const apart of lines) assert.ok(apart < 2, `the place begins ${apart} px from its line`);
    assert.deepEqual(said, []);
    await page.close();
});

test('every control a finger uses is at least 44 px high on a phone', async () => {
    const { page, said } = await open(browser.context, fileUrl, { viewport: { width: 390, height: 844 }, reducedMotion: 'reduce' });
    // A message with a place, and a walk.
    await answerText(page, '10 2 1 R 5 x\n10 1 3 R', false);
    await page.click('#stdout [role=option] >> nth=1');
    await page.waitForSelector('#stick text.ant');
    const small = await page.evaluate(() =>
        [...document.querySelectorAll('button, select, input:not([type=file]), [role=option], a[href], label.check')]
            .filter((e) => e.getClientRects().length > 0)
            // A check box is pressed anywhere on its label.
            .map((e) => [e.id || e.textContent.trim().slice(0, 30) || e.tagName,
                (e.type === 'checkbox' ? e.closest('label') : e).getBoundingClientRect().height])
            .filter(([, h]) => h < 44));
    assert.deepEqual(small, []);
    assert.deepEqual(said, []);
    await page.close();
});

// Contrast as WCAG reckons it, and the colour as deuteranopia shows it
// (Machado, Oliveira and Fernandes' matrix at full severity).
function luminance([r, g, b]) {
    const lin = (v) => (v / 255 <= 0.03928 ? v / 255 / 12.92 : ((v / 255 + 0.055) / 1.055) ** 2.4);
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}
const contrast = (a, b) => {
    const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
    return (x + 0.05) / (y + 0.05);
};
function deuteranopia(rgb) {
    const m = [[0.367322, 0.860646, -0.227968], [0.280085, 0.672501, 0.047413], [-0.01182, 0.04294, 0.968881]];
    const lin = rgb.map((v) => (v / 255 <= 0.04045 ? v / 255 / 12.92 : ((v / 255 + 0.055) / 1.055) ** 2.4));
    const gamma = (v) => (v <= 0.0031308 ? 12.92 * v : 1.055 * v ** (1 / 2.4) - 0.055);
    return m.map((row) => 255 * Math.min(1, Math.max(0, gamma(row[0] * lin[0] + row[1] * lin[1] + row[2] * lin[2]))));
}

test('every ant colour reaches 4.5:1 against the paper in both schemes, also under deuteranopia, and so do the letters of the straight walks; lines carry letters', async () => {
    for (const colorScheme of ['light', 'dark']) {
        const { page, said } = await open(browser.context, fileUrl, { colorScheme, reducedMotion: 'reduce' });
        await walkOf(page, `60 24 ${Array.from({ length: 24 }, (_, i) => `${2 * i + 1} ${i % 2 ? 'L' : 'R'}`).join(' ')}`);
        await page.check('#through');
        const colours = await page.evaluate(() => {
            const rgb = (c) => c.match(/\d+/g).slice(0, 3).map(Number);
            // A letter's colour as it shows: its fill, through its opacity
            // and those of the groups it stands in, over the paper.
            const shown = (e, paper) => {
                let opacity = 1;
                for (let n = e; n && n instanceof SVGElement; n = n.parentNode) opacity *= Number(getComputedStyle(n).opacity);
                return rgb(getComputedStyle(e).fill).map((c, i) => paper[i] + (c - paper[i]) * opacity);
            };
            const paper = rgb(getComputedStyle(document.body).backgroundColor);
            return {
                paper,
                ghosts: [...document.querySelectorAll('#stick text.ghost')].map((e) => shown(e, paper)),
                ants: [...Array(12).keys()].map((i) => rgb(getComputedStyle(document.querySelector(`#spacetime text.name.ant${i}`)).fill)),
                lettered: [...document.querySelectorAll('#spacetime polyline.world')].map((l) => l.classList[1])
                    .every((c) => document.querySelectorAll(`#spacetime text.name.start.${c}`).length > 0 &&
                        document.querySelectorAll(`#spacetime text.name.end.${c}`).length > 0),
            };
        });
        colours.ants.forEach((c, i) => {
            assert.ok(contrast(c, colours.paper) >= 4.5, `${colorScheme}: ant colour ${i} ${c}: ${contrast(c, colours.paper)}`);
            const seen = deuteranopia(c);
            assert.ok(contrast(seen, deuteranopia(colours.paper)) >= 4.5, `${colorScheme}, deuteranopia: ant colour ${i}`);
        });
        assert.ok(colours.lettered, 'a line without its letters');
        assert.equal(colours.ghosts.length, 24);
        colours.ghosts.forEach((c, i) =>
            assert.ok(contrast(c, colours.paper) >= 4.5, `${colorScheme}: straight walk's letter ${i} ${c}: ${contrast(c, colours.paper)}`));
        assert.deepEqual(said, []);
        await page.close();
    }
});

test('the clock is said when the walk pauses or steps, not while it plays; the stick says where the ants are', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await walkOf(page, '10 2 1 R 6 L');
    await page.evaluate(() => {
        window.saidCount = 0;
        new MutationObserver(() => ++window.saidCount).observe(document.getElementById('said'),
            { childList: true, characterData: true, subtree: true });
    });
    await page.click('#play');
    await page.waitForTimeout(600);
    assert.equal(await page.evaluate(() => window.saidCount), 0);
    await page.click('#play');
    const paused = await page.textContent('#clock');
    assert.equal(await page.textContent('#said'), paused);
    await page.click('#forward');
    assert.match(await page.textContent('#said'), /^\d+(\.5)? s/);
    await page.evaluate(() => {
        const t = document.getElementById('time');
        t.value = '1.5';
        t.dispatchEvent(new Event('input'));
    });
    assert.equal(await page.getAttribute('#stick', 'aria-label'),
        'The stick of length 10 at 1.5 s: A at 2.5 facing right, b at 4.5 facing left');
    assert.deepEqual(said, []);
    await page.close();
});

test('printed, the page shows the input, the answers and both pictures on one A4 page, without buttons', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await walkOf(page, '13 4 2 R 6 L 7 L 11 R');
    await page.emulateMedia({ media: 'print' });
    await page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
    const shown = await page.evaluate(() => ({
        buttons: [...document.querySelectorAll('button')].filter((b) => b.getClientRects().length > 0).length,
        input: document.getElementById('printed-input').innerText,
        answers: document.getElementById('printed-answers').innerText,
        pictures: ['stick', 'spacetime'].map((id) => document.getElementById(id).getClientRects().length),
    }));
    assert.equal(shown.buttons, 0);
    assert.equal(shown.input, '13 4 2 R 6 L 7 L 11 R');
    assert.equal(shown.answers.trim(), native([], { input: '13 4 2 R 6 L 7 L 11 R' }).stdout.trim());
    assert.deepEqual(shown.pictures, [1, 1]);
    const pdf = await page.pdf({ format: 'A4' });
    const pages = (pdf.toString('latin1').match(/\/Type\s*\/Page[^s]/g) || []).length;
    assert.equal(pages, 1);
    await page.emulateMedia({ media: 'screen' });
    assert.deepEqual(said, []);
    await page.close();
});

test('a printed batch of 40 instances runs on over pages, headings kept with what they head and the input whole; the time shown is not printed', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    const next = random(seed);
    const instances = Array.from({ length: 40 }, () => {
        const l = 5 + Math.floor(next() * 20);
        const ants = [...new Set(Array.from({ length: 3 }, () => Math.floor(next() * (l + 1))))];
        return [`${l} ${ants.length}`, ...ants.map((p) => `${p} ${next() < 0.5 ? 'L' : 'R'}`)];
    });
    // Where a page breaks depends on the fonts: a last instance of more and
    // more ants moves the headings after it down, two lines at a time, over
    // a page's height, so that some batch brings each heading to the foot
    // of a page.
    for (let more = 1; more <= 70; more += 2) {
        const last = [`100 ${more}`, ...Array.from({ length: more }, (_, i) => `${2 * i} L`)];
        const input = [...instances, last].flat().join('\n') + '\n';
        await answerText(page, input, false);
        await page.waitForSelector('#walk:not(.old) #stick text.ant');
        const pages = await printed(page);
        assert.ok(pages.length > 1, `${pages.length} page`);
        for (const sheet of pages)
            assert.ok(!/^(Input|Answers|Walk of .*)$/.test(sheet[sheet.length - 1]),
                `${more} ants last: a page ends on ${sheet[sheet.length - 1]}`);
        // Every line of the input and of the output is printed, in order.
        const lines = pages.flat();
        let at = lines.indexOf('Input');
        for (const line of [...input.trim().split('\n'), ...native([], { input }).stdout.trim().split('\n')]) {
            at = lines.indexOf(line, at + 1);
            assert.ok(at >= 0, `${more} ants last: ${line} is not printed where it should be`);
        }
    }
    // The line of the time shown is the screen's, not the paper's.
    await page.emulateMedia({ media: 'print' });
    assert.equal(await page.evaluate(() => document.querySelector('#spacetime .now').getClientRects().length), 0);
    await page.emulateMedia({ media: 'screen' });
    // An input longer than paper takes is said to be cut.
    await page.evaluate(() => {
        const box = document.getElementById('stdin');
        box.value = '10 1 3 R\n'.repeat(2500);
        window.dispatchEvent(new Event('beforeprint'));
    });
    assert.match(await page.textContent('#printed-input'), /\n\[cut here: 500 more lines not printed, of 2,500\]$/);
    assert.deepEqual(said, []);
    await page.close();
});

async function downloaded(page, button) {
    const [file] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
    return { name: file.suggestedFilename(), text: readFileSync(await file.path(), 'utf8') };
}

test('the picture saves as SVG with its colours, and the page saves with the batch, which it opens with', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    const batch = '10 2 1 R 5 L\n7 1 3 L & <more>';
    await walkOf(page, batch);
    await page.keyboard.press('ArrowRight');
    const picture = await downloaded(page, '#save-picture');
    assert.match(picture.name, /\.svg$/);
    // The time shown is not part of the picture: no line reaches out of
    // the frame, as its line does.
    const frameX = Number(/<rect [^>]*x="([\d.]+)"[^>]*stroke/.exec(picture.text)?.[1]);
    const outward = [...picture.text.matchAll(/<line [^>]*x1="([\d.-]+)"/g)].filter((m) => Number(m[1]) < frameX - 1);
    assert.ok(frameX > 0 && outward.length === 0, `a line from ${outward.map((m) => m[1])} left of the frame at ${frameX}`);
    assert.match(picture.text, /^<\?xml[^]*<svg [^>]*xmlns="http:\/\/www\.w3\.org\/2000\/svg"/);
    assert.equal((picture.text.match(/<polyline /g) || []).length, 2);
    assert.doesNotMatch(picture.text, /var\(|class="/);
    await page.check('#strict');
    const saved = await downloaded(page, '#save-page');
    const folder = mkdtempSync(join(tmpdir(), 'ants-web-'));
    writeFileSync(join(folder, saved.name), saved.text);
    const copy = await open(browser.context, pathToFileURL(join(folder, saved.name)).href);
    assert.equal(await copy.page.inputValue('#stdin'), batch);
    assert.equal(await copy.page.isChecked('#strict'), true);
    assert.deepEqual(await ended(copy.page), native(['--strict'], { input: batch }));
    assert.deepEqual([...said, ...copy.said], []);
    await copy.page.close();
    rmSync(folder, { recursive: true, force: true });
    await page.close();
});

test('the link says it opens on this computer alone, and when it is too long to open; a reload keeps what was typed', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    assert.match(await page.textContent('#link-note'), /this computer alone/);
    assert.doesNotMatch(await page.textContent('#link-note'), /past 2 MB/);
    await page.evaluate(() => {
        const box = document.getElementById('stdin');
        box.value = '10 1 3 R\n'.repeat(250000);
        box.dispatchEvent(new Event('input'));
    });
    assert.match(await page.textContent('#link-note'), /past 2 MB/);
    // Just under the bound in characters, but over it encoded: a space is %20.
    await page.evaluate(() => {
        const box = document.getElementById('stdin');
        box.value = '10 1 3 R '.repeat(200000);
        box.dispatchEvent(new Event('input'));
    });
    assert.match(await page.textContent('#link-note'), /past 2 MB/);
    assert.equal(await page.getAttribute('#link', 'href'), '#');
    await page.fill('#stdin', '12 1 5 L');
    await page.check('#strict');
    await page.waitForTimeout(400);
    await page.reload();
    await ended(page);
    assert.equal(await page.inputValue('#stdin'), '12 1 5 L');
    assert.equal(await page.isChecked('#strict'), true);
    assert.deepEqual(said, []);
    await page.close();
});
