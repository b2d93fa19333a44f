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
// of 3 on a stick of length 10, all on one line, unless a row says otherwise.
spot at(wanted field, std::string number = "", const char* number_field = "", bool touching = false) {
    // Only some fields are set here: after_heading, heading, whole_digits and refused keep
    // whatever spot itself starts them with, and the helpers below set them. A row that needs one
    // of those must go through its helper, since two rows built by at() alone differ in nothing
    // but the four arguments.
    spot s;
    // The field wanted picks the words for the place, such as "where a position should begin" or
    // "where the ant count should begin", and the rules a suggested number is put to. The same
    // Greek omicron is answered with "write 0" where a length is wanted, but with "0 is below 1"
    // where a count is.
    s.field = field;
    // The parameter is moved from here, so the lines below must read s.number and not number: a
    // moved-from string has no value to rely on, and a test of number.empty() further down could
    // come out either way.
    s.number = std::move(number);
    // This is the name that the messages put before the number. word_after_number joins it as
    // number_field, a space and the number, so "length" and "10" give "'cm' after the length 10 is
    // a unit: delete it". It is plain text, not derived from field: field is what is wanted next,
    // number_field is what was read last, so a wanted count goes with "length".
    s.number_field = number_field;
    // The empty case is split off because std::stoi throws on a string with no digits. It throws
    // as well on a number past the range of int, so a row's number must fit, sign included: "-2"
    // gives -2. A value of 0 therefore stands both for no number and for the number "0";
    // after_number tells the two apart.
    s.number_value = s.number.empty() ? 0 : std::stoi(s.number);
    // Whether the fault's first byte follows the last digit directly. The same bytes get different
    // advice by it: with 10 and ".5 ", a touching fault would be the number 10.5, while the row
    // that leaves touching false expects "'.' where the ant count should begin". A separator row
    // that forgets the flag tests the second case.
    s.touching = touching;
    // Derived from the text, so a number of "0" counts as one. It holds only until a helper
    // changes it: with() clears it for a later ant and leaves number and number_field as they are,
    // so a filled number does not by itself mean that the fault comes right after one.
    s.after_number = !s.number.empty();
    // In the first instance a letter where a length should begin is met with what an instance's
    // first line holds. The hint that the instance before may have more entries than its count
    // says needs an instance before, so its row moves the spot to instance 2 through with().
    s.instance = 1;
    // Ants count from 1, and 0 stands for none: a length or a count belongs to the header, before
    // an entry has begun. With a position or a heading wanted, the spot is in the first entry;
    // rows about a later one use with() or after_heading().
    s.ant = field == wanted::position || field == wanted::heading ? 1 : 0;
    // The count of the instance, quoted by messages such as "its count of 3 says". It is not taken
    // from number: at(wanted::position, "2", "ant count") still has a count of 3 here. A row whose
    // words quote the count has to expect 3, whatever number it is given.
    s.count = 3;
    // The stick that suggested positions are checked against, which gives the "(0 to 10)" in the
    // words. number_words hands it to why_refused with the value it found: "twenty-one" gives 21,
    // which is off this stick, so the row expects that reason and not "write 21". It stays 10
    // where number is a length of 1 or 100.
    s.length = 10;
    // One shared line is itself a case, not a neutral default. With the fault on the count's line,
    // "x dir" and then "1 R" is answered about the 'x' alone; with the fault on the line below,
    // the same bytes are taken for a header row. position_line is 1 here even where no position
    // was read, where the rows that call lines() give 0.
    s.length_line = s.count_line = s.position_line = s.fault_line = 1;
    return s;
}

// A fault after an entry that was read whole, its heading last. What comes next is the second
// ant's position or, where the instance is done, the length of the next header; the rows use it
// with those two fields. It builds on at() with no number, so count, length and lines are those of
// at().
spot after_heading(wanted field, char heading) {
    // With only the field given, number and number_field stay empty, number_value is 0 and
    // touching is false, so the advice has no number to tie the fault to.
    spot s = at(field);
    // Lets advice join the fault's bytes to the heading already taken. After R, the bytes "ight "
    // make the word Right, and the complaint is about subject::before, because the word began at
    // the heading and not at the fault. Bytes that make no word with it, such as "L x", are told
    // of the fault itself.
    s.after_heading = true;
    // at() left this false already, as it was given no number. Set beside after_heading, it shows
    // that the spot follows a heading and not a number, and it stays so if the call above is ever
    // given a number.
    s.after_number = false;
    // The letter as it was read. It is the first character of a word that runs on, as in 'Right',
    // and it is named in messages such as "';' after the heading R: entries are separated by white
    // space, not semicolons".
    s.heading = heading;
    // An instance past the first fits both fields: a length that follows a heading can only open a
    // later instance, since the first header has no entry before it.
    s.instance = 2;
    // The heading just read closed ant 1, so a position wanted now is that of ant 2. For a length
    // there is no ant, and 0 says so, as in at().
    s.ant = field == wanted::position ? 2 : 0;
    return s;
}

// Moves a spot to another instance or ant. The spot is taken by value, like in the three helpers
// below, so a call changes its own copy and returns it: calls can be nested, and the shared
// constants stay as they were built. count, length and the four lines are kept, so a spot in
// another instance still tells of a count of 3.
spot with(spot s, long long instance, int ant) {
    s.instance = instance;
    s.ant = ant;
    // Ants 0 and 1 keep the flag on purpose of the data: a header with a count of 0 is followed
    // directly by the next header, so with(at(wanted::length, "0", "ant count"), 2, 0) is still
    // after a number. The rows show the difference with a semicolon: there it is told as a
    // comment, while before ant 2 it is told as a separator of entries.
    if (ant > 1) s.after_number = false; // a heading stands between
    return s;
}

// Marks a spot whose digits are to be named in full. Without the flag, eleven nines after "10."
// are answered as 10.9999999999..., ten digits and an ellipsis, and the answer comes without
// waiting for the run to end. With it, the whole run is named, and its row gives a space after the
// digits to end them.
spot whole_digits(spot s) {
    s.whole_digits = true;
    return s;
}

// The lines of the length, the count, the first position and the fault.
spot lines(spot s, long long length, long long count, long long position, long long fault) {
    // All four arguments have the same type, so two of them swapped still compile and silently
    // describe another layout. They run in the order in which the items are read: length, count,
    // position, fault.
    s.length_line = length;
    s.count_line = count;
    s.position_line = position;
    // A fault line past the count's line means that the header's line ended before the fault. The
    // rows for a header row over the entries, and for headings on one line with positions on the
    // next, depend on it.
    s.fault_line = fault;
    return s;
}

