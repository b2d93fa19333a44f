// The walk as a lesson: each ant's straight walk over the real one, the fact
// that decides the answer in words, each line's letters at its ends, and the
// instance's text selected where it was read; examples to start from and
// random instances to try.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileUrl, native } from './common.mjs';
import { answerText, ended, launch, open, walkOf } from './browser.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(() => browser.close());

// Instances designed by hand: meetings at whole and half points, two falls
// at once, falls at 0 s, a fall at each end at once, one ant.
const designed = ['10 3 1 R 5 L 9 L', '7 3 1 R 2 L 4 L', '10 4 2 R 3 L 7 R 8 L', '10 2 0 L 10 R', '10 2 0 R 10 L',
    '12 5 0 R 3 L 4 R 9 L 12 L', '6 1 2 L'];

test('the straight walks, the deciding fact and the letters of each line agree with the program', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    for (const input of designed) {
        const [l, , ...rest] = input.split(' ');
        const ants = [];
        for (let i = 0; i < rest.length; i += 2) ants.push({ pos: Number(rest[i]), dir: rest[i + 1] === 'R' ? 1 : -1 });
        const answer = /in (\d+) seconds - started at (\d+)(?: and (\d+))?/.exec(native([], { input }).stdout);
        const time = Number(answer[1]);
        const starts = answer.slice(2).filter(Boolean);
        await walkOf(page, input);
        await page.setChecked('#through', true);
        const shown = await page.evaluate(() => {
            const num = (e, a) => Number(e.getAttribute(a));
            const frame = document.querySelector('#spacetime rect.axis');
            const drawn = [...document.querySelectorAll('#spacetime *')];
            const worlds = [...document.querySelectorAll('#spacetime polyline.world')];
            const straights = [...document.querySelectorAll('#spacetime line.straight')];
            const style = (e) => { const s = getComputedStyle(e); return `${s.stroke} ${s.strokeDasharray}`; };
            return {
                // Painted over the walk: after every world line, and drawn
                // otherwise than any of them.
                over: straights.every((s) => worlds.every((w) => drawn.indexOf(s) > drawn.indexOf(w))),
                ownLook: straights.every((s) => worlds.every((w) => style(s) !== style(w))),
                said: [...document.querySelectorAll('#spacetime text.longest-said')].map((e) => e.textContent),
                fact: document.getElementById('fact').textContent,
                straight: [...document.querySelectorAll('#spacetime line.straight')].map((e) => ({
                    x1: num(e, 'x1'), y1: num(e, 'y1'), x2: num(e, 'x2'), y2: num(e, 'y2'),
                    longest: e.classList.contains('longest') })),
                rings: [...document.querySelectorAll('#spacetime circle.answer')].map((e) => [num(e, 'cx'), num(e, 'cy')]),
                frame: { x: num(frame, 'x'), y: num(frame, 'y'), width: num(frame, 'width'), height: num(frame, 'height') },
                lines: document.querySelectorAll('#spacetime polyline.world').length,
                starts: [...document.querySelectorAll('#spacetime text.name.start')].map((e) => e.textContent),
                ends: [...document.querySelectorAll('#spacetime text.name.end')].map((e) => {
                    const r = e.getBBox();
                    return { name: e.textContent.toLowerCase(), x: r.x, y: r.y, right: r.x + r.width, bottom: r.y + r.height };
                }),
            };
        });
        // The fact names the longest straight walk and the ants the program
        // names, by their places in line counted from the left.
        assert.match(shown.fact, new RegExp(`${time === 1 ? '1 second' : `${time} seconds`}`), input);
        const sorted = ants.map((a) => a.pos).sort((p, q) => p - q);
        for (const s of starts) {
            const place = sorted.indexOf(Number(s)) + 1;
            const nth = place + (place % 100 >= 11 && place % 100 <= 13 ? 'th' : { 1: 'st', 2: 'nd', 3: 'rd' }[place % 10] || 'th');
            assert.match(shown.fact, new RegExp(`the ${nth}(?: from the left)?(?:, [A-Za-z],)?,? which started at ${s}\\b`),
                input);
        }
        assert.equal((shown.fact.match(/which started at/g) || []).length, starts.length, input);
        assert.match(shown.fact, /leave each end in the order they stand in/, input);
        // The straight walks lie over the walk, in a look of their own, and
        // the longest says where and when it ends: as the answer says.
        assert.ok(shown.over, `${input}: a straight walk under a world line`);
        assert.ok(shown.ownLook, `${input}: a straight walk drawn as a world line is`);
        assert.equal(shown.said.length, 1, input);
        const longestAnt = ants.find((a) => (a.dir > 0 ? Number(l) - a.pos : a.pos) === time);
        assert.match(shown.said[0], starts.length === 1 ? new RegExp(`^longest: ${time} s, ends at ${longestAnt.dir > 0 ? l : 0}$`) :
            new RegExp(`^longest: ${time} s, end at 0 and ${l}$`), input);
        // A straight line per ant, each as long as its walk, the longest
        // ending at a ring.
        assert.equal(shown.straight.length, ants.length, input);
        const unit = shown.frame.width / Number(l);
        shown.straight.forEach((s, i) => {
            const a = [...ants].sort((p, q) => p.pos - q.pos)[i];
            const walked = a.dir > 0 ? Number(l) - a.pos : a.pos;
            assert.ok(Math.abs(s.x2 - s.x1 - a.dir * walked * unit) < 1e-6, `${input}: ant ${i + 1}'s straight walk`);
            assert.equal(s.longest, walked === time, `${input}: ant ${i + 1} marked longest`);
            if (s.longest)
                assert.ok(shown.rings.some(([x, y]) => Math.abs(x - s.x2) < 1e-6 && Math.abs(y - s.y2) < 1e-6),
                    `${input}: the longest straight walk ends at no ring`);
        });
        // Every line has its letter at its start and at its end; an end's
        // letter stands outside the frame, clear of the ring, and apart
        // from the others.
        assert.equal(shown.starts.length, shown.lines, input);
        assert.equal(shown.ends.length, shown.lines, input);
        for (const e of shown.ends) {
            assert.ok(e.right <= shown.frame.x || e.x >= shown.frame.x + shown.frame.width, `${input}: ${e.name} inside the frame`);
            for (const [cx, cy] of shown.rings)
                assert.ok(e.right < cx - 7 || e.x > cx + 7 || e.bottom < cy - 7 || e.y > cy + 7, `${input}: ${e.name} under a ring`);
        }
        for (const [i, a] of shown.ends.entries())
            for (const b of shown.ends.slice(i + 1))
                assert.ok(a.bottom <= b.y || b.bottom <= a.y || a.right <= b.x || b.right <= a.x,
                    `${input}: ${a.name} and ${b.name} overlap`);
        // A walk in which every ant falls at once still has height.
        assert.ok(shown.frame.height >= 20, `${input}: the picture is ${shown.frame.height} px tall`);
    }
    assert.deepEqual(said, []);
    await page.close();
});

