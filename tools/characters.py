#!/usr/bin/env python3
"""Writes src/characters.hpp: the characters that people meet where ants reads
a number or a heading, with their Unicode names and what each stands for.

From the Unicode Character Database (Debian's unicode-data): the names,
general categories, decimal digit values and compatibility mappings of
UnicodeData.txt, the aliases of NameAliases.txt and the blocks of Blocks.txt;
and the look-alikes of Unicode's confusables.txt, as Debian's
python3-confusable-homoglyphs carries it. The same data give the same bytes:
CI runs this again where it can install them and compares.

usage: tools/characters.py [UNICODE_DIRECTORY [CONFUSABLES_JSON]] |
         clang-format --assume-filename=src/characters.hpp > src/characters.hpp
"""
import json
import re
import sys

UNICODE = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode"
CONFUSABLES = (sys.argv[2] if len(sys.argv) > 2 else
               "/usr/lib/python3/dist-packages/confusable_homoglyphs/confusables.json")

# The blocks people meet when they copy an exercise from a PDF, export a
# spreadsheet, type on a phone or in another language; and the digits of
# every script, wherever they stand.
BLOCKS = ["Latin-1 Supplement", "Greek and Coptic", "Cyrillic", "General Punctuation", "Letterlike Symbols",
          "Arrows", "CJK Symbols and Punctuation", "Halfwidth and Fullwidth Forms", "Specials"]
# Of the blocks above, those whose letters are told by their look-alikes.
LOOK_ALIKE_BLOCKS = ["Greek and Coptic", "Cyrillic"]
# Beyond those blocks: the minus sign and the small hyphen-minus, the
# byte-order mark, and what Windows-1252 writes in its bytes 80 to 9F.
SINGLES = [0x2212, 0xFE63, 0xFEFF] + [ord(bytes([b]).decode("cp1252")) for b in range(0x80, 0xA0) if b not in (0x81, 0x8D, 0x8F, 0x90, 0x9D)]