// The same, where the number before is one that its field refuses.
spot refusing(spot s, std::string why) {
    // The reason is a finished sentence, and the row expects it back word for word, in place of
    // advice on the bytes at the fault: ", 2" after a length of 10 is otherwise told as a list
    // with commas. It need not agree with number: its row keeps the 10 and gives a reason that
    // speaks of -1.
    s.refused = std::move(why);
    return s;
}

// Position 3 has just been read and the next byte follows its digit directly, with a heading
// wanted. These constants are built before main runs, and rows() copies them when a test first
// calls it, so they are complete by then. An exception from at(), such as one from std::stoi,
// would end the program before a test could report it.
const spot position_3_touching = at(wanted::heading, "3", "position", true);
// Length 10 has just been read and the fault touches it, with a count wanted. Two digits leave
// room for both ways of grouping that the rows try: 10 and ",000,000 " make 10000000 by thousands,
// and 10 and ",00,000 " make 1000000 by lakhs. For a number of three digits, the second way is not
// offered.
const spot length_10_touching = at(wanted::count, "10", "length", true);
// The count 2 has been read and the first position is wanted, with white space between them. On
// "ants" and "1" with a line feed between, word_after_number takes the run "ants", steps over the
// one white space byte, finds the digit 1 and calls the run a word, as it is not among the units.
// Without a number after it, that function would pass.
const spot count_2_before_position = at(wanted::position, "2", "ant count");

// One question to advise (where, seen, ended) and the answer expected (about, words). The rows
// fill it by position and name no fields, so the order of the fields is part of the table: a field
// added anywhere but at the end shifts the values of every row after it.
struct advice_row {
    // Shown with a failure to tell which row it was, so two rows should not share a text. Only the
    // pointer is kept, which is enough for string literals, as they last as long as the program.
    const char* what;
    spot where;
    // The bytes from the fault on, its first byte included. In a literal, \x takes every
    // hexadecimal digit that follows, so the text is broken in two before a 3 or 000. A literal
    // also ends at its first zero byte, so the row for that byte builds the string by length.
    // add_seen keeps a run of white space as one byte, a line feed where it ends a line, and this
    // matters: "cm R" has a heading after the unit, "cm" and R on the next line has not.
    std::string seen;
    // True where no byte will follow those seen. It turns a wait into an answer: after "East " a
    // heading could still come, so heading_after_word gives none yet while more may follow, and 0
    // once the input has ended. A row that expects advice with false here also claims that the
    // bytes shown are enough to speak on.
    bool ended;
    // The item that the complaint points at. complaint_for takes the place, instance and ant from
    // it, so right words with the wrong subject would send the reader to the wrong spot. A decimal
    // such as 3.5 is about subject::before, where its 3 began, and not about the point at which
    // the reading stopped.
    std::optional<subject> about; // none where advice must wait
    // The whole message, compared exactly. Rows that wait leave it empty, and it is not compared
    // there. A word past the limit shows how exact it is: word_at stops at 25 characters, one more
    // than longest_word, and as_named then cuts before the 25th, so
    // "Rightwardsandonwardsandupwards" is named as "Rightwardsandonwardsandu..." with 24 letters.
    // The cut counts characters, not bytes, so two-byte letters are never split.
    std::string words;
};

