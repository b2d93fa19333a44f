"""The Unicode name of every assigned character, for tools/characters.py to
write into src/characters.hpp in a compact form that src/named.hpp reads.

Names are made of few words, and a character's name mostly shares its first
words with the name before it (CYRILLIC SMALL LETTER ZE, CYRILLIC SMALL
LETTER I), and its other words are near those of the name before in
alphabetical order (EGYPTIAN HIEROGLYPH A001, A002). So the words are kept
once, alphabetically, each after how many letters it shares with the word
before it; and each name as how many words it takes from the name before
and the index of each word after those, as its distance from the index of
the word in that place before where that is small, in one byte, else in
two. The names whose words are the code point (CJK UNIFIED IDEOGRAPH-4E2D,
NUSHU CHARACTER-1B170) and the Hangul syllables, which Unicode names from
the short names of their jamo, are computed from the code point instead.
Compressed as the page compresses its module, the 33,000 names take about
90 KB where their plain text takes 132 KB.
"""
import re
import sys

# A name is decoded from the last checkpoint before its code point: the
# lookup, at most this many names long, happens only as a message is made.
NAMES_PER_CHECKPOINT = 64
WORDS_PER_CHECKPOINT = 16
# Shapes: how many words a name takes from the one before (high four bits),
# how many follow (low four); a byte that cannot be a shape (fifteen taken,
# fifteen more) says that a gap in code points comes first.
GAP = 0xFF
# A word's index as its distance from the index of the word in its place in
# the name before, zigzagged (0, -1, 1, -2...), where it is below this; else
# this plus the high byte of its index, then the low byte.
NEAR = 128


def names_of(unicode_rows, aliases):
    """The name of every character that UnicodeData.txt lists one by one:
    its own, the last correction of NameAliases.txt where one corrects it,
    the control alias of a control (which has no name of its own), and the
    alternate name of U+FEFF, as people meet it: a byte-order mark."""
    names = {}
    for code, name in unicode_rows:
        if name.endswith((", First>", ", Last>")):
            continue
        if name.startswith("<"):
            controls = [a for kind, a in aliases.get(code, []) if kind == "control"]
            if not controls:
                continue  # a control that Unicode names no way (U+0080)
            name = controls[0]
        corrected = [a for kind, a in aliases.get(code, []) if kind == "correction"]
        if corrected:
            name = corrected[-1]
        alternate = [a for kind, a in aliases.get(code, []) if kind == "alternate"]
        if code == 0xFEFF and alternate:
            name = alternate[0]
        names[code] = name
    return names


def hex_named(code, name):
    """The prefix of a name that is the code point in hex after it, or None."""
    found = re.fullmatch(r"(.*-)([0-9A-F]{4,6})", name)
    return found.group(1) if found and int(found.group(2), 16) == code else None


def hangul_jamo(read):
    """The short names of the leading consonants, vowels and trailing
    consonants of Hangul syllables, from Jamo.txt, in the order that
    Unicode's algorithm counts them (its LBase, VBase and TBase)."""
    short = {int(code, 16): name for code, name in read("Jamo.txt")}
    leads = [short[c] for c in range(0x1100, 0x1113)]
    vowels = [short[c] for c in range(0x1161, 0x1176)]
    tails = [""] + [short[c] for c in range(0x11A8, 0x11C3)]
    if (len(leads), len(vowels), len(tails)) != (19, 21, 28):
        sys.exit("Jamo.txt has other jamo than Unicode's algorithm counts")
    return leads, vowels, tails


def zigzag(d):
    return d << 1 if d >= 0 else ((-d) << 1) - 1


def encode(names):
    """The words, the offsets of every WORDS_PER_CHECKPOINT-th, the shapes,
    the word indices and the checkpoints, for names (code point to name)."""
    words = sorted({w for n in names.values() for w in n.split(" ")})
    if any(not re.fullmatch(r"[A-Z0-9-]+", w) for w in words):
        sys.exit("a word of a name has other characters than A to Z, digits and hyphens")
    if len(words) >> 8 >= 256 - NEAR:
        sys.exit("too many words for two bytes of an index")
    index = {w: i for i, w in enumerate(words)}
    text, word_at, before = [], [], ""
    for i, w in enumerate(words):
        shared = 0
        if i % WORDS_PER_CHECKPOINT == 0:
            word_at.append(sum(len(t) for t in text))
        else:
            while shared < min(len(before), len(w), 25) and before[shared] == w[shared]:
                shared += 1
        text.append(chr(ord("a") + shared) + w[shared:])
        before = w
    if sum(len(t) for t in text) >= 1 << 16:
        sys.exit("the words are too long for the table")

    shapes, indices, checkpoints = [], [], []
    previous, last = [], 0
    for n, code in enumerate(sorted(names)):
        ws = [index[w] for w in names[code].split(" ")]
        if len(ws) > 15:
            sys.exit(f"a name of more than 15 words: {names[code]}")
        if n % NAMES_PER_CHECKPOINT == 0:
            checkpoints.append((code, len(shapes), len(indices)))
            previous, last = [], code - 1
        if code - last != 1:
            shapes.append(GAP)
            gap = code - last
            while gap >= 0x80:
                shapes.append(0x80 | gap & 0x7F)
                gap >>= 7
            shapes.append(gap)
        taken = 0
        while taken < min(len(previous), len(ws)) and previous[taken] == ws[taken]:
            taken += 1
        shapes.append(taken << 4 | len(ws) - taken)
        for j in range(taken, len(ws)):
            z = zigzag(ws[j] - (previous[j] if j < len(previous) else 0))
            indices += [z] if z < NEAR else [NEAR + (ws[j] >> 8), ws[j] & 0xFF]
        previous, last = ws, code
    return "".join(text), word_at, shapes, indices, checkpoints