def read(name):
    with open(f"{UNICODE}/{name}", encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if line:
                yield [field.strip() for field in line.split(";")]


blocks = {}
for fields in read("Blocks.txt"):
    first, last = (int(x, 16) for x in fields[0].split(".."))
    blocks[fields[1]] = (first, last)
missing = [b for b in BLOCKS if b not in blocks]
if missing:
    sys.exit(f"Blocks.txt has no block {missing}")

aliases = {}
for code, alias, kind in read("NameAliases.txt"):
    aliases.setdefault(int(code, 16), []).append((kind, alias))


def in_blocks(code, names):
    return any(blocks[b][0] <= code <= blocks[b][1] for b in names)


confusable = json.load(open(CONFUSABLES, encoding="utf-8"))


def looks_like(ch):
    """The ASCII letters and digits that ch is confusable with, and those
    confusable with them in turn (a Cyrillic O looks like O, and O like 0)."""
    found = {h["c"] for h in confusable.get(ch, []) if len(h["c"]) == 1 and h["c"].isascii() and h["c"].isalnum()}
    for a in list(found):
        found |= {h["c"] for h in confusable.get(a, []) if len(h["c"]) == 1 and h["c"].isascii() and h["c"].isalnum()}
    return found


entries = []
for fields in read("UnicodeData.txt"):
    code = int(fields[0], 16)
    name, category, decomposition, decimal = fields[1], fields[2], fields[5], fields[6]
    if code < 0x80 or not (in_blocks(code, BLOCKS) or code in SINGLES or category == "Nd"):
        continue
    if name.startswith("<"):
        # Controls have no name of their own, but an alias that names them.
        named = [a for kind, a in aliases.get(code, []) if kind == "control"]
        if not named:
            continue
        name = named[0]
    corrected = [a for kind, a in aliases.get(code, []) if kind == "correction"]
    if corrected:
        name = corrected[-1]
    alternate = [a for kind, a in aliases.get(code, []) if kind == "alternate"]
    if code == 0xFEFF and alternate:
        name = alternate[0]  # what it is where people meet it: a byte-order mark
    # What to write instead: where a number should begin, and where a heading
    # should be; or that it is white space, or shows nothing and goes.
    number = heading = ""
    kind = "plain"
    mapped = re.fullmatch(r"<(wide|font|narrow)> ([0-9A-F]{4})", decomposition)
    ascii_of = chr(int(mapped.group(2), 16)) if mapped and int(mapped.group(2), 16) < 0x80 else ""
    if category == "Nd":
        number = decimal
    elif ascii_of in "+-" and ascii_of or category == "Pd" or name == "MINUS SIGN":
        number = ascii_of or "-"
    elif ascii_of.isdigit():
        number = ascii_of
    if ascii_of in ("L", "R"):
        heading = ascii_of
    if not ascii_of and in_blocks(code, LOOK_ALIKE_BLOCKS):
        alike = looks_like(chr(code))
        digits = sorted(a for a in alike if a.isdigit())
        if len(digits) == 1:
            number = digits[0]
        if "L" in alike or "R" in alike:
            heading = "L" if "L" in alike else "R"
    if in_blocks(code, ["Arrows"]) and ("LEFTWARDS" in name) != ("RIGHTWARDS" in name):
        heading = "L" if "LEFTWARDS" in name else "R"
    if category in ("Zs", "Zl", "Zp"):
        kind = "space"
    elif category in ("Cf", "Cc") or category in ("Pi", "Pf"):
        kind = "gone"
    invisible = category in ("Zs", "Zl", "Zp", "Cf", "Cc")
    entries.append((code, name, number, heading, kind, invisible))

words = sorted({w for e in entries for w in e[1].split(" ")})
index = {w: i for i, w in enumerate(words)}
if len(words) >= 1 << 16:
    sys.exit("too many words for the table")

out = []
out.append("""\
// The characters that people meet where ants reads a number or a heading,
// each with its Unicode name and what it stands for: those of the blocks
// Latin-1 Supplement, Greek and Coptic, Cyrillic, General Punctuation,
// Letterlike Symbols, Arrows, CJK Symbols and Punctuation, Halfwidth and
// Fullwidth Forms and Specials; the digits of every script; the minus sign,
// the small hyphen-minus, the byte-order mark and what Windows-1252 writes in
// its bytes 80 to 9F. Generated by tools/characters.py from the Unicode
// Character Database and the look-alikes of confusables.txt: run it, do not
// edit this file.""")
out.append("//")
out.append("// Uses nothing of the program's.")
out.append("#pragma once")
out.append("")
out.append("#include <cstdint>")
out.append("")
out.append("// The words of the names, each once, in order, each ended by a NUL; and")
out.append("// where each begins.")
out.append("inline constexpr char character_words[] =")
# Words packed into lines of one literal each. None begins with a digit,
# which would run on in the octal escape of the NUL before it.
if any(w[0].isdigit() for w in words):
    sys.exit("a word of a name begins with a digit")
line = '    "'
for w in words:
    piece = w + "\\0"
    if len(line) + len(piece) > 116:
        out.append(line + '"')
        line = '    "'
    line += piece
out.append(line + '";')


def array(declaration, items):
    """An array of numbers, as many to a line as fit."""
    out.append(f"inline constexpr {declaration}[] = {{")
    line = "   "
    for item in items:
        piece = f" {item},"
        if len(line) + len(piece) > 120:
            out.append(line)
            line = "   "
        line += piece
    out.append(line)
    out.append("};")
    out.append("")


offsets = [0]
for w in words:
    offsets.append(offsets[-1] + len(w) + 1)
if offsets[-1] >= 1 << 16:
    sys.exit("the words are too long for the table")
array("std::uint16_t character_word_at", offsets[:-1])

out.append("""\
// What a character stands for: itself, white space, or nothing, so that it
// goes.
enum class stands : std::uint8_t { itself, space, gone };

// A character: its code point, the words of its name (how many, and where
// they begin in character_name), what to write for it where a number should
// begin and where a heading should be (or 0), what it stands for, and
// whether it shows nothing on a page.
struct character_entry {
    char32_t code;
    std::uint16_t name;
    std::uint8_t words;
    char number;
    char heading;
    stands kind;
    bool invisible;
};
""")
names = []
table = []
kinds = {"plain": "stands::itself", "space": "stands::space", "gone": "stands::gone"}
for code, name, number, heading, kind, invisible in entries:
    start = len(names)
    names += [index[w] for w in name.split(" ")]
    num = f"'{number}'" if number else "0"
    head = f"'{heading}'" if heading else "0"
    table.append(f"    {{0x{code:04x}, {start}, {len(name.split(' '))}, {num}, {head}, {kinds[kind]}, "
                 f"{'true' if invisible else 'false'}}},")
out.append("// The names, as indices into character_word_at.")
array("std::uint16_t character_name", names)

# What Windows-1252 writes in its bytes 80 to 9F (bytes A0 to FF are
# Latin-1's), for a byte that is not UTF-8.
undefined = (0x81, 0x8D, 0x8F, 0x90, 0x9D)
out.append("// The code points of Windows-1252's bytes 80 to 9F, 0 for the five it leaves")
out.append("// out; its bytes A0 to FF are Latin-1's.")
array("char16_t windows_1252_high",
      ["0x%04x" % (0 if b in undefined else ord(bytes([b]).decode("cp1252"))) for b in range(0x80, 0xA0)])

out.append("// By code point.")
out.append("inline constexpr character_entry characters[] = {")
out += table
out.append("};")
sys.stdout.write("\n".join(out) + "\n")
