"""The classes of characters for tools/characters.py to write into
src/characters.hpp: those that a message never writes as themselves, since
a person cannot see them or tell them apart; and the letters and marks that
a word runs on in.
"""

# Characters that show nothing by themselves, or nothing a person can tell
# apart, wherever they stand: marks that combine with the character before
# them (variation selectors among them), format characters, controls,
# separators (but the space), private use and surrogates, by the class a
# message tells them by; and code points that no character is assigned to.
# A message names them by code point and name alone, never as themselves.
UNSEEN = {"Mn": "mark", "Mc": "mark", "Me": "mark", "Cc": "control", "Cf": "format", "Zs": "space", "Zl": "space",
          "Zp": "space", "Co": "private_use", "Cs": "surrogate"}


def ranges_of(category, wanted):
    """The runs of code points for which wanted(code) holds."""
    runs = []
    for code in sorted(c for c in category if wanted(c)):
        if runs and runs[-1][1] + 1 == code:
            runs[-1][1] = code
        else:
            runs.append([code, code])
    return runs


def write(out, array, category, read):
    """The classes into out, in the C++ that src/named.hpp and src/rules.hpp
    read, from every code point's general category and Scripts.txt."""
    # The script of every code point that has one of its own: marks that
    # Unicode gives to no one script (Inherited, Common) combine with the
    # letters of any.
    script = {}
    for fields in read("Scripts.txt"):
        first, _, last = fields[0].partition("..")
        for c in range(int(first, 16), int(last or first, 16) + 1):
            script[c] = fields[1]

    out.append("// The classes of characters that a message never writes as themselves, and")
    out.append("// the runs of code points of each, first and last, but the space: what a")
    out.append("// person cannot see or tell apart. Code points that no character is")
    out.append("// assigned to are none of these, and have no name.")
    out.append("enum class unseen : std::uint8_t { mark, control, format, space, private_use, surrogate };")
    out.append("")
    out.append("struct unseen_range {")
    out.append("    char32_t first;")
    out.append("    char32_t last;")
    out.append("    unseen what;")
    out.append("};")
    out.append("")
    unseen_runs = []
    for code in sorted(c for c in category if c != 0x20 and category[c] in UNSEEN):
        what = UNSEEN[category[code]]
        if unseen_runs and unseen_runs[-1][1] + 1 == code and unseen_runs[-1][2] == what:
            unseen_runs[-1][1] = code
        else:
            unseen_runs.append([code, code, what])
    array("unseen_range unseen_ranges", [f"{{0x{a:04x}, 0x{b:04x}, unseen::{w}}}" for a, b, w in unseen_runs])

    out.append("// Runs of code points, first and last: the letters of every script (the")
    out.append("// general categories Lu, Ll, Lt, Lm and Lo), the marks that combine with")
    out.append("// the character before them (Mn, Mc and Me), and of those the marks of")
    out.append("// one script (not Inherited or Common in Scripts.txt), spacing ones too:")
    out.append("// a vowel sign of Devanagari goes on with its word as a letter does.")
    out.append("struct code_range {")
    out.append("    char32_t first;")
    out.append("    char32_t last;")
    out.append("};")
    out.append("")
    LETTERS, MARKS = ("Lu", "Ll", "Lt", "Lm", "Lo"), ("Mn", "Mc", "Me")
    for name, wanted in (("letter_ranges", lambda c: category[c] in LETTERS),
                         ("mark_ranges", lambda c: category[c] in MARKS),
                         ("script_mark_ranges", lambda c: category[c] in MARKS and script.get(c, "Common")
                          not in ("Inherited", "Common"))):
        array(f"code_range {name}", [f"{{0x{a:04x}, 0x{b:04x}}}" for a, b in ranges_of(category, wanted)])