test('the stick shows where each straight walk is, and two ants that meet stand apart', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    // 1 R and 2 L meet at 1.5 after half a second.
    await walkOf(page, '7 3 1 R 2 L 4 L');
    await page.check('#through');
    await page.keyboard.press('ArrowRight');
    const shown = await page.evaluate(() => {
        const axis = document.querySelector('#stick line.axis');
        const from = Number(axis.getAttribute('x1'));
        const unit = (Number(axis.getAttribute('x2')) - from) / 7;
        const at = (e) => (Number(e.getAttribute('x')) - from) / unit;
        const drawn = (e) => e.getBBox();
        const ants = [...document.querySelectorAll('#stick text.ant')];
        return {
            ghosts: [...document.querySelectorAll('#stick text.ghost')].map((e) => [e.textContent, at(e)]),
            meeting: ants.filter((e) => Math.abs(at(e) - 1.5) < 1e-6).map(drawn).map((r) => [r.x, r.x + r.width]),
            meet: document.querySelectorAll('#stick text.meet').length,
        };
    });
    assert.deepEqual(shown.ghosts, [['A', 1.5], ['b', 1.5], ['c', 3.5]]);
    assert.equal(shown.meeting.length, 2);
    assert.equal(shown.meet, 1);
    const [[a0, a1], [b0, b1]] = shown.meeting.sort((p, q) => p[0] - q[0]);
    assert.ok(a1 <= b0 + 1, `the two letters overlap: ${a0}-${a1} and ${b0}-${b1}`);
    assert.deepEqual(said, []);
    await page.close();
});