def byte_pieces(data):
    """Bytes as the pieces of a string literal: printable ASCII as itself,
    any other byte (and the quote, the backslash and the question mark) as
    an octal escape of three digits, which no digit after it runs on in. A
    literal, not an array of numbers: cppcheck takes minutes over arrays of
    a hundred thousand numbers, and seconds over a string."""
    return [chr(b) if 0x20 <= b < 0x7F and chr(b) not in '"\\?' else f"\\{b:03o}" for b in data]


def write(out, literal_lines, array, names, named_ranges, prefixes, hangul):
    """The names into out, in the C++ that src/named.hpp reads."""
    text, word_at, shapes, indices, checkpoints = encode(names)
    out.append(f"""\
// The Unicode names of the characters that UnicodeData.txt names one by one,
// but for those named by their code point (below). The words of the names,
// each once, in alphabetical order, each after a small letter that says how
// many of its first letters it shares with the word before ('a' none, 'b'
// one...); every {WORDS_PER_CHECKPOINT}th shares none and begins where name_word_at says.
inline constexpr int words_per_checkpoint = {WORDS_PER_CHECKPOINT};
inline constexpr char name_words[] =""")
    literal_lines([text[i:i + 108] for i in range(0, len(text), 108)], "")
    array("std::uint16_t name_word_at", word_at)
    out.append(f"""\
// The names in order of code point, a shape each: how many of its words are
// those in the same places in the name before (high four bits), how many
// follow (low four), after 0x{GAP:02x} and the gap in code points from the
// name before (seven bits a byte, low ones first, the high bit set where
// more follow) where it is not 1. The name before the first of a checkpoint
// is none, and its code point the checkpoint's less 1. Bytes in a string,
// after which its closing NUL is none of them.
inline constexpr std::uint8_t name_gap = 0x{GAP:02x};
inline constexpr char name_shapes[] =""")
    literal_lines(byte_pieces(shapes), "")
    out.append(f"""\
// The words that follow, as indices into name_word_at's words: below {NEAR},
// the distance from the index of the word in the same place in the name
// before (0 where it has none), zigzagged (0, -1, 1, -2, 2...); else {NEAR}
// plus the high byte of the index, then its low byte. Bytes in rows of
// name_index_row.
inline constexpr std::uint8_t name_near = {NEAR};""")
    # In rows of one literal each, as few and as even as keep each within
    # the 65,536 characters that a compiler is bound to take in a literal.
    rows = -(-len(indices) // 65000)
    row = -(-len(indices) // rows)
    out.append(f"inline constexpr std::size_t name_index_row = {row};")
    out.append("inline constexpr char name_indices[][name_index_row + 1] = {")
    for r in range(rows):
        literal_lines(byte_pieces(indices[r * row:(r + 1) * row]), "")
        out[-1] = out[-1][:-1] + ","
    out.append("};")
    out.append("")
    out.append(f"""\
// Every {NAMES_PER_CHECKPOINT}th name: its code point, and where its shape and its words
// begin.
struct name_checkpoint {{
    char32_t code;
    std::uint32_t shape;
    std::uint32_t index;
}};
""")
    array("name_checkpoint name_checkpoints", [f"{{0x{c:04x}, {s}, {i}}}" for c, s, i in checkpoints])

    out.append("// The names that Unicode makes of a code point: a prefix, then the code point")
    out.append("// in hex (CJK UNIFIED IDEOGRAPH-53F3), for the code points of each range.")
    out.append("inline constexpr const char* character_prefixes[] = {")
    out.extend(f'    "{p}",' for p in prefixes)
    out.append("};")
    out.append("")
    out.append("struct named_range {")
    out.append("    char32_t first;")
    out.append("    char32_t last;")
    out.append("    std::uint8_t prefix; // in character_prefixes")
    out.append("};")
    out.append("")
    out.append("inline constexpr named_range named_ranges[] = {")
    out.extend(f"    {{0x{a:04x}, 0x{b:04x}, {prefixes.index(p)}}}," for a, b, p in named_ranges)
    out.append("};")
    out.append("")

    (first, last), (leads, vowels, tails) = hangul
    out.append(f"""\
// The Hangul syllables, named HANGUL SYLLABLE and the short names of their
// jamo (Jamo.txt) in order: a syllable's distance from the first is its
// leading consonant's index times {len(vowels) * len(tails)}, its vowel's times {len(tails)}, and its
// trailing consonant's (the first of which is none).
inline constexpr char32_t hangul_first = 0x{first:04X};
inline constexpr char32_t hangul_last = 0x{last:04X};""")
    for name, jamo in (("hangul_leads", leads), ("hangul_vowels", vowels), ("hangul_tails", tails)):
        out.append(f"inline constexpr const char* {name}[] = {{" + ", ".join(f'"{j}"' for j in jamo) + "};")
    out.append("")