// Both tests walk this one table, so each row added is also a claim about the end of the input:
// where the row gives an answer, the same bytes with nothing after them must give that same
// answer, and where it waits, the end must bring some answer. A row that meets only the first test
// fails the second.
const std::vector<advice_row>& rows() {
    // Being static, the table is built once, at the first call, and outlives the reference
    // returned; a plain local would leave that reference dangling. The rows pass through an
    // initializer list, whose elements are const, so the vector copies them, strings and spots
    // included. An exception while a row is built reaches the test that called first, and the next
    // call tries to build the table again.
    static const std::vector<advice_row> all{
        // a character: whole, broken off, or not yet; named by Unicode
        {"a character, whole", at(wanted::position), "\xc3\xa9", false, subject::fault,
         "'\xc3\xa9' (U+00E9 LATIN SMALL LETTER E WITH ACUTE) where a position should begin"},
        {"a character of no block that advice knows", at(wanted::position), "\xf0\x9f\x90\x9c", false, subject::fault,
         "'\xf0\x9f\x90\x9c' (U+1F41C ANT) where a position should begin"},
        {"a character begun", at(wanted::position), "\xe2\x80", false, std::nullopt, ""},
        {"a character broken off", at(wanted::position), "\xe2\x80 ", false, subject::fault,
         "byte 0xe2 where a position should begin"},
        {"a character cut by the end", at(wanted::position), "\xe2\x80", true, subject::fault,
         "byte 0xe2 where a position should begin"},
        {"a look-alike digit", at(wanted::length), "\xef\xbc\x99", false, subject::fault,
         "'\xef\xbc\x99' (U+FF19 FULLWIDTH DIGIT NINE) where a length should begin: write 9"},
        {"a digit of another script", at(wanted::position), "\xd9\xa1", false, subject::fault,
         "'\xd9\xa1' (U+0661 ARABIC-INDIC DIGIT ONE) where a position should begin: write 1"},
        {"a Cyrillic letter like a digit", at(wanted::position), "\xd0\x97", false, subject::fault,
         "'\xd0\x97' (U+0417 CYRILLIC CAPITAL LETTER ZE) where a position should begin: write 3"},
        {"a Greek letter like a letter like a digit", at(wanted::length), "\xce\x9f", false, subject::fault,
         "'\xce\x9f' (U+039F GREEK CAPITAL LETTER OMICRON) where a length should begin: write 0"},
        {"the digit it is like, put to the rules of its field", at(wanted::count), "\xce\x9f", false, subject::fault,
         "'\xce\x9f' (U+039F GREEK CAPITAL LETTER OMICRON) where the ant count should begin: 0 is below 1"},
        {"a minus sign before digits: a number the rules refuse", at(wanted::position),
         "\xe2\x88\x92"
         "3",
         false, subject::fault,
         "'\xe2\x88\x92' (U+2212 MINUS SIGN) where a position should begin: a position is 0 or more"},
        {"in a count", at(wanted::count),
         "\xe2\x88\x92"
         "3",
         false, subject::fault,
         "'\xe2\x88\x92' (U+2212 MINUS SIGN) where the ant count should begin: an ant count is 1 or more"},
        {"a dash, the digits still to come", at(wanted::position), "\xe2\x88\x92", false, std::nullopt, ""},
        {"a dash between items", at(wanted::position), "\xe2\x80\x95 ", false, subject::fault,
         "'\xe2\x80\x95' (U+2015 HORIZONTAL BAR) where a position should begin: delete it"},
        {"a full-width plus sign", at(wanted::position),
         "\xef\xbc\x8b"
         "3",
         false, subject::fault, "'\xef\xbc\x8b' (U+FF0B FULLWIDTH PLUS SIGN) where a position should begin: write +"},
        {"a full-width letter as a heading", at(wanted::heading, "3", "position"), "\xef\xbc\xb2\n", false,
         subject::fault,
         "heading '\xef\xbc\xb2' (U+FF32 FULLWIDTH LATIN CAPITAL LETTER R) is neither L nor R: write R"},
        {"an arrow as a heading", at(wanted::heading, "3", "position"), "\xe2\x86\x90", false, subject::fault,
         "heading '\xe2\x86\x90' (U+2190 LEFTWARDS ARROW) is neither L nor R: write L"},
        {"a digit as a heading is not one", at(wanted::heading, "3", "position"), "\xef\xbc\x93", false, subject::fault,
         "heading '\xef\xbc\x93' (U+FF13 FULLWIDTH DIGIT THREE) is neither L nor R"},
        {"an invisible space by its name", at(wanted::count), "\xc2\xa0", false, subject::fault,
         "U+00A0 (NO-BREAK SPACE) where the ant count should begin: write a plain space"},
        {"a thin space", at(wanted::heading, "3", "position"), "\xe2\x80\x89", false, subject::fault,
         "heading U+2009 (THIN SPACE) is neither L nor R: write a plain space"},
        {"a mark that shows nothing", at(wanted::heading, "3", "position"), "\xe2\x80\x8b", false, subject::fault,
         "heading U+200B (ZERO WIDTH SPACE) is neither L nor R: delete it"},
        {"a soft hyphen", at(wanted::position), "\xc2\xad", false, subject::fault,
         "U+00AD (SOFT HYPHEN) where a position should begin: delete it"},
        {"a byte-order mark inside", at(wanted::length), "\xef\xbb\xbf", false, subject::fault,
         "U+FEFF (BYTE ORDER MARK) where a length should begin: delete it"},
        {"a curly quote", at(wanted::heading, "3", "position"), "\xe2\x80\x9c", false, subject::fault,
         "heading '\xe2\x80\x9c' (U+201C LEFT DOUBLE QUOTATION MARK) is neither L nor R: delete it"},
        {"a byte of Windows-1252", at(wanted::heading, "3", "position"), "\x93R", false, subject::fault,
         "heading byte 0x93 (\xe2\x80\x9c in Windows-1252) is neither L nor R: the input looks like Windows-1252; save "
         "it as UTF-8"},
        {"a letter of Windows-1252", at(wanted::position), "\xe0 ", false, subject::fault,
         "byte 0xe0 (\xc3\xa0 in Windows-1252) where a position should begin: the input looks like Windows-1252; save "
         "it as UTF-8"},
        {"bytes in a row are not", at(wanted::position), "\xe0\xe0", false, subject::fault,
         "byte 0xe0 where a position should begin"},
        {"a byte that Windows-1252 leaves out", at(wanted::position), "\x81 ", false, subject::fault,
         "byte 0x81 where a position should begin"},
        // digits grouped by a space
        {"thousands grouped by a narrow no-break space", length_10_touching,
         "\xe2\x80\xaf"
         "000 ",
         false, subject::before,
         "the length 10\xe2\x80\xaf"
         "000 groups its digits with U+202F (NARROW NO-BREAK SPACE): write 10000"},
        {"by a thin space, twice", length_10_touching,
         "\xe2\x80\x89"
         "000\xe2\x80\x89"
         "000\n",
         false, subject::before,
         "the length 10\xe2\x80\x89"
         "000\xe2\x80\x89"
         "000 groups its digits with U+2009 (THIN SPACE): write "
         "10000000"},
        {"a space before other than three digits", length_10_touching,
         "\xc2\xa0"
         "5 ",
         false, subject::fault, "U+00A0 (NO-BREAK SPACE) where the ant count should begin: write a plain space"},
        {"grouped digits, more to come", length_10_touching,
         "\xe2\x80\xaf"
         "00",
         false, std::nullopt, ""},
        // a heading written as a word
        {"a word begun", at(wanted::heading, "5", "position"), "Ri", false, std::nullopt, ""},
        {"a word ended by white space", at(wanted::heading, "5", "position"), "Right\n", false, subject::fault,
         "heading 'Right' is a word: write R"},
        {"a word ended by the input", at(wanted::heading, "5", "position"), "left.", true, subject::fault,
         "heading 'left.' is a word: write L"},
        {"any other word", at(wanted::heading, "5", "position"), "East\n", false, subject::fault,
         "heading 'East' is a word: write R or L"},
        {"a word that may stand before a heading", at(wanted::heading, "5", "position"), "East ", false, std::nullopt,
         ""},
        {"headings run together are no word", at(wanted::heading, "5", "position"), "lR\n", false, subject::fault,
         "heading 'l' is neither L nor R"},
        {"a word past 24 letters, without its end", at(wanted::heading, "5", "position"),
         "Rightwardsandonwardsandupwards", false, subject::fault,
         "heading 'Rightwardsandonwardsandu...' is a word: write R or L"},
        {"a word run on from the heading before", after_heading(wanted::position, 'R'), "ight ", false, subject::before,
         "heading 'Right' is a word: write R"},
        {"a heading before that runs on in no word", after_heading(wanted::position, 'R'), "L x", false, subject::fault,
         "'L' where a position should begin"},
        // a unit or a word after a number
        {"a unit between a position and its heading", at(wanted::heading, "1", "position"), "cm R\n", false,
         subject::fault, "heading 'cm' is a unit before the heading R: delete it"},
        {"a word between them", at(wanted::heading, "1", "position"), "East L ", false, subject::fault,
         "heading 'East' is a word before the heading L: delete it"},
        {"a heading on the next line is the next entry's", at(wanted::heading, "1", "position"), "cm\nR", false,
         subject::fault, "heading 'cm' is a word: write R or L"},
        {"a unit after a length", at(wanted::count, "10", "length"), "cm 2", false, subject::fault,
         "'cm' after the length 10 is a unit: delete it"},
        {"a word after the count", count_2_before_position, "ants\n1", false, subject::fault,
         "'ants' after the ant count 2 is a word: delete it"},
        // a separator after a number
        {"a decimal point", position_3_touching, ".5 ", false, subject::before,
         "the position 3.5 is not a whole number"},
        {"a decimal point and zeros alone", position_3_touching, ".00 ", false, subject::before,
         "the position 3.00 is written with a decimal point: write 3"},
        {"a decimal comma: a heading follows", position_3_touching, ",5 L", false, subject::before,
         "the position 3,5 is not a whole number"},
        {"a decimal comma: a heading right after it", position_3_touching, ",5L", false, subject::before,
         "the position 3,5 is not a whole number"},
        {"a decimal comma and zeros alone", position_3_touching, ",00 R", false, subject::before,
         "the position 3,00 is written with a decimal comma: write 3"},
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
        {"a decimal comma in a length, or two numbers", length_10_touching, ",5 ", false, subject::before,
         "the length 10,5 is written with a comma: as a decimal comma, it is not a whole number; between two "
         "numbers, write white space for it: 10 5"},
        {"a point before three digits: a decimal, or thousands", length_10_touching, ".000 ", false, subject::before,
         "the length 10.000 is written with a point: as a decimal point, write 10; as a thousands separator, write "
         "10000"},
        {"a comma before three digits: thousands, or a decimal", length_10_touching, ",500 ", false, subject::before,
         "the length 10,500 is written with a comma: as a thousands separator, write 10500; as a decimal comma, it "
         "is not a whole number"},
        {"thousands", length_10_touching, ",000,000 ", false, subject::before,
         "the length 10,000,000 is written with a separator: write 10000000"},
        {"thousands by points", length_10_touching, ".000.000 ", false, subject::before,
         "the length 10.000.000 is written with a separator: write 10000000"},
        {"thousands, then a comma alone", length_10_touching, ",000,x", false, subject::before,
         "the length 10,000 is written with a comma: as a thousands separator, write 10000; as a decimal comma, "
         "write 10"},
        {"a group that is not three digits", length_10_touching, ",000,00 ", false, subject::before,
         "the length 10,000,00 is written with a comma: numbers are separated by white space, not commas"},
        {"thousands that do not fit", length_10_touching, ",000,000,000 ", false, subject::before,
         "the length 10,000,000,000 is written with a separator: 10000000000 does not fit in 32 bits"},
        {"thousands that the rules refuse", at(wanted::count, "-2", "length", true), ",147,483,648 ", false,
         subject::before, "the length -2,147,483,648 is written with a separator: -2147483648 is below 0"},
        {"a whole position off the stick", position_3_touching, ".000.000 R", false, subject::before,
         "the position 3.000.000 is written with a separator: 3000000 is off the stick (0 to 10)"},
        {"decimals cut at 32 bits", length_10_touching, ".99999999999", false, subject::before,
         "the length 10.9999999999... is not a whole number"},
        {"decimals named whole where the reading ends, past 64 bits too", whole_digits(length_10_touching),
         ".99999999999999999999999 ", false, subject::before,
         "the length 10.99999999999999999999999 is not a whole number"},
        {"a separator apart from the number", at(wanted::count, "10", "length"), ".5 ", false, subject::fault,
         "'.' where the ant count should begin"},
        {"a semicolon between numbers", length_10_touching, ";2", false, subject::fault,
         "';' after the length 10: numbers are separated by white space, not semicolons"},
        {"a semicolon before a comment", length_10_touching, "; two", false, subject::fault,
         "';' where the ant count should begin: the input has no comments"},
        {"a semicolon, a blank, then a number: a list", length_10_touching, "; 2", false, subject::fault,
         "';' after the length 10: numbers are separated by white space, not semicolons"},
        {"a semicolon and a signed number", length_10_touching, ";-2", false, subject::fault,
         "';' after the length 10: numbers are separated by white space, not semicolons"},
        {"a semicolon and a sign alone", length_10_touching, ";-x", false, subject::fault,
         "';' where the ant count should begin: the input has no comments"},
        {"a semicolon, a blank, what follows still to come", length_10_touching, "; ", false, std::nullopt, ""},
        {"a semicolon at the end of its line", length_10_touching, ";\n2", false, subject::fault,
         "';' where the ant count should begin: the input has no comments"},
        {"a semicolon and a blank where a heading should be", position_3_touching, "; 5 L", false, subject::fault,
         "heading ';' is neither L nor R"},
        {"a comma, a blank, then a number: a list", length_10_touching, ", 2 ", false, subject::fault,
         "',' after the length 10: numbers are separated by white space, not commas"},
        {"a comma, a blank and three digits: thousands, or a list", length_10_touching, ", 000 ", false, subject::fault,
         "',' where the ant count should begin"},
        {"a comma, a blank and digits still coming", length_10_touching, ", 00", false, std::nullopt, ""},
        {"a comma, a blank and a signed three digits", length_10_touching, ", -100", false, subject::fault,
         "',' after the length 10: numbers are separated by white space, not commas"},
        {"a comma, a blank and no number", length_10_touching, ", x", false, subject::fault,
         "',' where the ant count should begin"},
        {"a comma and a blank after a number the rules refuse", refusing(length_10_touching, "length -1 is below 0"),
         ", 2", false, subject::before, "length -1 is below 0"},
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
        {"a count of instances on a line of its own", lines(at(wanted::heading, "2", "position"), 1, 2, 2, 3), "1 R\n",
         false, subject::header,
         "the input begins with 10 alone on its line, as files with a count of instances do: ants reads no such "
         "count; delete that line"},
        {"not where the entry after it is off that stick", lines(at(wanted::heading, "2", "position"), 1, 2, 2, 3),
         "5 R\n", false, subject::after_number, "the ant at position 2 has no heading (L or R)"},
        // a heading where a position should be
        {"heading first, the entries on lines below", lines(at(wanted::position, "2", "ant count"), 1, 1, 0, 2),
         "R 3\n", false, subject::fault, "the entry R 3 is written heading first: write 3 R"},
        {"heading first after the first entry", with(at(wanted::position, "2", "ant count"), 1, 2), "L 9\n", false,
         subject::fault, "the entry L 9 is written heading first: write 9 L"},
        {"a count on a line of its own: no count", lines(at(wanted::position, "1", "ant count"), 1, 2, 0, 2), "R 5\n",
         false, subject::header, "the header has a length but no ant count: 1 R reads as an ant's entry"},
        {"a heading and no number after it: no count", at(wanted::position, "3", "ant count"), "L\n", true,
         subject::header, "the header has a length but no ant count: 3 L reads as an ant's entry"},
        {"all on one line, a heading to come", at(wanted::position, "2", "ant count"), "R 3 ", false, std::nullopt, ""},
        {"all on one line, the next heading to come", at(wanted::position, "2", "ant count"), "R 3 L", false,
         std::nullopt, ""},
        {"all on one line: both", at(wanted::position, "2", "ant count"), "R 3 L 5", false, subject::fault,
         "'R' where a position should begin: the header may have no ant count (2 R reads as an ant's entry), or the "
         "entries be written heading first (R 3: write 3 R)"},
        {"a heading typed twice, all on one line: no count", at(wanted::position, "2", "ant count"), "R 3 L\n", false,
         subject::header, "the header has a length but no ant count: 2 R reads as an ant's entry"},
        {"a heading typed twice after a count that stands", lines(at(wanted::position, "2", "ant count"), 1, 1, 0, 2),
         "R 3l\n", false, subject::fault, "'R' where a position should begin"},
        {"a heading right after a heading", after_heading(wanted::position, 'R'), "L 5\n", false, subject::fault,
         "'L' where a position should begin"},
        {"a heading of its own touching, a number after it", with(at(wanted::position, "2", "ant count"), 1, 2),
         "L 3L 1 R\n", false, subject::fault, "'L' where a position should begin"},
        {"a heading typed twice after the first entry", with(at(wanted::position, "2", "ant count"), 1, 2), "r 9 L\n",
         false, subject::fault, "'r' where a position should begin"},
        {"letters for digits", at(wanted::position, "2", "ant count"), "l R\n", false, subject::fault,
         "'l' where a position should begin: letters for digits; write 1"},
        {"letters and digits", at(wanted::position, "2", "ant count"), "1O L\n", false, subject::fault,
         "'1O' where a position should begin: letters for digits; write 10"},
        // what a hint would write is put to the rules first: on a stick of
        // 10, neither 11 nor 12 nor 20 is a position
        {"letters for digits off the stick", at(wanted::position, "2", "ant count"), "l1 R\n", false, subject::fault,
         "'l1' where a position should begin: letters for digits; 11 is off the stick (0 to 10)"},
        {"heading first, off the stick", with(at(wanted::position, "2", "ant count"), 1, 2), "R 12\n", false,
         subject::fault, "the entry R 12 is written heading first: position 12 is off the stick (0 to 10)"},
        {"heading first or no count, off the stick", at(wanted::position, "2", "ant count"), "R 12 L 5", false,
         subject::fault,
         "'R' where a position should begin: the header may have no ant count (2 R reads as an ant's entry), or the "
         "entries be written heading first (R 12: position 12 is off the stick (0 to 10))"},
        {"headings, then positions off the stick", at(wanted::position, "2", "ant count"), "R L\n12 5\n", false,
         subject::fault,
         "'R' where a position should begin: the headings are on one line and the positions on the next; the entries "
         "go one to a line, position first; position 12 is off the stick (0 to 10)"},
        {"a circled number off the stick", at(wanted::position), "\xe2\x91\xb3 ", false, subject::fault,
         "'\xe2\x91\xb3' (U+2473 CIRCLED NUMBER TWENTY) where a position should begin: 20 is off the stick (0 to 10)"},
        {"a circled number as a length", at(wanted::length), "\xe2\x91\xb3 ", false, subject::fault,
         "'\xe2\x91\xb3' (U+2473 CIRCLED NUMBER TWENTY) where a length should begin: write 20"},
        // typos where a number should begin
        {"a comment", at(wanted::length), "#", false, subject::fault,
         "'#' where a length should begin: the input has no comments"},
        {"a comment of two slashes", at(wanted::length), "//", false, subject::fault,
         "'/' where a length should begin: the input has no comments"},
        {"one slash", at(wanted::length), "/5", false, subject::fault, "'/' where a length should begin"},
        {"a heading where a header should begin", with(at(wanted::length), 2, 0), "L", false, subject::fault,
         "heading 'L' where a length should begin: instance 1 may have more entries than its count of 3 says"},
        // a header row, and a letter where the first header should begin
        {"a header row", at(wanted::length), "length count\n10", false, subject::fault,
         "'length count' where a length should begin: ants reads no header row; the first line of an instance is "
         "its length and its ant count"},
        {"a header row, the next line to come", at(wanted::length), "length count\n", false, std::nullopt, ""},
        {"a header row by commas", at(wanted::length), "Length,Count\n-1", false, subject::fault,
         "'Length,Count' where a length should begin: ants reads no header row; the first line of an instance is "
         "its length and its ant count"},
        {"a line of words with no number after it", at(wanted::length), "ants on a stick\n", true, subject::fault,
         "'a' where a length should begin: the first line of an instance is its length and its ant count"},
        {"letters one each", at(wanted::length), "L N\n10 3", false, subject::fault,
         "'L' where a length should begin: the first line of an instance is its length and its ant count"},
        {"a letter, the line to come", at(wanted::length), "l", false, std::nullopt, ""},
        {"a letter", at(wanted::length), "l\n", false, subject::fault,
         "'l' where a length should begin: the first line of an instance is its length and its ant count"},
        {"a header row over the entries", lines(at(wanted::position, "2", "ant count"), 1, 1, 0, 2), "x dir\n1 R",
         false, subject::fault,
         "'x dir' where a position should begin: ants reads no header row; each line after an instance's first is an "
         "ant's position and heading"},
        {"no header row on the count's line", at(wanted::position, "2", "ant count"), "x dir\n1 R", false,
         subject::fault, "'x' where a position should begin"},
        {"digits make no name: the reading takes them as a number",
         lines(at(wanted::position, "2", "ant count"), 1, 1, 0, 2), "q R77777777777\n5 L", false, subject::fault,
         "'q' where a position should begin"},
        {"a slip beside the 1 is no header row", lines(at(wanted::position, "2", "ant count"), 1, 1, 0, 2), "q R\n5 L",
         false, subject::fault, "'q' where a position should begin"},
        {"a byte that shows nothing", at(wanted::count), std::string(1, '\0'), false, subject::fault,
         "byte 0x00 (NULL) where the ant count should begin"},
        // a heading that runs on in a letter of any script, named whole
        {"a letter of another script run on from the heading before", after_heading(wanted::length, 'R'), "\xc3\xa9\n",
         false, subject::before, "heading 'R\xc3\xa9' is a word: write R or L"},
        {"the letter still cut short", after_heading(wanted::length, 'R'), "\xc3", false, std::nullopt, ""},
        {"letters of other scripts on in the word", at(wanted::heading, "6", "position"), "Sa\xc4\x9f\n", false,
         subject::fault, "heading 'Sa\xc4\x9f' is a word: write R or L"},
        {"a mark on a letter of the word", after_heading(wanted::length, 'R'), "e\xcc\x81 ", false, subject::before,
         "heading 'Re\xcc\x81' is a word: write R or L"},
        {"a heading that is a letter of another script, run on", at(wanted::heading, "5", "position"),
         "\xc3\x96l\xc3\xa7\xc3\xbc\n", false, subject::fault,
         "heading '\xc3\x96l\xc3\xa7\xc3\xbc' is a word: write R or L"},
        {"a letter of another script alone", at(wanted::heading, "5", "position"), "\xc3\x96\n", false, subject::fault,
         "heading '\xc3\x96' (U+00D6 LATIN CAPITAL LETTER O WITH DIAERESIS) is neither L nor R"},
        {"a word past 24 letters, cut between characters", after_heading(wanted::length, 'R'),
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3"
         "\xa9"
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
         false, subject::before,
         "heading "
         "'R\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9"
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9...' is a word: write R or "
         "L"},
        {"a mark right after the heading is no letter", after_heading(wanted::length, 'R'), "\xcc\x81\n", false,
         subject::fault, "U+0301 (COMBINING ACUTE ACCENT) after the heading R combines with it: delete it"},
        {"a word goes on in the marks of its script, spacing ones too", at(wanted::heading, "5", "position"),
         "\xe0\xa4\xa6\xe0\xa4\xbe\xe0\xa4\xaf\xe0\xa4\xbe\xe0\xa4\x81\n", false, subject::fault,
         "heading '\xe0\xa4\xa6\xe0\xa4\xbe\xe0\xa4\xaf\xe0\xa4\xbe\xe0\xa4\x81' is a word: write R or L"},
        {"a mark of a script right after the heading goes on with it", after_heading(wanted::length, 'R'),
         "\xe0\xa4\xbe\n", false, subject::before, "heading 'R\xe0\xa4\xbe' is a word: write R or L"},
        {"a mark of a script after a number combines with it", position_3_touching, "\xe0\xa4\xbe R", false,
         subject::fault, "U+093E (DEVANAGARI VOWEL SIGN AA) after the position 3 combines with it: delete it"},
        // characters that show nothing, never shown
        {"marks after a digit: a keycap", position_3_touching, "\xef\xb8\x8f\xe2\x83\xa3 R", false, subject::fault,
         "U+FE0F U+20E3 (VARIATION SELECTOR-16, COMBINING ENCLOSING KEYCAP) after the position 3 combine with it: "
         "delete them"},
        {"a mark after a length", length_10_touching, "\xcc\x84 3", false, subject::fault,
         "U+0304 (COMBINING MACRON) after the length 10 combines with it: delete it"},
        {"marks, more to come", position_3_touching, "\xef\xb8\x8f", false, std::nullopt, ""},
        {"a variation selector apart", at(wanted::heading, "3", "position"), "\xef\xb8\x8f\n", false, subject::fault,
         "heading U+FE0F (VARIATION SELECTOR-16) is neither L nor R: delete it"},
        {"a symbol font's arrow, private use", at(wanted::heading, "3", "position"), "\xef\x83\xa0\n", false,
         subject::fault, "heading U+F0E0 (a private-use character) is neither L nor R"},
        {"a code point that no character is assigned to", at(wanted::position), "\xcd\xb8 ", false, subject::fault,
         "U+0378 (unassigned) where a position should begin"},
        {"a separator of lines", at(wanted::heading, "3", "position"), "\xe2\x80\xa8", false, subject::fault,
         "heading U+2028 (LINE SEPARATOR) is neither L nor R: write a plain space"},
        {"a no-break space of Windows-1252", at(wanted::heading, "3", "position"), "\xa0R", false, subject::fault,
         "heading byte 0xa0 (U+00A0 NO-BREAK SPACE in Windows-1252) is neither L nor R: the input looks like "
         "Windows-1252; save it as UTF-8"},
        {"a line end of old systems", at(wanted::position, "1", "ant count", true),
         "\xc2\x85"
         "3",
         false, subject::fault,
         "U+0085 (NEXT LINE) where a position should begin: a line end of some old systems; write a line feed"},
        // characters named from the Unicode Character Database, with what
        // they stand for
        {"a mathematical italic R", at(wanted::heading, "3", "position"), "\xf0\x9d\x91\x85\n", false, subject::fault,
         "heading '\xf0\x9d\x91\x85' (U+1D445 MATHEMATICAL ITALIC CAPITAL R) is neither L nor R: write R"},
        {"a circled R", at(wanted::heading, "3", "position"), "\xe2\x93\x87", false, subject::fault,
         "heading '\xe2\x93\x87' (U+24C7 CIRCLED LATIN CAPITAL LETTER R) is neither L nor R: write R"},
        {"a Roman numeral as a heading", at(wanted::heading, "3", "position"), "\xe2\x85\xac", false, subject::fault,
         "heading '\xe2\x85\xac' (U+216C ROMAN NUMERAL FIFTY) is neither L nor R: write L"},
        {"a Roman numeral stands for its letters, not its number", at(wanted::length), "\xe2\x85\xac ", false,
         subject::fault, "'\xe2\x85\xac' (U+216C ROMAN NUMERAL FIFTY) where a length should begin"},
        {"a circled number", at(wanted::position), "\xe2\x91\xa9 ", false, subject::fault,
         "'\xe2\x91\xa9' (U+2469 CIRCLED NUMBER TEN) where a position should begin: write 10"},
        {"a dingbat's digit", at(wanted::position), "\xe2\x9d\xb6 ", false, subject::fault,
         "'\xe2\x9d\xb6' (U+2776 DINGBAT NEGATIVE CIRCLED DIGIT ONE) where a position should begin: write 1"},
        {"a fraction stands for no number", at(wanted::position), "\xe2\x85\x93 ", false, subject::fault,
         "'\xe2\x85\x93' (U+2153 VULGAR FRACTION ONE THIRD) where a position should begin"},
        {"a dingbat arrow", at(wanted::heading, "3", "position"), "\xe2\x9e\xa1", false, subject::fault,
         "heading '\xe2\x9e\xa1' (U+27A1 BLACK RIGHTWARDS ARROW) is neither L nor R: write R"},
        {"an arrow of the symbols and arrows", at(wanted::heading, "3", "position"), "\xe2\xac\x85", false,
         subject::fault, "heading '\xe2\xac\x85' (U+2B05 LEFTWARDS BLACK ARROW) is neither L nor R: write L"},
        {"a pointer", at(wanted::heading, "3", "position"), "\xe2\x96\xb6", false, subject::fault,
         "heading '\xe2\x96\xb6' (U+25B6 BLACK RIGHT-POINTING TRIANGLE) is neither L nor R: write R"},
        {"the ideograph for right", at(wanted::heading, "3", "position"), "\xe5\x8f\xb3\n", false, subject::fault,
         "heading '\xe5\x8f\xb3' (U+53F3 CJK UNIFIED IDEOGRAPH-53F3) is neither L nor R: write R"},
        {"the ideograph for left", at(wanted::heading, "3", "position"), "\xe5\xb7\xa6\n", false, subject::fault,
         "heading '\xe5\xb7\xa6' (U+5DE6 CJK UNIFIED IDEOGRAPH-5DE6) is neither L nor R: write L"},
        {"another ideograph, by its name alone", at(wanted::heading, "3", "position"), "\xe4\xb8\xad\n", false,
         subject::fault, "heading '\xe4\xb8\xad' (U+4E2D CJK UNIFIED IDEOGRAPH-4E2D) is neither L nor R"},
        {"an ideograph of an extension", at(wanted::position), "\xf0\xa0\x80\x80 ", false, subject::fault,
         "'\xf0\xa0\x80\x80' (U+20000 CJK UNIFIED IDEOGRAPH-20000) where a position should begin"},
        // scientific notation
        {"scientific notation, as numpy writes it", at(wanted::count, "1", "length", true), ".000000000000000000e+01 ",
         false, subject::before, "the length 1.000000000000000000e+01 is written in scientific notation: write 10"},
        {"as a spreadsheet writes it", at(wanted::count, "1", "length", true), "E+01 ", false, subject::before,
         "the length 1E+01 is written in scientific notation: write 10"},
        {"a position in scientific notation off the stick", position_3_touching, "e1 R", false, subject::before,
         "the position 3e1 is written in scientific notation: 30 is off the stick (0 to 10)"},
        {"not whole", at(wanted::count, "1", "length", true), ".5e-1 ", false, subject::before,
         "the length 1.5e-1 is written in scientific notation: it is not a whole number"},
        {"whole after all", at(wanted::count, "1", "length", true), ".25e2 ", false, subject::before,
         "the length 1.25e2 is written in scientific notation: write 125"},
        {"its leading zeros", at(wanted::count, "0", "length", true), ".05e2 ", false, subject::before,
         "the length 0.05e2 is written in scientific notation: write 5"},
        {"a negative one", at(wanted::count, "-1", "length", true), "e1 ", false, subject::before,
         "the length -1e1 is written in scientific notation: -10 is below 0"},
        {"past 32 bits", at(wanted::count, "1", "length", true), "e99 ", false, subject::before,
         "the length 1e99 is written in scientific notation: its value does not fit in 32 bits"},
        {"an exponent past 32 bits", at(wanted::count, "1", "length", true), "e99999999999 ", false, subject::before,
         "the length 1e9999999999... is written in scientific notation: its value does not fit in 32 bits"},
        {"the exponent to come", at(wanted::count, "1", "length", true), "E+", false, std::nullopt, ""},
        {"its digits to come", at(wanted::count, "1", "length", true), "e1", false, std::nullopt, ""},
        {"an e and no exponent", at(wanted::count, "1", "length", true), "e 2", false, subject::fault,
         "'e' after the length 1 is a word: delete it"},
        // a letter O for a zero, an x between a length and a count
        {"a letter O for a zero", at(wanted::count, "1", "length", true), "O 1", false, subject::before,
         "the length 1O is written with a letter O for a zero: write 10"},
        {"letters O among digits", at(wanted::count, "1", "length", true), "O5o\n", false, subject::before,
         "the length 1O5o is written with a letter O for a zero: write 1050"},
        {"a position with an O off the stick", position_3_touching, "O L", false, subject::before,
         "the position 3O is written with a letter O for a zero: 30 is off the stick (0 to 10)"},
        {"a word that begins with O is none", at(wanted::count, "1", "length", true), "Oct 2", false, subject::fault,
         "'Oct' after the length 1 is a word: delete it"},
        {"an O, more to come", at(wanted::count, "1", "length", true), "O", false, std::nullopt, ""},
        {"a length by a count", length_10_touching, "x3\n", false, subject::before,
         "the header 10x3 has 'x' between its length and its ant count: write 10 3"},
        {"by a multiplication sign", length_10_touching,
         "\xc3\x97"
         "3\n",
         false, subject::before,
         "the header 10\xc3\x97"
         "3 has '\xc3\x97' between its length and its ant count: write 10 3"},
        {"a count the rules refuse", length_10_touching, "x0 ", false, subject::before,
         "the header 10x0 has 'x' between its length and its ant count: ant count 0 is below 1"},
        {"an x apart from the count", length_10_touching, "x 3", false, subject::fault,
         "'x' after the length 10 is a word: delete it"},
        // digits grouped as India groups them
        {"lakhs", length_10_touching, ",00,000 ", false, subject::before,
         "the length 10,00,000 is written with a separator: write 1000000"},
        {"a crore", at(wanted::count, "1", "length", true), ",00,00,000 ", false, subject::before,
         "the length 1,00,00,000 is written with a separator: write 10000000"},
        {"a group of three, then more", length_10_touching, ",00,000,000 ", false, subject::before,
         "the length 10,00 is written with a comma: as a decimal comma, write 10; between two numbers, write white "
         "space for it: 10 00"},
        {"groups still to come", length_10_touching, ",00,", false, std::nullopt, ""},
        {"three digits before are not grouped so", at(wanted::count, "100", "length", true), ",00,000 ", false,
         subject::before,
         "the length 100,00 is written with a comma: as a decimal comma, write 100; between two numbers, write white "
         "space for it: 100 00"},
        // numbers written in words
        {"a number in words", at(wanted::length), "Ten 3", false, subject::fault,
         "'Ten' where a length should begin: a number written in words; write 10"},
        {"a ten and a unit", at(wanted::position), "twenty-one R", false, subject::fault,
         "'twenty-one' where a position should begin: a number written in words; 21 is off the stick (0 to 10)"},
        {"one the rules refuse", at(wanted::count), "zero\n", false, subject::fault,
         "'zero' where the ant count should begin: a number written in words; 0 is below 1"},
        {"a number in words after a length", at(wanted::count, "10", "length"), "two\n1 R", false, subject::fault,
         "'two' where the ant count should begin: a number written in words; write 2"},
        {"a word that begins like one", at(wanted::count, "10", "length"), "tent 2", false, subject::fault,
         "'tent' after the length 10 is a word: delete it"},
        {"the word to come", at(wanted::length), "Ten", false, std::nullopt, ""},
        // the layout of an instance
        {"the headings on one line, the positions on the next",
         lines(at(wanted::position, "3", "ant count"), 1, 1, 0, 2), "R L L\n1 5 9\n", false, subject::fault,
         "'R' where a position should begin: the headings are on one line and the positions on the next; the entries "
         "go one to a line, position first (1 R)"},
        {"the positions still to come", lines(at(wanted::position, "3", "ant count"), 1, 1, 0, 2), "R L L\n1", false,
         std::nullopt, ""},
        {"one heading alone on its line", lines(at(wanted::position, "1", "ant count"), 1, 1, 0, 2), "R\n5\n", false,
         subject::fault, "the entry R 5 is written heading first: write 5 R"},
        {"the positions on one line, the headings on the next", at(wanted::heading, "1", "position"), "5 9\nR L L\n",
         false, subject::before,
         "the positions are on one line and the headings on the next; the entries go one to a line, position first "
         "(1 R)"},
        {"a position past 32 bits is no such line", at(wanted::heading, "1", "position"), "5 99999999999\nR L L\n",
         false, subject::after_number, "the ant at position 1 has no heading (L or R)"},
        // semicolons between entries
        {"a semicolon right after a heading", after_heading(wanted::position, 'R'), "; 5 L", false, subject::fault,
         "';' after the heading R: entries are separated by white space, not semicolons"},
        {"a semicolon between entries", with(at(wanted::position, "1", "position"), 1, 2), "; 5 L", false,
         subject::fault, "';' where a position should begin: entries are separated by white space, not semicolons"},
        {"a semicolon at the end of a line of entries", after_heading(wanted::length, 'L'), ";\n10 1", false,
         subject::fault, "';' after the heading L: entries are separated by white space, not semicolons"},
        {"a semicolon after a header of no ants", with(at(wanted::length, "0", "ant count"), 2, 0), "; 5", false,
         subject::fault, "';' where a length should begin: the input has no comments"},
    };
    return all;
}