test("a chosen answer selects its instance's text where it was read", async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    const lines = Array.from({ length: 60 }, (_, i) => `10 1 ${i % 10} R`);
    lines[44] = '10 2\n  3 L 7 R';
    const input = lines.join('\n') + '\n';
    await answerText(page, input, false);
    await page.focus('#stdout');
    for (let i = 0; i < 44; ++i) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#stick text.ant');
    await page.waitForFunction(() => document.getElementById('stdin').selectionStart > 0);
    const box = await page.evaluate(() => {
        const b = document.getElementById('stdin');
        const style = getComputedStyle(b);
        // The browser shows no selection in a box without the focus: the
        // page marks it, a band over each of its lines, within the box.
        const bands = [...document.querySelectorAll('.drop .marks div')].map((d) => d.getBoundingClientRect());
        const shown = b.getBoundingClientRect();
        return { from: b.selectionStart, to: b.selectionEnd, top: b.scrollTop, height: b.clientHeight,
            line: parseFloat(style.lineHeight), padding: parseFloat(style.paddingTop),
            bands: bands.map((r) => r.top >= shown.top && r.bottom <= shown.bottom && r.width > 0) };
    });
    assert.deepEqual(box.bands, [true, true]);
    assert.equal(input.slice(box.from, box.to), '10 2\n  3 L 7 R');
    const y = box.padding + 44 * box.line;
    assert.ok(y >= box.top && y + box.line <= box.top + box.height, `line 45 at ${y}, shown ${box.top} to ${box.top + box.height}`);
    assert.deepEqual(said, []);
    await page.close();
});

test('the examples are answered as the program answers them, and only the one so named warns', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    const names = await page.$$eval('#examples option', (o) => o.map((e) => [e.value, e.textContent]));
    assert.ok(names.length >= 6);
    for (const [value, name] of names.filter(([v]) => v !== '')) {
        await page.evaluate(() => (document.getElementById('status').textContent = ''));
        await page.selectOption('#examples', value);
        const shown = await ended(page);
        const input = await page.inputValue('#stdin');
        assert.deepEqual(shown, native([], { input }), name);
        assert.equal(shown.stderr !== '', /typo/.test(name), `${name}: ${shown.stderr}`);
        assert.equal(await page.getAttribute('#link', 'href'), '#in=' + encodeURIComponent(input));
    }
    // The crowd has 30 ants, all drawn.
    await page.selectOption('#examples', 'crowd');
    await ended(page);
    await page.click('#stdout [role=option]');
    await page.waitForSelector('#stick text.ant');
    assert.equal(await page.locator('#legend li').count(), 30);
    // Typing makes it an input of the person's own.
    await page.type('#stdin', ' ');
    assert.equal(await page.inputValue('#examples'), '');
    assert.deepEqual(said, []);
    await page.close();
});

test('a random instance has the ants and length asked for, at distinct positions, and says what cannot be', async () => {
    const { page, said } = await open(browser.context, fileUrl);
    const cases = [
        [8, 20, null],
        [11, 10, null],
        [1, 0, null],
        [12, 10, /need a stick of length 11/],
        [0, 10, /from 1 to 1000/],
        [3, -1, /from 0 to 100000/],
    ];
    for (const [n, l, refused] of cases) {
        const before = await page.inputValue('#stdin');
        await page.fill('#random-ants', String(n));
        await page.fill('#random-length', String(l));
        await page.evaluate(() => (document.getElementById('status').textContent = ''));
        await page.click('#random');
        if (refused) {
            assert.match(await page.textContent('#random-said'), refused);
            assert.equal(await page.inputValue('#stdin'), before);
            continue;
        }
        const shown = await ended(page);
        const text = await page.inputValue('#stdin');
        const [header, ...entries] = text.trim().split('\n');
        assert.equal(header, `${l} ${n}`);
        const places = entries.map((e) => Number(e.split(' ')[0]));
        assert.equal(new Set(places).size, n, text);
        assert.ok(places.every((p) => p >= 0 && p <= l), text);
        assert.ok(entries.every((e) => /^\d+ [LR]$/.test(e)), text);
        assert.deepEqual(shown, native([], { input: text }));
        assert.equal(await page.getAttribute('#link', 'href'), '#in=' + encodeURIComponent(text));
    }
    assert.deepEqual(said, []);
    await page.close();
});
