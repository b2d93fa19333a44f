// Ants placed by hand on the stick, from the keyboard, with the mouse and
// with a finger: put, turned, moved, taken away, and the length set. The
// text box follows, in place of the instance's own lines, and the answer
// shown is the program's for what the box then holds.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { fileUrl, native } from './common.mjs';
import { answerText, launch, open } from './browser.mjs';

let browser;
before(async () => {
    browser = await launch();
});
after(() => browser.close());

// An instance as the page writes it into the box: its ants in order.
function written(l, ants) {
    const sorted = Object.entries(ants).map(([p, h]) => [Number(p), h]).sort((a, b) => a[0] - b[0]);
    return `${l} ${sorted.length}\n` + sorted.map(([p, h]) => `${p} ${h}`).join('\n');
}

// After an edit: the run it made has ended and its walk shows; the box,
// what the page said, and whether the answers are the program's.
async function afterEdit(page) {
    await page.waitForFunction(() => document.getElementById('status').textContent !== '' &&
        !document.getElementById('walk').classList.contains('old'));
    await page.waitForFunction(() => {
        const n = /(\d+) ants?/.exec(document.getElementById('walk-heading').textContent);
        const box = document.getElementById('stdin').value;
        return n && box.includes(`${n[1]}\n`);
    });
    return page.evaluate(() => ({
        box: document.getElementById('stdin').value,
        stdout: document.getElementById('stdout').textContent,
        said: document.getElementById('said').textContent,
        focus: document.activeElement.id,
    }));
}

// Where a position of the stick is on the page, at the height of the ants'
// letters, or at some distance above them.
function stickPoint(page, pos, above = 0) {
    return page.evaluate(([p, up]) => {
        const stick = document.getElementById('stick');
        const axis = stick.querySelector('line.axis');
        const l = Number(/length (\d+)/.exec(stick.getAttribute('aria-label'))[1]);
        const x1 = Number(axis.getAttribute('x1'));
        const x2 = Number(axis.getAttribute('x2'));
        const point = stick.createSVGPoint();
        point.x = x1 + ((x2 - x1) * p) / l;
        point.y = 40 - up;
        const at = point.matrixTransform(stick.getScreenCTM());
        return { x: at.x, y: at.y };
    }, [pos, above]);
}

test('from the keyboard: the arrows move along the stick, Enter puts or turns, L and R face, Shift moves, Delete takes away, and the length is set', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    // The classic, between two other instances, which stay as they are.
    const [before, after] = ['7 1 3 R\n', '\n12 1 4 L\n'];
    await answerText(page, `${before}10 3\n1 R\n5 L\n9 L${after}`, false);
    await page.click('#stdout [role=option] >> nth=1');
    await page.waitForFunction(() => document.getElementById('walk-heading').textContent.startsWith('Instance 2:'));
    await page.click('#edit');
    assert.equal(await page.getAttribute('#edit', 'aria-pressed'), 'true');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'stick');
    const ants = { 1: 'R', 5: 'L', 9: 'L' };
    let l = 10;
    const steps = [
        [['ArrowRight', 'ArrowRight', 'Enter'], () => (ants[3] = 'R'), /^Put B at 3, facing right\.$/],
        [['l'], () => (ants[3] = 'L'), /^Turned: b at 3, facing left\.$/],
        [['Shift+ArrowRight'], () => ((ants[4] = ants[3]), delete ants[3]), /^Moved: b at 4, facing left\.$/],
        [['ArrowRight', 'Delete'], () => delete ants[5], /^Took away the ant at 5\.$/],
        [['End', 'Space'], () => (ants[10] = 'R'), /^Put D at 10, facing right\.$/],
        [['Home', 'ArrowRight', 'Enter'], () => (ants[1] = 'L'), /^Turned: a at 1, facing left\.$/],
    ];
    for (const [keys, change, words] of steps) {
        for (const key of keys) await page.keyboard.press(key);
        change();
        const shown = await afterEdit(page);
        assert.equal(shown.box, `${before}${written(l, ants)}${after}`, keys.join(' '));
        assert.equal(shown.stdout, native([], { input: shown.box }).stdout, keys.join(' '));
        assert.match(shown.said, words);
        assert.equal(shown.focus, 'stick', `${keys}: the focus left the stick`);
    }
    // Refused, and said why: a place taken, and a place off the stick.
    const box = await page.inputValue('#stdin');
    await page.keyboard.press('End');
    await page.keyboard.press('Shift+ArrowLeft');
    assert.equal(await page.textContent('#said'), 'An ant stands at 9 already.');
    await page.keyboard.press('Shift+ArrowRight');
    assert.equal(await page.textContent('#said'), 'The stick runs from 0 to 10.');
    assert.equal(await page.inputValue('#stdin'), box);
    // The length: longer, then shorter than the last ant allows.
    for (const [asked, length] of [[14, 14], [6, 10]]) {
        await page.fill('#edit-length', String(asked));
        await page.dispatchEvent('#edit-length', 'change');
        if (length !== l) {
            l = length;
            const shown = await afterEdit(page);
            assert.equal(shown.box, `${before}${written(l, ants)}${after}`);
            assert.equal(shown.stdout, native([], { input: shown.box }).stdout);
        }
        assert.equal(await page.inputValue('#edit-length'), String(length));
    }
    assert.equal(await page.textContent('#said'), 'An ant stands at 10: the stick is 10 long.');
    // Done: the stick is the walk's again; and so it is when another
    // instance's walk is chosen.
    await page.click('#edit-done');
    assert.equal(await page.getAttribute('#edit', 'aria-pressed'), 'false');
    assert.equal(await page.getAttribute('#stick', 'tabindex'), null);
    await page.click('#edit');
    await page.click('#stdout [role=option] >> nth=2');
    await page.waitForFunction(() => document.getElementById('walk-heading').textContent.startsWith('Instance 3:'));
    assert.equal(await page.getAttribute('#edit', 'aria-pressed'), 'false');
    assert.match(await page.getAttribute('#stick', 'aria-label'), /^The stick of length 12 at 0 s: a at 4 facing left$/);
    assert.deepEqual(said, []);
    await page.close();
});