// Puts each row's question as it is written and checks three things in order: whether there is an
// answer, whom it is about, and its words. The two later checks do not stop the test, so a wrong
// text in one row leaves the other rows to be tried.
TEST(Advice, Table) {
    for (const advice_row& r : rows()) {
        // Every row fails at the same statements below, so without this a failure would not say
        // which row it came from. The trace lasts until the end of the loop's body, so each
        // failure carries the name of its own row only.
        SCOPED_TRACE(r.what);
        // advise gets the row's ended as it stands, so a row with false here asks what
        // first_warning asks when a byte has just come in: can the words be said already, or must
        // they wait?
        const std::optional<advice> got = advise(r.where, r.seen, r.ended);
        // Checks both ways round: advice that speaks too early and advice that waits too long. It
        // has to be an ASSERT, which leaves the test at once, because the lines below read r.about
        // and got without asking again, and reading an empty optional is undefined. The words got
        // are printed, as they show what an answer given too early was based on.
        ASSERT_EQ(got.has_value(), r.about.has_value()) << (got ? got->words : "none yet");
        // After the check above, no answer here means that the row expected none, so the row has
        // passed. Its subject is empty and must not be read.
        if (!got) continue;
        // r.about holds a value here, since its presence equals that of got. An EXPECT goes on to
        // the words after a failure, so one run shows whether the subject alone is wrong or the
        // sentence as well.
        EXPECT_EQ(got->about, *r.about);
        // The numbers worked out by advice are tested through its words: 1.25e2 has to come out as
        // "write 125", and 3e1 as 30, which is off the stick of 10. Changing a wording therefore
        // means changing every row that quotes it.
        EXPECT_EQ(got->words, r.words);
    }
}

