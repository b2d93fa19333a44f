#!/usr/bin/env python3
"""Writes src/characters.hpp: what each of the characters that people meet
where ants reads a number or a heading stands for; the Unicode name of every
assigned character (tools/names.py); which characters a message never
writes as themselves, since they show nothing or nothing a person can tell
apart; and which characters are letters, and which marks, for the words a
heading may run on in.

From the Unicode Character Database (Debian's unicode-data): the names,
general categories, decimal digit and numeric values and compatibility
mappings of UnicodeData.txt, the aliases of NameAliases.txt, the blocks of
Blocks.txt, the line break classes of LineBreak.txt and the English
definitions of Unihan_Readings.txt, the scripts of Scripts.txt and the
short names of Jamo.txt; and the look-alikes of Unicode's confusables.txt,
as Debian's python3-confusable-homoglyphs carries it. The same data give the
same bytes: CI runs this again where it can install them and compares.
tools/names.py and tools/classes.py write their parts of the table.

usage: tools/characters.py [UNICODE_DIRECTORY [CONFUSABLES_JSON]] |
         clang-format --assume-filename=src/characters.hpp > src/characters.hpp
"""
import bz2
import json
import re
import sys

sys.dont_write_bytecode = True  # no cache of the modules beside this one in the tree
import classes as unicode_classes  # noqa: E402
import names as unicode_names  # noqa: E402

UNICODE = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode"
CONFUSABLES = (sys.argv[2] if len(sys.argv) > 2 else
               "/usr/lib/python3/dist-packages/confusable_homoglyphs/confusables.json")

# The blocks people meet when they copy an exercise from a PDF (LaTeX writes
# an italic R as a mathematical one), export a spreadsheet, type on a phone
# or in another language; and the digits of every script, wherever they
# stand.
BLOCKS = ["Latin-1 Supplement", "Greek and Coptic", "Cyrillic", "General Punctuation", "Letterlike Symbols",
          "Number Forms", "Arrows", "Enclosed Alphanumerics", "Geometric Shapes", "Dingbats",
          "Supplemental Arrows-A", "Supplemental Arrows-B", "Miscellaneous Symbols and Arrows",
          "CJK Symbols and Punctuation", "Halfwidth and Fullwidth Forms", "Specials",
          "Mathematical Alphanumeric Symbols", "Enclosed Alphanumeric Supplement", "Supplemental Arrows-C"]
# Of the blocks above, those whose letters are told by their look-alikes.
LOOK_ALIKE_BLOCKS = ["Greek and Coptic", "Cyrillic"]
# Of the blocks above, those whose arrows and pointers stand for a heading
# by the way they point.
POINTING_BLOCKS = ["Arrows", "Geometric Shapes", "Dingbats", "Supplemental Arrows-A", "Supplemental Arrows-B",
                   "Miscellaneous Symbols and Arrows", "Supplemental Arrows-C"]
# Beyond those blocks: the minus sign and the small hyphen-minus, the
# byte-order mark, and what Windows-1252 writes in its bytes 80 to 9F.
SINGLES = [0x2212, 0xFE63, 0xFEFF] + [ord(bytes([b]).decode("cp1252")) for b in range(0x80, 0xA0) if b not in (0x81, 0x8D, 0x8F, 0x90, 0x9D)]
# What a character of each class stands for where the table says nothing
# else of it: a mark, a format character or a control goes; a separator is
# white space.
STANDS_BY_CLASS = {"mark": "gone", "control": "gone", "format": "gone", "space": "space"}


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

# The characters that end a line and are not white space to the C locale:
# NEL, as some old systems end their lines (the line break class NL).
line_ends = set()
for fields in read("LineBreak.txt"):
    if fields[1] == "NL":
        first, _, last = fields[0].partition("..")
        line_ends.update(range(int(first, 16), int(last or first, 16) + 1))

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


# The ideographs that people write for a heading: those whose English
# definition in Unihan begins with the sense right or left and names the
# compass point that sense has on a map facing south (west for right, east
# for left), so that right as in "correct" stands for no heading.
HEADINGS_BY_SENSE = {"right": ("R", "west"), "left": ("L", "east")}
ideograph_heading = {}
with bz2.open(f"{UNICODE}/Unihan_Readings.txt.bz2", "rt", encoding="utf-8") as f:
    for line in f:
        fields = line.rstrip("\n").split("\t")
        if len(fields) != 3 or fields[1] != "kDefinition":
            continue
        senses = [sense.strip() for sense in fields[2].split(";")]
        if senses[0] in HEADINGS_BY_SENSE and HEADINGS_BY_SENSE[senses[0]][1] in senses[1:]:
            ideograph_heading[int(fields[0][2:], 16)] = HEADINGS_BY_SENSE[senses[0]][0]
if sorted(ideograph_heading.values()) != ["L", "R"]:
    sys.exit(f"Unihan gives other ideographs for right and left than one each: {ideograph_heading}")

