// Characters as messages show them, asked in-process: every assigned one by
// its Unicode name, decoded from the compact table or made of its code
// point; and never as itself where a person cannot see it or tell it apart.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "named.hpp"

namespace {

struct shown_row {
    char32_t code;
    std::string shown;
};

TEST(Named, EveryAssignedCharacterByItsName) {
    const shown_row rows[] = {
        // as people met them, with no name before
        {0x0141, "'\xc5\x81' (U+0141 LATIN CAPITAL LETTER L WITH STROKE)"},
        {0x0280, "'\xca\x80' (U+0280 LATIN LETTER SMALL CAPITAL R)"},
        {0x060c, "'\xd8\x8c' (U+060C ARABIC COMMA)"},
        {0x066b, "'\xd9\xab' (U+066B ARABIC DECIMAL SEPARATOR)"},
        {0x0926, "'\xe0\xa4\xa6' (U+0926 DEVANAGARI LETTER DA)"},
        {0x1f3c3, "'\xf0\x9f\x8f\x83' (U+1F3C3 RUNNER)"},
        {0x1f449, "'\xf0\x9f\x91\x89' (U+1F449 WHITE RIGHT POINTING BACKHAND INDEX)"},
        {0x1f51f, "'\xf0\x9f\x94\x9f' (U+1F51F KEYCAP TEN)"},
        {0x2264, "'\xe2\x89\xa4' (U+2264 LESS-THAN OR EQUAL TO)"},
        {0x283c, "'\xe2\xa0\xbc' (U+283C BRAILLE PATTERN DOTS-3456)"},
        {0x1f41c, "'\xf0\x9f\x90\x9c' (U+1F41C ANT)"},
        // the first and last names of the list, names after gaps in code
        // points of one, two and three bytes, and a gap
        {0x0000, "U+0000 (NULL)"},
        {0x0020, "' ' (U+0020 SPACE)"},
        {0xe01ef, "U+E01EF (VARIATION SELECTOR-256)"},
        {0x037a, "'\xcd\xba' (U+037A GREEK YPOGEGRAMMENI)"},
        {0x4dc0, "'\xe4\xb7\x80' (U+4DC0 HEXAGRAM FOR THE CREATIVE HEAVEN)"},
        {0xe0001, "U+E0001 (LANGUAGE TAG)"},
        {0x0378, "U+0378 (unassigned)"},
        // a name of fifteen words, and one that is the name before it cut
        // short
        {0x1fba8, "'\xf0\x9f\xae\xa8' (U+1FBA8 BOX DRAWINGS LIGHT DIAGONAL UPPER CENTRE TO MIDDLE LEFT AND MIDDLE "
                  "RIGHT TO LOWER CENTRE)"},
        {0x035d, "U+035D (COMBINING DOUBLE BREVE)"},
        // names that Unicode makes of the code point
        {0x4e2d, "'\xe4\xb8\xad' (U+4E2D CJK UNIFIED IDEOGRAPH-4E2D)"},
        {0x2a6df, "'\xf0\xaa\x9b\x9f' (U+2A6DF CJK UNIFIED IDEOGRAPH-2A6DF)"},
        {0xf900, "'\xef\xa4\x80' (U+F900 CJK COMPATIBILITY IDEOGRAPH-F900)"},
        {0x17000, "'\xf0\x97\x80\x80' (U+17000 TANGUT IDEOGRAPH-17000)"},
        {0x18b00, "'\xf0\x98\xac\x80' (U+18B00 KHITAN SMALL SCRIPT CHARACTER-18B00)"},
        {0x1b170, "'\xf0\x9b\x85\xb0' (U+1B170 NUSHU CHARACTER-1B170)"},
        // Hangul syllables, from the short names of their jamo: the first,
        // the last, one with no trailing consonant and one whose leading
        // consonant's short name is empty
        {0xac00, "'\xea\xb0\x80' (U+AC00 HANGUL SYLLABLE GA)"},
        {0xd7a3, "'\xed\x9e\xa3' (U+D7A3 HANGUL SYLLABLE HIH)"},
        {0xd4db, "'\xed\x93\x9b' (U+D4DB HANGUL SYLLABLE PWILH)"},
        {0xc544, "'\xec\x95\x84' (U+C544 HANGUL SYLLABLE A)"},
        // the names the table takes from NameAliases.txt
        {0x01a2, "'\xc6\xa2' (U+01A2 LATIN CAPITAL LETTER GHA)"},
        {0x0085, "U+0085 (NEXT LINE)"},
        {0xfeff, "U+FEFF (BYTE ORDER MARK)"},
        // never as themselves, by class: a mark, spacing too, a format
        // character, separators, private use, a noncharacter, a control that
        // Unicode names no way, a surrogate
        {0x0301, "U+0301 (COMBINING ACUTE ACCENT)"},
        {0x093e, "U+093E (DEVANAGARI VOWEL SIGN AA)"},
        {0x200b, "U+200B (ZERO WIDTH SPACE)"},
        {0x3000, "U+3000 (IDEOGRAPHIC SPACE)"},
        {0x2029, "U+2029 (PARAGRAPH SEPARATOR)"},
        {0xf0e0, "U+F0E0 (a private-use character)"},
        {0x10fffd, "U+10FFFD (a private-use character)"},
        {0xfdd0, "U+FDD0 (a noncharacter)"},
        {0x1fffe, "U+1FFFE (a noncharacter)"},
        {0x0080, "U+0080 (a control character)"},
        {0xd800, "U+D800 (a surrogate)"},
        {0x0007, "U+0007 (ALERT)"},
    };
    for (const shown_row& r : rows) {
        SCOPED_TRACE(code_words(r.code));
        EXPECT_EQ(character_shown(r.code), r.shown);
    }
}

// Whether a message may write a character as itself, which a number's
// words ask of what stands among its digits: by class, and not where no
// character is assigned.
TEST(Named, SeenRawByClass) {
    for (const char32_t u : {0x0020U, 0x00e9U, 0x066bU, 0x4e2dU, 0xac00U, 0x1f41cU, 0x2a6dfU})
        EXPECT_TRUE(seen_raw(u)) << code_words(u);
    for (const char32_t u : {0x0007U, 0x007fU, 0x0378U, 0x00a0U, 0x202fU, 0x0301U, 0x093eU, 0x20e3U, 0x200bU, 0x2028U,
                             0xf0e0U, 0xfffeU, 0xd800U, 0x0080U, 0xe0001U, 0x10ffffU})
        EXPECT_FALSE(seen_raw(u)) << code_words(u);
}

// Every name decoded from the list is whole and one of a kind: a slip in
// the decoding of the gaps, the words taken from the name before or their
// distances gives names twice, or none, or words that are no words.
TEST(Named, ListedNamesAreWholeAndOneEach) {
    std::set<std::string> names;
    std::size_t listed = 0;
    for (const name_checkpoint& c : name_checkpoints) {
        const std::size_t at = static_cast<std::size_t>(&c - name_checkpoints);
        const char32_t end = at + 1 < std::size(name_checkpoints) ? name_checkpoints[at + 1].code : 0x110000;
        EXPECT_FALSE(listed_name(c.code).empty()) << code_words(c.code);
        for (char32_t u = c.code; u < end; ++u) {
            const std::string name = listed_name(u);
            if (name.empty()) continue;
            ++listed;
            EXPECT_TRUE(names.insert(name).second) << code_words(u) << " " << name;
            EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789- "), std::string::npos) << name;
            EXPECT_TRUE(name.front() != ' ' && name.back() != ' ' && name.find("  ") == std::string::npos) << name;
        }
    }
    // Unicode 15.0's UnicodeData.txt names 34,823 characters one by one,
    // 1,880 of them by their code point; and NameAliases.txt 62 controls
    // that have no name of their own.
    EXPECT_EQ(listed, 34823U - 1880U + 62U);
}

// A byte of ASCII as messages show it: printable ones as themselves, the
// controls by value and name.
TEST(Named, BytesOfAscii) {
    EXPECT_EQ(shown('x'), "'x'");
    EXPECT_EQ(shown(0x00), "byte 0x00 (NULL)");
    EXPECT_EQ(shown(0x07), "byte 0x07 (ALERT)");
    EXPECT_EQ(shown(0x7f), "byte 0x7f (DELETE)");
    EXPECT_EQ(shown(0x1a), "byte 0x1a (Ctrl-Z, the end of input on Windows)");
    EXPECT_EQ(shown(0xc3), "byte 0xc3");
}

} // namespace
