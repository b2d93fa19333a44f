// The page at the front of a class: pictures in the first frame, full
// screen at a projector's sizes and on a phone, a phone's fingers and a
// crowd on its screen, contrast from computed styles, and what a screen
// reader hears.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileUrl } from './common.mjs';
import { answered, answerText, ended, launch, open, walkOf } from './browser.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(() => browser.close());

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

// What of the walk is outside a screen of the height given.
function outsideScreen(page, height, parts) {
    return page.evaluate(([h, selectors]) => selectors
        .map((s) => [s, document.querySelector(s).getBoundingClientRect()])
        .filter(([, r]) => r.top < 0 || r.bottom > h || r.height === 0)
        .map(([s, r]) => `${s}: ${Math.round(r.top)} to ${Math.round(r.bottom)}`), [height, parts]);
}

test('full screen at a projector: the pictures\' text is 20 px at least, and the walk and its deciding fact fit, with a guess beside them too', async () => {
    const cases = [
        [{ width: 1280, height: 720 }, 'classic', false],
        [{ width: 1280, height: 720 }, 'crowd', false],
        [{ width: 1024, height: 768 }, 'classic', false],
        [{ width: 1024, height: 768 }, 'crowd', false],
        [{ width: 1024, height: 768 }, 'classic', true],
        [{ width: 1280, height: 720 }, 'together', true],
    ];
    for (const [viewport, example, guess] of cases) {
        const { page, said } = await open(browser.context, fileUrl, { viewport, reducedMotion: 'reduce' });
        const where = `${example}${guess ? ', guessed,' : ''} at ${viewport.width}×${viewport.height}`;
        await page.evaluate(() => (document.getElementById('status').textContent = ''));
        await page.selectOption('#examples', example);
        await ended(page);
        await page.click('#stdout [role=option]');
        await page.waitForSelector('#walk:not(.old) #stick text.ant');
        if (guess) {
            await page.check('#guess');
            await page.fill('#guess-time', '3');
            await page.click('#reveal');
        }
        // Outside full screen, the text is smaller: the test tells them apart.
        const outside = Math.min(...(await picturesText(page)).map(([, size]) => size));
        await page.click('#fullscreen');
        await page.waitForFunction(() => document.fullscreenElement === document.getElementById('walk'));
        await page.check('#through');
        const small = (await picturesText(page)).filter(([, size]) => size < 20);
        assert.deepEqual(small, [], `${where}: text under 20 px in full screen (outside, the smallest is ${outside} px)`);
        const parts = ['#stick', '#walk-controls', '#spacetime', '#spacetime circle.answer', '#fact', ...(guess ? ['#guessed'] : [])];
        assert.deepEqual(await outsideScreen(page, viewport.height, parts), [], `${where}: parts of the walk outside the screen`);
        assert.deepEqual(said, []);
        await page.close();
    }
});

test('full screen on a phone keeps the phone\'s layout: one part under another, the pictures at their own size, and the whole walk on the screen', async () => {
    for (const example of ['classic', 'crowd']) {
        const { page, said } = await open(browser.context, fileUrl, { viewport: { width: 390, height: 844 }, reducedMotion: 'reduce' });
        await page.evaluate(() => (document.getElementById('status').textContent = ''));
        await page.selectOption('#examples', example);
        await ended(page);
        await page.waitForSelector('#walk:not(.old) #stick text.ant');
        // The numbers on the axes, as large as outside full screen.
        const sizes = () => page.evaluate(() => [...document.querySelectorAll('#walk svg text.label')]
            .map((t) => Math.round(parseFloat(getComputedStyle(t).fontSize) * t.getScreenCTM().a)));
        const before = await sizes();
        await page.click('#fullscreen');
        await page.waitForFunction(() => document.fullscreenElement === document.getElementById('walk'));
        const shown = await page.evaluate(() => {
            const box = (s) => document.querySelector(s).getBoundingClientRect();
            const seconds = [...document.querySelectorAll('#spacetime text.label')].filter((t) => t.textContent.endsWith(' s'))
                .map((t) => t.getBoundingClientRect());
            return { stick: box('#stick'), fact: box('#fact'), spacetime: box('#spacetime'), seconds };
        });
        // The stick, then the words, then the whole walk, each across the screen.
        assert.ok(shown.stick.bottom <= shown.fact.top && shown.fact.bottom <= shown.spacetime.top, example);
        assert.ok(shown.spacetime.width > 300 && shown.stick.width > 300, `${example}: ${shown.spacetime.width} px wide`);
        // As tall as the screen allows, and no number of seconds over another.
        assert.ok(shown.spacetime.height >= 240 && shown.spacetime.height <= 844, `${example}: ${shown.spacetime.height} px tall`);
        shown.seconds.forEach((r, i) => {
            if (i > 0) assert.ok(r.top >= shown.seconds[i - 1].bottom, `${example}: the numbers of seconds overlap`);
        });
        assert.ok(before.every((size) => size === 18), `${example}: numbers of ${before} px outside full screen`);
        assert.deepEqual(await sizes(), before, `${example}: the numbers changed size`);
        assert.deepEqual(said, []);
        await page.close();
    }
});