# Every code point's general category, ranges included; the names that
# Unicode makes of a code point: a prefix and the code point in hex, for the
# ranges of ideographs that UnicodeData.txt gives by their first and last,
# and for the runs of characters it names so one by one; and the range of
# the Hangul syllables.
unicode_rows = []
category = {}
prefixes = []
named_ranges = []  # (first, last, prefix)
hangul = None
RANGE_PREFIXES = {"CJK Ideograph": "CJK UNIFIED IDEOGRAPH-", "Tangut Ideograph": "TANGUT IDEOGRAPH-"}


def named_range(first, last, prefix):
    if prefix not in prefixes:
        prefixes.append(prefix)
    if named_ranges and named_ranges[-1][1] + 1 == first and named_ranges[-1][2] == prefix:
        named_ranges[-1] = (named_ranges[-1][0], last, prefix)
    else:
        named_ranges.append((first, last, prefix))


first_of_range = None
for fields in read("UnicodeData.txt"):
    code, name = int(fields[0], 16), fields[1]
    unicode_rows.append((code, name))
    if name.endswith(", First>"):
        first_of_range = code
        continue
    if name.endswith(", Last>"):
        for c in range(first_of_range, code + 1):
            category[c] = fields[2]
        label = name[1:-len(", Last>")]
        prefix = next((p for key, p in RANGE_PREFIXES.items() if label.startswith(key)), None)
        if prefix:
            named_range(first_of_range, code, prefix)
        if label == "Hangul Syllable":
            hangul = (first_of_range, code)
        continue
    category[code] = fields[2]
    prefix = unicode_names.hex_named(code, name)
    if prefix:
        named_range(code, code, prefix)
if not hangul:
    sys.exit("UnicodeData.txt has no range of Hangul syllables")

# The name of every other character, one by one. Every assigned code point
# has a name, or is named by its class alone: a control that Unicode names
# no way, private use, a surrogate.
names = {code: name for code, name in unicode_names.names_of(unicode_rows, aliases).items()
         if not unicode_names.hex_named(code, name)}
hangul_jamo = unicode_names.hangul_jamo(read)
NAMED_BY_CLASS = ("control", "private_use", "surrogate")
unnamed = [c for c in category if c not in names and unicode_classes.UNSEEN.get(category[c]) not in NAMED_BY_CLASS
           and not any(a <= c <= b for a, b, _ in named_ranges) and not hangul[0] <= c <= hangul[1]]
if unnamed:
    sys.exit(f"characters with no name: {[f'{c:04X}' for c in unnamed[:10]]}")


def spelled_in_letters(decomposition):
    """Whether a compatibility mapping spells a character in ASCII letters
    (ROMAN NUMERAL TWELVE is XII)."""
    codes = [int(c, 16) for c in decomposition.split() if not c.startswith("<")]
    return bool(codes) and all(chr(c).isascii() and chr(c).isalpha() for c in codes)


def pointing(name):
    """The heading that an arrow or a pointer named so points to, or ''."""
    left = "LEFTWARDS" in name or "LEFT-POINTING" in name
    right = "RIGHTWARDS" in name or "RIGHT-POINTING" in name
    return "" if left == right else "L" if left else "R"


def stands_by_class(code):
    return STANDS_BY_CLASS.get(unicode_classes.UNSEEN.get(category.get(code, "Cn")), "plain")


# What to write for a character, where the table says more of it than its
# class does.
entries = []
for fields in read("UnicodeData.txt"):
    code = int(fields[0], 16)
    cat, decomposition, decimal, numeric = fields[2], fields[5], fields[6], fields[8]
    if code < 0x80 or not (in_blocks(code, BLOCKS) or code in SINGLES or cat == "Nd" or cat in unicode_classes.UNSEEN):
        continue
    name = names.get(code)
    if not name:
        continue
    # What to write instead: where a number should begin, and where a heading
    # should be; or that it is white space, or shows nothing and goes.
    number = heading = ""
    kind = "plain"
    mapped = re.fullmatch(r"<(wide|font|narrow|compat|circle|square)> ([0-9A-F]{4})", decomposition)
    ascii_of = chr(int(mapped.group(2), 16)) if mapped and int(mapped.group(2), 16) < 0x80 else ""
    if cat == "Nd":
        number = decimal
    elif ascii_of in "+-" and ascii_of or cat == "Pd" or name == "MINUS SIGN":
        number = ascii_of or "-"
    elif ascii_of.isdigit():
        number = ascii_of
    elif (cat in ("Nl", "No") and numeric.isdigit() and not spelled_in_letters(decomposition)
          and not decomposition.startswith(("<super>", "<sub>", "<fraction>"))):
        # The number that a circled or a parenthesized number, or a digit of
        # the dingbats, stands for; not a power, an index or a fraction, nor
        # what Unicode maps to ASCII letters (a Roman numeral, Ⅼ for L).
        number = numeric
    if ascii_of in ("L", "R"):
        heading = ascii_of
    if not ascii_of and in_blocks(code, LOOK_ALIKE_BLOCKS):
        alike = looks_like(chr(code))
        digits = sorted(a for a in alike if a.isdigit())
        if len(digits) == 1:
            number = digits[0]
        if "L" in alike or "R" in alike:
            heading = "L" if "L" in alike else "R"
    if in_blocks(code, POINTING_BLOCKS) and pointing(name):
        heading = pointing(name)
    if code in line_ends:
        kind = "line"
    elif cat in ("Zs", "Zl", "Zp"):
        kind = "space"
    elif cat in ("Cf", "Cc", "Pi", "Pf", "Mn", "Mc", "Me"):
        kind = "gone"
    if number or heading or kind != stands_by_class(code):
        entries.append((code, number, heading, kind))