// Once advice has spoken on some bytes, the end of the input after them does
// not change its words; and where it waits, the end makes it speak.
TEST(Advice, TheEndChangesNothingSaid) {
    // first_warning says its words once and does not take them back, so words that the end of the
    // input would alter would make the message depend on when the bytes came. The test covers each
    // row's own bytes with nothing after them; it does not try further bytes.
    for (const advice_row& r : rows()) {
        SCOPED_TRACE(r.what);
        // The row's ended is set aside and true is passed for each row. For the word "Ten" alone,
        // this is what carries number_words past its wait: with no letter to follow, the word is
        // complete and its value 10 is known.
        const std::optional<advice> at_end = advise(r.where, r.seen, true);
        // This holds for waiting rows too, and callers count on it. read_on leaves its loop only
        // with an answer, so none at the end would keep it asking forever; first_warning would go
        // on waiting after its last call, and the warning would never be said. It is an ASSERT
        // because the lines below read at_end.
        ASSERT_TRUE(at_end.has_value());
        // Two kinds of row are done at this point. One with ended true asked this very question in
        // the table test, and a waiting one has no words to compare with. What a waiting row's
        // bytes should say at the end needs a row of its own, as ",5" after position 3 has: one
        // row waits, another gives the words at the end.
        if (r.ended || !r.about) continue;
        // The row's words stand in for the answer given while more bytes could come, which the
        // table test compares with them. If a row is wrong in both tests, its text is the likely
        // cause; if it fails only here, the advice depends on the end of the input.
        EXPECT_EQ(at_end->words, r.words);
        // Reading r.about is allowed only because the rows without one were skipped above. The
        // subject is compared as well as the words, since the same sentence could otherwise move
        // to another place in the input once it ends.
        EXPECT_EQ(at_end->about, *r.about);
    }
}

} // namespace