test('at a projector, outside full screen, the numbers on both pictures\' axes are 18 px at least, and whole to the last', async () => {
    const { page, said } = await open(browser.context, fileUrl, { viewport: { width: 1280, height: 720 }, reducedMotion: 'reduce' });
    const crowd = `1000 150 ${Array.from({ length: 150 }, (_, i) => `${6 * i} ${i % 3 ? 'L' : 'R'}`).join(' ')}`;
    for (const [input, l] of [['10 3 1 R 5 L 9 L', 10], ['10000000 2 0 R 9999999 L', 10000000], [crowd, 1000], ['7 3 1 R 2 L 4 L', 7]]) {
        await answerText(page, input, false);
        await page.waitForSelector('#walk:not([hidden]):not(.old)');
        const labels = await page.evaluate(() => [...document.querySelectorAll('#walk svg text.label')].map((t) => {
            const r = t.getBoundingClientRect();
            const frame = t.closest('svg').getBoundingClientRect();
            return { picture: t.closest('svg').id, text: t.textContent, size: parseFloat(getComputedStyle(t).fontSize) * t.getScreenCTM().a,
                left: r.left - frame.left, right: frame.right - r.right };
        }));
        for (const picture of ['stick', 'spacetime']) {
            const own = labels.filter((t) => t.picture === picture);
            assert.ok(own.some((t) => t.text === l.toLocaleString('en')), `${input}: the ${picture}'s length is not written`);
            assert.deepEqual(own.filter((t) => t.size < 18), [], `${input}: numbers of the ${picture} under 18 px`);
            assert.deepEqual(own.filter((t) => t.left < -0.5 || t.right < -0.5), [], `${input}: numbers of the ${picture} cut`);
        }
    }
    assert.deepEqual(said, []);
    await page.close();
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

test("the lesson's screen speaks plainly: the program's streams, options, command line and exit status stay folded away for programmers", async () => {
    const words = /standard (input|output|error)|--strict|\$ ants|exit(ed)? (with )?status|stdin|stdout|stderr/i;
    const states = [
        ['the page as it opens', async () => {}],
        ['guessing', (page) => page.check('#guess')],
        ['a worksheet with its key', async (page) => {
            await page.evaluate(() => (document.getElementById('status').textContent = ''));
            await page.click('#worksheet');
            await ended(page);
            await page.click('#sheet-show-key');
        }],
        ['a file answered', async (page) => {
            await page.fill('#stdin', '');
            await answered(page, () => page.setInputFiles('#picker', [{ name: 'class.txt', mimeType: 'text/plain', buffer: Buffer.from('10 1 3 R\n') }]));
            await page.waitForSelector('#walk:not([hidden]):not(.old)');
        }],
    ];
    for (const [name, act] of states) {
        const { page, said } = await open(browser.context, fileUrl, { viewport: { width: 1280, height: 720 }, reducedMotion: 'reduce' });
        await page.waitForSelector('#walk:not([hidden]):not(.old)');
        await act(page);
        const shown = await page.evaluate(() => document.body.innerText);
        assert.doesNotMatch(shown, words, name);
        // Unfolded, they are there.
        await page.click('#program summary');
        assert.match(await page.evaluate(() => document.body.innerText), words, name);
        assert.deepEqual(said, []);
        await page.close();
    }
});