for code, heading in ideograph_heading.items():
    entries.append((code, "", heading, "plain"))
entries.sort()

writes = [""] + sorted({e[1] for e in entries} - {""}, key=lambda w: (not w.isdigit(), len(w), w)) + ["L", "R"]
if len(writes) >= 1 << 8:
    sys.exit("too many things to write for the table")


out = []
out.append("""\
// What the characters that people meet where ants reads a number or a
// heading stand for, where they stand for more than their class says: those
// of the blocks Latin-1 Supplement, Greek and Coptic, Cyrillic, General
// Punctuation, Letterlike Symbols, Number Forms, Arrows, Enclosed
// Alphanumerics, Geometric Shapes, Dingbats, the supplemental arrows,
// Miscellaneous Symbols and Arrows, CJK Symbols and Punctuation, Halfwidth
// and Fullwidth Forms, Specials, Mathematical Alphanumeric Symbols and
// Enclosed Alphanumeric Supplement; the digits of every script; the minus
// sign, the small hyphen-minus, the byte-order mark, what Windows-1252 writes
// in its bytes 80 to 9F, and the ideographs for right and left. Then the
// Unicode name of every assigned character, the characters that a message
// never writes as themselves, by class, and which characters are letters and
// which are marks. Generated by tools/characters.py from the Unicode
// Character Database and the look-alikes of confusables.txt: run it, do not
// edit this file.""")
out.append("//")
out.append("// Uses nothing of the program's.")
out.append("#pragma once")
out.append("")
out.append("#include <cstddef>")
out.append("#include <cstdint>")
out.append("")


def literal_lines(items, nul="\\0"):
    line = '    "'
    for w in items:
        piece = w + nul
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


def offsets_of(items, what):
    offsets = [0]
    for w in items:
        offsets.append(offsets[-1] + len(w) + 1)
    if offsets[-1] >= 1 << 16:
        sys.exit(f"the {what} are too long for the table")
    return offsets[:-1]


# What to write for a character, each once; the entries point into them.
out.append("// What to write for a character, each once, ended by a NUL; and where each")
out.append("// begins. The first is empty: nothing to write.")
out.append("inline constexpr char character_writes[] =")
# Digits would run on in the octal escape of the NUL before them: the NULs
# are written as \\000 instead.
literal_lines(writes, "\\000")
array("std::uint16_t character_write_at", offsets_of(writes, "things to write"))
write_index = {w: i for i, w in enumerate(writes)}

out.append("""\
// What a character stands for: itself, white space, the end of a line, or
// nothing, so that it goes.
enum class stands : std::uint8_t { itself, space, line, gone };

// A character: its code point, what to write for it where a number should
// begin and where a heading should be (as indices into character_write_at,
// 0 for nothing), and what it stands for.
struct character_entry {
    char32_t code;
    std::uint8_t number;
    std::uint8_t heading;
    stands kind;
};
""")
kinds = {"plain": "stands::itself", "space": "stands::space", "line": "stands::line", "gone": "stands::gone"}

# What Windows-1252 writes in its bytes 80 to 9F (bytes A0 to FF are
# Latin-1's), for a byte that is not UTF-8.
undefined = (0x81, 0x8D, 0x8F, 0x90, 0x9D)
out.append("// The code points of Windows-1252's bytes 80 to 9F, 0 for the five it leaves")
out.append("// out; its bytes A0 to FF are Latin-1's.")
array("char16_t windows_1252_high",
      ["0x%04x" % (0 if b in undefined else ord(bytes([b]).decode("cp1252"))) for b in range(0x80, 0xA0)])

out.append("// By code point.")
out.append("inline constexpr character_entry characters[] = {")
out.extend(f"    {{0x{code:04x}, {write_index[number]}, {write_index[heading]}, {kinds[kind]}}},"
           for code, number, heading, kind in entries)
out.append("};")
out.append("")

unicode_names.write(out, literal_lines, array, names, named_ranges, prefixes, (hangul, hangul_jamo))

unicode_classes.write(out, array, category, read)
while out[-1] == "":
    out.pop()
sys.stdout.write("\n".join(out) + "\n")