test('with the mouse: a click puts an ant or turns one, a drag moves it, a drag off the stick takes it away, but not the last', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce' });
    await answerText(page, '10 2\n2 R\n6 L', false);
    await page.click('#edit');
    const ants = { 2: 'R', 6: 'L' };
    const check = async (what) => {
        const shown = await afterEdit(page);
        assert.equal(shown.box, written(10, ants), what);
        assert.equal(shown.stdout, native([], { input: shown.box }).stdout, what);
    };
    const drag = async (from, to, above = 0) => {
        const a = await stickPoint(page, from);
        const b = await stickPoint(page, to, above);
        await page.mouse.move(a.x, a.y);
        await page.mouse.down();
        await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 3 });
        await page.mouse.move(b.x, b.y, { steps: 3 });
        await page.mouse.up();
    };
    const click = async (pos) => {
        const at = await stickPoint(page, pos);
        await page.mouse.click(at.x, at.y);
    };
    await click(8);
    ants[8] = 'R';
    await check('a click on the stick');
    await click(2);
    ants[2] = 'L';
    await check('a click on an ant');
    await drag(8, 4);
    delete ants[8];
    ants[4] = 'R';
    await check('a drag along the stick');
    await drag(4, 4, 120);
    delete ants[4];
    await check('a drag off the stick');
    await drag(2, 2, 120);
    delete ants[2];
    await check('another drag off the stick');
    // The last ant stays, and the page says why.
    await drag(6, 6, 120);
    assert.match(await page.textContent('#said'), /keeps one ant at least/);
    assert.equal(await page.inputValue('#stdin'), written(10, ants));
    assert.deepEqual(said, []);
    await page.close();
});

test('with a finger: a tap puts an ant or turns one, and a drag moves it, without scrolling the page', async () => {
    const { page, said } = await open(browser.context, fileUrl, { reducedMotion: 'reduce', viewport: { width: 390, height: 844 } });
    await answerText(page, '10 2\n2 R\n6 L', false);
    await page.click('#edit');
    const session = await browser.context.newCDPSession(page);
    const touch = async (type, point) => session.send('Input.dispatchTouchEvent', { type, touchPoints: point ? [point] : [] });
    const ants = { 2: 'R', 6: 'L' };
    const scrolled = await page.evaluate(() => window.scrollY);
    for (const [from, to, change] of [[9, 9, () => (ants[9] = 'R')], [6, 6, () => (ants[6] = 'R')],
        [9, 4, () => ((ants[4] = ants[9]), delete ants[9])]]) {
        const a = await stickPoint(page, from);
        const b = await stickPoint(page, to);
        await touch('touchStart', a);
        if (from !== to) for (let i = 1; i <= 4; ++i) await touch('touchMove', { x: a.x + ((b.x - a.x) * i) / 4, y: a.y });
        await touch('touchEnd');
        change();
        const shown = await afterEdit(page);
        assert.equal(shown.box, written(10, ants), `${from} to ${to}`);
        assert.equal(shown.stdout, native([], { input: shown.box }).stdout);
    }
    assert.equal(await page.evaluate(() => window.scrollY), scrolled, 'the page scrolled under the finger');
    assert.deepEqual(said, []);
    await page.close();
});
