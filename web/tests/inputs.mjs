// Inputs for comparing the page with the native program: the example, the
// inputs of the strict table in the C++ tests, and random streams of odd forms.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { sourceDir } from './common.mjs';

export const example = readFileSync(join(sourceDir, 'examples/input.txt'));
// The instance the page opens on: the example's first, without its typos.
export const classic = '10 3\n1 R\n5 L\n9 L\n';

// The C++ string literal's bytes: its escapes as the compiler reads them.
function literalBytes(body) {
    const bytes = [];
    const simple = { n: 10, r: 13, t: 9, v: 11, f: 12, 0: 0, '\\': 92, '"': 34, "'": 39 };
    for (let i = 0; i < body.length; ++i) {
        if (body[i] !== '\\') {
            bytes.push(...Buffer.from(body[i]));
            continue;
        }
        const c = body[++i];
        if (c === 'x') {
            const hex = /^[0-9a-fA-F]+/.exec(body.slice(i + 1))[0];
            bytes.push(parseInt(hex, 16));
            i += hex.length;
        } else if (c in simple) {
            bytes.push(simple[c]);
        } else {
            throw new Error(`an escape the tests do not read: \\${c}`);
        }
    }
    return Buffer.from(bytes);
}

// The first field of each row of the tables in strict_test.cpp: the input,
// one or more string literals, before the lines expected.
export function strictTableInputs() {
    const source = readFileSync(join(sourceDir, 'tests/strict_test.cpp'), 'utf8');
    const inputs = [];
    for (const row of source.matchAll(/\{\s*((?:"(?:[^"\\\n]|\\.)*"\s*)+),/g)) {
        const literals = [...row[1].matchAll(/"((?:[^"\\\n]|\\.)*)"/g)].map((m) => literalBytes(m[1]));
        inputs.push(Buffer.concat(literals));
    }
    return inputs;
}

// A stream the text area can hold as it is: UTF-8 text without CR, which a
// text area turns into LF, and without NUL.
export function textSafe(bytes) {
    if (bytes.includes(13) || bytes.includes(0)) return false;
    try {
        new TextDecoder('utf-8', { fatal: true }).decode(bytes);
        return true;
    } catch {
        return false;
    }
}

// A small generator of its own, so that a failure names a seed that gives
// the same streams again.
export function random(seed) {
    let s = seed >>> 0;
    return () => {
        s = (s + 0x6d2b79f5) >>> 0;
        let t = s;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
    };
}

const numbers = ['0', '1', '3', '10', '13', '-1', '+4', '007', '-0', '99', '2147483647', '2147483648',
    '-2147483649', '123456789012345678901234567890', '3.5', '1,000', '12'];
const headings = ['L', 'R', 'l', 'r', 'x', 'LR', '.', '#'];
const spaces = [' ', ' ', ' ', '\n', '\t', '\r\n', '  ', '\v', '\f', ''];
const odd = ['\0', '\xff', '#', ',', '-', '+', '\xef\xbb\xbf', '\xff\xfe', ';', 'q', '\x01'];

// Streams of instances as people and programs write them, and get them
// wrong: glued items, stray bytes, numbers too long, counts that do not
// match, an end in the middle.
export function oddStreams(count, seed) {
    const next = random(seed);
    const pick = (list) => list[Math.floor(next() * list.length)];
    const streams = [];
    for (let s = 0; s < count; ++s) {
        const parts = [];
        const item = (list) => {
            parts.push(next() < 0.06 ? pick(odd) : pick(list));
            parts.push(pick(spaces));
        };
        if (next() < 0.05) parts.push(pick(['\xef\xbb\xbf', '\xff\xfe']));
        const instances = 1 + Math.floor(next() * 4);
        for (let i = 0; i < instances; ++i) {
            const length = next() < 0.7 ? String(Math.floor(next() * 30)) : pick(numbers);
            item([length]);
            const ants = Math.floor(next() * 6) - (next() < 0.1 ? 2 : 0);
            item(next() < 0.85 ? [String(ants)] : numbers);
            const entries = ants + (next() < 0.15 ? Math.floor(next() * 3) - 1 : 0);
            for (let a = 0; a < entries; ++a) {
                item(next() < 0.7 ? [String(Math.floor(next() * 32) - 1)] : numbers);
                item(headings.slice(0, next() < 0.8 ? 2 : headings.length));
            }
        }
        let text = parts.join('');
        if (next() < 0.2) text = text.slice(0, Math.floor(next() * text.length));
        streams.push(Buffer.from(text, 'latin1'));
    }
    return streams;
}

// One instance of n ants at distinct random places on a stick of a thousand
// million, a line each, in random order, as a generator would write it: one
// ant in every slice of the stick, so that no two share a place (a puzzle as
// posed, with nothing to warn about) without a set to check them.
export function manyAnts(n, seed) {
    const next = random(seed);
    const length = 1000000000;
    const slice = Math.floor((length + 1) / n);
    const places = Array.from({ length: n }, (_, i) => i * slice + Math.floor(next() * slice));
    for (let i = n - 1; i > 0; --i) {
        const j = Math.floor(next() * (i + 1));
        [places[i], places[j]] = [places[j], places[i]];
    }
    const lines = [`${length} ${n}`];
    for (const p of places) lines.push(`${p} ${next() < 0.5 ? 'L' : 'R'}`);
    return Buffer.from(lines.join('\n') + '\n');
}

// count small instances, as a generator's batch would have them: a stick of
// up to 999, one to three ants at distinct places, on a line each. A quarter
// of a million of them make about 5 MB.
export function manyInstances(count, seed) {
    const next = random(seed);
    const lines = [];
    for (let i = 0; i < count; ++i) {
        const l = 1 + Math.floor(next() * 999);
        const n = 1 + Math.floor(next() * 3);
        const places = new Set();
        while (places.size < Math.min(n, l + 1)) places.add(Math.floor(next() * (l + 1)));
        const ants = [...places].map((p) => `${p} ${next() < 0.5 ? 'L' : 'R'}`);
        lines.push(`${l} ${ants.length} ${ants.join(' ')}`);
    }
    return Buffer.from(lines.join('\n') + '\n');
}
