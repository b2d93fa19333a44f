// Advice asked in-process, as the page or a fuzzer may ask it: the words for
// the bytes at a fault, or none yet where more bytes would change them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "advice.hpp"

namespace {

// A fault where field was wanted: after the number written (of its field,
// right before the fault where touching), in instance 1, ant 1 of a count
// of 3, unless a row says otherwise.
spot at(wanted field, std::string number = "", const char* number_field = "", bool touching = false) {
    spot s;
    s.field = field;
    s.number = std::move(number);
    s.number_field = number_field;
    s.number_value = s.number.empty() ? 0 : std::stoi(s.number);
    s.touching = touching;
    s.instance = 1;
    s.ant = field == wanted::position || field == wanted::heading ? 1 : 0;
    s.count = 3;
    return s;
}

spot after_heading(wanted field, char heading) {
    spot s = at(field);
    s.after_heading = true;
    s.heading = heading;
    s.instance = 2;
    s.ant = field == wanted::position ? 2 : 0;
    return s;
}

spot with(spot s, long long instance, int ant) {
    s.instance = instance;
    s.ant = ant;
    return s;
}

spot whole_digits(spot s) {
    s.whole_digits = true;
    return s;
}

const spot position_3_touching = at(wanted::heading, "3", "position", true);
const spot length_10_touching = at(wanted::count, "10", "length", true);

struct advice_row {
    const char* what;
    spot where;
    std::string seen;
    bool ended;
    std::optional<subject> about; // none where advice must wait
    std::string words;
};

const std::vector<advice_row>& rows() {
    static const std::vector<advice_row> all{
        // a character: whole, broken off, or not yet
        {"a character, whole", at(wanted::position), "\xc3\xa9", false, subject::fault,
         "'\xc3\xa9' (U+00E9) where a position should begin"},
        {"a character begun", at(wanted::position), "\xe2\x80", false, std::nullopt, ""},
        {"a character broken off", at(wanted::position), "\xe2\x80 ", false, subject::fault,
         "byte 0xe2 where a position should begin"},
        {"a character cut by the end", at(wanted::position), "\xe2\x80", true, subject::fault,
         "byte 0xe2 where a position should begin"},
        {"a look-alike and what to write", at(wanted::length), "\xef\xbc\x99", false, subject::fault,
         "'\xef\xbc\x99' (U+FF19, a full-width digit) where a length should begin: write 9"},
        {"an invisible character by code point", at(wanted::count), "\xc2\xa0", false, subject::fault,
         "U+00A0 (a no-break space) where the ant count should begin: write a plain space"},
        {"a character as a heading", at(wanted::heading, "3", "position"), "\xe2\x80\x9c", false, subject::fault,
         "heading '\xe2\x80\x9c' (U+201C, a curly quote) is neither L nor R"},
        // a heading written as a word
        {"a word begun", at(wanted::heading, "5", "position"), "Ri", false, std::nullopt, ""},
        {"a word ended by white space", at(wanted::heading, "5", "position"), "Right ", false, subject::fault,
         "heading 'Right' is a word: write R"},
        {"a word ended by the input", at(wanted::heading, "5", "position"), "left.", true, subject::fault,
         "heading 'left.' is a word: write L"},
        {"any other word", at(wanted::heading, "5", "position"), "East\n", false, subject::fault,
         "heading 'East' is a word: write R or L"},
        {"headings run together are no word", at(wanted::heading, "5", "position"), "lR ", false, subject::fault,
         "heading 'l' is neither L nor R"},
        {"a word past 24 letters, without its end", at(wanted::heading, "5", "position"),
         "Rightwardsandonwardsandupwards", false, subject::fault,
         "heading 'Rightwardsandonwardsandu...' is a word: write R or L"},
        {"a word run on from the heading before", after_heading(wanted::position, 'R'), "ight ", false, subject::before,
         "heading 'Right' is a word: write R"},
        {"a heading before that runs on in no word", after_heading(wanted::position, 'R'), "L ", false, subject::fault,
         "'L' where a position should begin"},
        // a separator after a number
        {"a decimal point", position_3_touching, ".5 ", false, subject::before,
         "the position 3.5 is not a whole number"},
        {"a decimal point and zeros alone", position_3_touching, ".00 ", false, subject::before,
         "the position 3.00 is written with a decimal point: write 3"},
        {"a decimal comma: a heading follows", position_3_touching, ",5 L", false, subject::before,
         "the position 3,5 is not a whole number"},
        {"a decimal comma and zeros alone", position_3_touching, ",00 R", false, subject::before,
         "the position 3,00 is not a whole number"},
        {"a comma between numbers: no heading follows", position_3_touching, ",5 4", false, subject::before,
         "the position 3,5 is written with a comma: numbers are separated by white space, not commas"},
        {"a comma and digits, then a heading other than L or R", position_3_touching, ",5 l", false, subject::before,
         "the position 3,5 is written with a comma: numbers are separated by white space, not commas"},
        {"a comma and digits, the heading still to come", position_3_touching, ",5 ", false, std::nullopt, ""},
        {"a comma and digits, then the end", position_3_touching, ",5", true, subject::before,
         "the position 3,5 is written with a comma: numbers are separated by white space, not commas"},
        {"digits still coming", position_3_touching, ",5", false, std::nullopt, ""},
        {"a separator with no digit after it", position_3_touching, ".x", false, subject::fault,
         "heading '.' is neither L nor R"},
        {"thousands", length_10_touching, ",000,000 ", false, subject::before,
         "the length 10,000,000 is written with a separator: write 10000000"},
        {"thousands, then a comma alone", length_10_touching, ",000,x", false, subject::before,
         "the length 10,000 is written with a separator: write 10000"},
        {"a group that is not three digits", length_10_touching, ",000,00 ", false, subject::before,
         "the length 10,000,00 is written with a comma: numbers are separated by white space, not commas"},
        {"thousands that do not fit", length_10_touching, ",000,000,000 ", false, subject::before,
         "the length 10,000,000,000 is written with a separator, and does not fit in 32 bits"},
        {"decimals cut at 32 bits", length_10_touching, ".99999999999", false, subject::before,
         "the length 10.9999999999... is not a whole number"},
        {"decimals named whole where the reading ends, past 64 bits too", whole_digits(length_10_touching),
         ".99999999999999999999999 ", false, subject::before,
         "the length 10.99999999999999999999999 is not a whole number"},
        {"a separator apart from the number", at(wanted::count, "10", "length"), ".5 ", false, subject::fault,
         "'.' where the ant count should begin"},
        // a number where the heading should be
        {"the next header and its first entry", at(wanted::heading, "10", "position"), "1 3 R", false, subject::before,
         "10 1 reads as a header: the instance may have fewer entries than its count of 3 says"},
        {"a header and a position, the heading to come", at(wanted::heading, "10", "position"), "1 3 ", false,
         std::nullopt, ""},
        {"no heading after them", at(wanted::heading, "10", "position"), "1 3 x", false, subject::after_number,
         "the ant at position 10 has no heading (L or R)"},
        {"a position past 32 bits", at(wanted::heading, "10", "position"), "1 99999999999", false,
         subject::after_number, "the ant at position 10 has no heading (L or R)"},
        {"the end before a heading", at(wanted::heading, "10", "position"), "1 3", true, subject::after_number,
         "the ant at position 10 has no heading (L or R)"},
        {"a sign where the heading should be", at(wanted::heading, "10", "position"), "+", false, subject::after_number,
         "the ant at position 10 has no heading (L or R)"},
        // typos where a number should begin
        {"a comment", at(wanted::length), "#", false, subject::fault,
         "'#' where a length should begin: the input has no comments"},
        {"a heading where a header should begin", with(at(wanted::length), 2, 0), "L", false, subject::fault,
         "heading 'L' where a length should begin: instance 1 may have more entries than its count of 3 says"},
        {"a header row", at(wanted::length), "l", false, subject::fault,
         "'l' where a length should begin: the input has no header row, and begins with a number"},
        {"a header row over the entries", at(wanted::position), "x", false, subject::fault,
         "'x' where a position should begin: the input has no header row, and begins with a number"},
        {"a header with no count", at(wanted::position, "1", "ant count"), "R", false, subject::header,
         "the header has a length but no ant count: 1 R reads as an ant's entry"},
        {"a byte that shows nothing", at(wanted::count), std::string(1, '\0'), false, subject::fault,
         "byte 0x00 where the ant count should begin"},
    };
    return all;
}

TEST(Advice, Table) {
    for (const advice_row& r : rows()) {
        SCOPED_TRACE(r.what);
        const std::optional<advice> got = advise(r.where, r.seen, r.ended);
        ASSERT_EQ(got.has_value(), r.about.has_value()) << (got ? got->words : "none yet");
        if (!got) continue;
        EXPECT_EQ(got->about, *r.about);
        EXPECT_EQ(got->words, r.words);
    }
}

// Once advice has spoken on some bytes, the end of the input after them does
// not change its words; and where it waits, the end makes it speak.
TEST(Advice, TheEndChangesNothingSaid) {
    for (const advice_row& r : rows()) {
        SCOPED_TRACE(r.what);
        const std::optional<advice> at_end = advise(r.where, r.seen, true);
        ASSERT_TRUE(at_end.has_value());
        if (r.ended || !r.about) continue;
        EXPECT_EQ(at_end->words, r.words);
        EXPECT_EQ(at_end->about, *r.about);
    }
}

} // namespace
