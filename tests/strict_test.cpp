// --strict: the puzzle as posed gives the lines a run without it gives; the
// first instance that is not stops the run with what is wrong.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "answers.hpp"
#include "run.hpp"
#include "seed.hpp"

namespace {

setup strictly() {
    setup how;
    how.args = {"--strict"};
    return how;
}

// A message about standard input, at LINE:COLUMN.
std::string fault(const std::string& place, const std::string& what) {
    return "ants: standard input:" + place + ": " + what + "\n";
}

// One row a rule, and the lines of the instances before the fault.
std::vector<fault_row> first_faults() {
    return {
        {"-1 1 0 R", "", fault("1:1", "instance 1: length -1 is below 0")},
        {"10 0 10 1 3 R", "", fault("1:4", "instance 1: ant count 0 is below 1")},
        {"10 1 3 R 10 -2 3 R", line(7, 3), fault("1:13", "instance 2: ant count -2 is below 1")},
        {"10 2 3 R 11 L", "", fault("1:10", "instance 1, ant 2: position 11 is off the stick (0 to 10)")},
        {"10 1 -1 R", "", fault("1:6", "instance 1, ant 1: position -1 is off the stick (0 to 10)")},
        {"10 3 1 R 5 L 1 L", "", fault("1:1", "instance 1: more than one ant at position 1")},
        // the header's place is its first digit, past the white space before it
        {"10 1 3 R\n \t 10 2 4 L 4 R", line(7, 3), fault("2:10", "instance 2: more than one ant at position 4")},
        {"10 1 3 R\n10 1 3 R\n10 2 4 R 3 l", line(7, 3) + line(7, 3),
         fault("3:12", "instance 3, ant 2: heading 'l' is neither L nor R")},
        {"10 1 3 \x01", "", fault("1:8", "instance 1, ant 1: heading byte 0x01 (START OF HEADING) is neither L nor R")},
        // the typo that shifts the rest of a batch when nothing is examined
        {"10 2 1 R q 5 L\n10 1 3 R\n", "", fault("1:10", "instance 1, ant 2: 'q' where a position should begin")},
        {"x", "",
         fault("1:1", "instance 1: 'x' where a length should begin: the first line of an instance is its length and "
                      "its ant count")},
        {"10 1 3 R x", line(7, 3), fault("1:10", "instance 2: 'x' where a length should begin")},
        {"10 1 3 R 3 x", line(7, 3), fault("1:12", "instance 2: 'x' where the ant count should begin")},
        {"10 1 - 3 R", "", fault("1:6", "instance 1, ant 1: a sign with no digit after it where a position should be")},
        {"-", "", fault("1:1", "instance 1: a sign with no digit after it where a length should be")},
        // the input ends inside an instance
        {"10", "", fault("1:3", "instance 1: the input ended after the length")},
        {"10 2\n", "", fault("2:1", "instance 1: the input ended after 0 of 2 ants")},
        {"10 1 3 R 10 3 4 L 5 R ", line(7, 3), fault("1:23", "instance 2: the input ended after 2 of 3 ants")},
        {"10 1 3", "", fault("1:7", "instance 1, ant 1: the input ended after its position")},
        // a number that does not fit is refused as it is without --strict
        {"10 1 99999999999 R", "",
         fault("1:6", "instance 1, ant 1: the position does not fit in 32 bits (-2147483648 to 2147483647)")},
        // lines are counted by LF, and a tab moves on to the next of the
        // stops every eight columns
        {"10 1\r\n\t3 R\r\n10 1\n\t 11 L", line(7, 3),
         fault("4:10", "instance 2, ant 1: position 11 is off the stick (0 to 10)")},
        {"10 1 3 R\n10 1\n  \t\t4 r", line(7, 3), fault("3:19", "instance 2, ant 1: heading 'r' is neither L nor R")},
        // a byte-order mark first is no part of the input, nor of its columns
        {"\xEF\xBB\xBF"
         "10 1 3 r",
         "", fault("1:8", "instance 1, ant 1: heading 'r' is neither L nor R")},
    };
}

TEST(Strict, FirstFaultStopsTheRun) { expect_faults(ANTS, first_faults(), strictly()); }

std::string utf16(const std::string& bytes) {
    return "instance 1: the input is UTF-16 (it begins with bytes " + bytes +
           "), and ants reads ASCII or UTF-8: save it as UTF-8 (in Notepad: Save As, Encoding UTF-8) or write it with "
           "Set-Content -Encoding ascii (in PowerShell)";
}

std::string utf16_unmarked() {
    return "instance 1: the input is UTF-16 (its characters have NUL bytes between them), and ants reads ASCII or "
           "UTF-8: save it as UTF-8 (in Notepad: Save As, Encoding UTF-8) or write it with Set-Content -Encoding ascii "
           "(in PowerShell)";
}

// Where what stands makes one typo far likelier than any other, the message
// says that typo, and the place points at it.
std::vector<fault_row> likely_typos() {
    return {
        // a heading left out: the next position is read where it should be
        {"10 3  1 R  5  9 L\n", "", fault("1:13", "instance 1, ant 2: the ant at position 5 has no heading (L or R)")},
        {"10 2 1 R 5\n10 1 3 R\n", "",
         fault("1:11", "instance 1, ant 2: the ant at position 5 has no heading (L or R)")},
        {"10 2 1 R 5 -3 L\n", "", fault("1:11", "instance 1, ant 2: the ant at position 5 has no heading (L or R)")},
        {"10 2 1 R 5 +3 L\n", "", fault("1:11", "instance 1, ant 2: the ant at position 5 has no heading (L or R)")},
        // a position, a number and an entry: the next header, after fewer
        // entries than the count says
        {"10 3\n1 R\n5 L\n10 1\n3 R\n", "",
         fault("4:1", "instance 1, ant 3: 10 1 reads as a header: the instance may have fewer entries than its count "
                      "of 3 says")},
        {"10 4\n1 R\n10 12\n3 R\n4 L\n", "",
         fault("3:1", "instance 1, ant 2: 10 12 reads as a header: the instance may have fewer entries than its count "
                      "of 4 says")},
        // the input ends before it shows which
        {"10 1 3 22 2 ", "", fault("1:7", "instance 1, ant 1: the ant at position 3 has no heading (L or R)")},
        {"10 2\n1 R\n7 3 -2 L\n", "",
         fault("3:1", "instance 1, ant 2: 7 3 reads as a header: the instance may have fewer entries than its count "
                      "of 2 says")},
        // a number that is not whole, or written with a separator
        {"10 2 3.5 L 4 R\n", "", fault("1:6", "instance 1, ant 1: the position 3.5 is not a whole number")},
        {"10 2.25 1 R 3 L\n", "", fault("1:4", "instance 1: the ant count 2.25 is not a whole number")},
        {"10,000,000 2 1 R 5 L\n", "",
         fault("1:1", "instance 1: the length 10,000,000 is written with a separator: write 10000000")},
        {"10 1 3 R\n+01,000,000 1 4 L\n", line(7, 3),
         fault("2:1", "instance 2: the length +01,000,000 is written with a separator: write +01000000")},
        // one group of three: thousands, or decimals; both are named
        {"10,000 2 1 R 5 L\n", "",
         fault("1:1", "instance 1: the length 10,000 is written with a comma: as a thousands separator, write 10000; "
                      "as a decimal comma, write 10")},
        {"10.500 2 1 R 5 L\n", "",
         fault("1:1", "instance 1: the length 10.500 is written with a point: as a decimal point, it is not a whole "
                      "number; as a thousands separator, write 10500")},
        {"10.000.000 2 1 R 5 L\n", "",
         fault("1:1", "instance 1: the length 10.000.000 is written with a separator: write 10000000")},
        // a decimal comma: one or two digits after a position's comma, then
        // white space and a heading
        {"100 1 1,5 L\n", "", fault("1:7", "instance 1, ant 1: the position 1,5 is not a whole number")},
        {"10 2 1 R 3,25\tL\n", "", fault("1:10", "instance 1, ant 2: the position 3,25 is not a whole number")},
        {"10 3 1,5 R 4 L\n", "", fault("1:6", "instance 1, ant 1: the position 1,5 is not a whole number")},
        // a heading right after the digits
        {"10 2 1,5L 3 R\n", "", fault("1:6", "instance 1, ant 1: the position 1,5 is not a whole number")},
        // a decimal comma and zeros alone: the number, as after a decimal point
        {"10 1 2,00 L\n", "",
         fault("1:6", "instance 1, ant 1: the position 2,00 is written with a decimal comma: write 2")},
        // the length itself is on the stick
        {"10 1 10,0 L\n", "",
         fault("1:6", "instance 1, ant 1: the position 10,0 is written with a decimal comma: write 10")},
        // a number that its field refuses, and no digit after its comma: the
        // refusal is the words, not the comma's
        {"-5,x 1 3 R\n", "", fault("1:1", "instance 1: length -5 is below 0")},
        {"10 1 -5,x R\n", "", fault("1:6", "instance 1, ant 1: position -5 is off the stick (0 to 10)")},
        // after a length or a count, a decimal comma or a comma between two
        // numbers, as in a CSV row: both are named
        {"10,3 1 3 R\n", "",
         fault("1:1", "instance 1: the length 10,3 is written with a comma: as a decimal comma, it is not a whole "
                      "number; between two numbers, write white space for it: 10 3")},
        // after a position, a number after the digits: two numbers
        {"10 2 3,5 4 L\n", "",
         fault("1:6", "instance 1, ant 1: the position 3,5 is written with a comma: numbers are separated by white "
                      "space, not commas")},
        // a decimal comma's digits, then white space and a number that does
        // not fit: a number, not a heading, follows them
        {"10 1\n3,0 99999999999 R\n", "",
         fault("2:1", "instance 1, ant 1: the position 3,0 is written with a comma: numbers are separated by white "
                      "space, not commas")},
        // no advice to write a number that does not fit, nor one the rules
        // refuse
        {"99,999,999,999 1 2 R\n", "",
         fault("1:1", "instance 1: the length 99,999,999,999 is written with a separator: 99999999999 does not fit in "
                      "32 bits")},
        {"2,147,483,647 1 2 R\n", "",
         fault("1:1", "instance 1: the length 2,147,483,647 is written with a separator: write 2147483647")},
        {"2,147,483,648 1 2 R\n", "",
         fault("1:1", "instance 1: the length 2,147,483,648 is written with a separator: 2147483648 does not fit in "
                      "32 bits")},
        {"-2,147,483,648 1 2 R\n", "",
         fault("1:1", "instance 1: the length -2,147,483,648 is written with a separator: -2147483648 is below 0")},
        {"10 1 3,000,000 R\n", "",
         fault("1:6", "instance 1, ant 1: the position 3,000,000 is written with a separator: 3000000 is off the "
                      "stick (0 to 10)")},
        {"10 -1,000,000 1 R\n", "",
         fault("1:4", "instance 1: the ant count -1,000,000 is written with a separator: -1000000 is below 1")},
        // a decimal point and zeros alone
        {"10 3.0 1 R 3 L 4 R\n", "",
         fault("1:4", "instance 1: the ant count 3.0 is written with a decimal point: write 3")},
        {"10 2 3.00 L 4 R\n", "",
         fault("1:6", "instance 1, ant 1: the position 3.00 is written with a decimal point: write 3")},
        // decimals beyond 32 bits: named up to the digit that takes them out,
        // where the reading without --strict reads them as a number of their
        // own, and whole where it stops at the point
        {"10 2 3.99999999999 L\n", "",
         fault("1:6", "instance 1, ant 1: the position 3.9999999999... is not a whole number")},
        {"10.12345678901 1 3 R\n", "", fault("1:1", "instance 1: the length 10.12345678901 is not a whole number")},
        // not followed by a digit: only the character is at fault
        {"10 1 3. L\n", "", fault("1:7", "instance 1, ant 1: heading '.' is neither L nor R")},
        {"10,\n1 3 L\n", "", fault("1:3", "instance 1: ',' where the ant count should begin")},
        // apart from the number before it, or with no number before it
        {"10 1 3 .5 L\n", "", fault("1:8", "instance 1, ant 1: heading '.' is neither L nor R")},
        {"10 .5 1 R\n", "", fault("1:4", "instance 1: '.' where the ant count should begin")},
        {",5", "", fault("1:1", "instance 1: ',' where a length should begin")},
        // one entry more than the count says: its heading stands where the
        // next header should begin
        {"10 2 1 R 5 L 9 L\n10 1 3 R\n", line(9, 5),
         fault("1:16", "instance 2: heading 'L' where the ant count should begin: instance 1 may have more entries "
                       "than its count of 2 says")},
        {"10 1 3 RL", line(7, 3),
         fault("1:9", "instance 2: heading 'L' where a length should begin: instance 1 may have more entries than "
                      "its count of 1 says")},
        {"10 1 3 R 3 r", line(7, 3),
         fault("1:12", "instance 2: heading 'r' where the ant count should begin: instance 1 may have more entries "
                       "than its count of 1 says")},
        {"10 1 3 R l", line(7, 3),
         fault("1:10", "instance 2: heading 'l' where a length should begin: instance 1 may have more entries than "
                       "its count of 1 says")},
        // before the first instance there is none that could have more
        {"L 10 1 3 R\n", "",
         fault("1:1", "instance 1: 'L' where a length should begin: the first line of an instance is its length and "
                      "its ant count")},
        // comments
        {"# ants\n10 1 3 R\n", "",
         fault("1:1", "instance 1: '#' where a length should begin: the input has no comments")},
        {"10 1 3 R ; more\n", line(7, 3),
         fault("1:10", "instance 2: ';' where a length should begin: the input has no comments")},
        {"10 2 3 R # the second\n", "",
         fault("1:10", "instance 1, ant 2: '#' where a position should begin: the input has no comments")},
        // a heading written as a word: the word as written, at its first
        // letter, of the ant whose heading it is
        {"10 2\n1 Right\n5 Left\n", "", fault("2:3", "instance 1, ant 1: heading 'Right' is a word: write R")},
        // the last heading of an instance, which is not answered
        {"10 1 5 LEFT", "", fault("1:8", "instance 1, ant 1: heading 'LEFT' is a word: write L")},
        {"10 1 5 R.\n", "", fault("1:8", "instance 1, ant 1: heading 'R.' is a word: write R")},
        {"10 1 5 Links\n", "", fault("1:8", "instance 1, ant 1: heading 'Links' is a word: write R or L")},
        {"10 1 3 R\n10 1 5Left\n", line(7, 3), fault("2:7", "instance 2, ant 1: heading 'Left' is a word: write L")},
        // headings run together are no word: the instance is answered, and
        // the next one's header is at fault
        {"10 1 5 RL\n", line(5, 5),
         fault("1:9", "instance 2: heading 'L' where a length should begin: instance 1 may have more entries than its "
                      "count of 1 says")},
        {"10 2 1 left 3 R\n", "", fault("1:8", "instance 1, ant 1: heading 'left' is a word: write L")},
        {"10 2 1 R 3 l.\n", "", fault("1:12", "instance 1, ant 2: heading 'l.' is a word: write L")},
        {"10 2 1 R 3 East\n", "", fault("1:12", "instance 1, ant 2: heading 'East' is a word: write R or L")},
        {"10 1 3 Rightwardsandonwardsandupwards\n", "",
         fault("1:8", "instance 1, ant 1: heading 'Rightwardsandonwardsandu...' is a word: write R or L")},
        // a count left out: the length's count is the first position
        {"10\n1 R\n5 L\n", "",
         fault("1:1", "instance 1: the header has a length but no ant count: 1 R reads as an ant's entry")},
        {"7 3 l 2 L\n", "",
         fault("1:1", "instance 1: the header has a length but no ant count: 3 l reads as an ant's entry")},
        // a header row, as a spreadsheet writes one; a slip of the finger
        // where the first position should begin is none
        {"length count\n10 1\n3 R\n", "",
         fault("1:1", "instance 1: 'length count' where a length should begin: ants reads no header row; the first "
                      "line of an instance is its length and its ant count")},
        {"10 2\nx dir\n1 R\n5 L\n", "",
         fault("2:1", "instance 1, ant 1: 'x dir' where a position should begin: ants reads no header row; each line "
                      "after an instance's first is an ant's position and heading")},
        {"10 2\nq R\n5 L\n", "", fault("2:1", "instance 1, ant 1: 'q' where a position should begin")},
        // digits after a letter are a number, which the reading without
        // --strict stops at past 32 bits: no name of a header row
        {"10 2\nq R77777777777\n5 L\n", "", fault("2:1", "instance 1, ant 1: 'q' where a position should begin")},
        // a count of instances on a line of its own, as many judges' files begin
        {"2\n10 2\n1 R\n5 L\n10 1\n3 R\n", "",
         fault("1:1", "instance 1: the input begins with 2 alone on its line, as files with a count of instances do: "
                      "ants reads no such count; delete that line")},
        // entries written heading first; a heading where the first position
        // should be, on the count's line: no count; on one line, either
        {"10 2\nR 3\nL 5\n", "", fault("2:1", "instance 1, ant 1: the entry R 3 is written heading first: write 3 R")},
        {"10 2 3 R L 9\n", "", fault("1:10", "instance 1, ant 2: the entry L 9 is written heading first: write 9 L")},
        {"10 2 R 3 L 5\n", "",
         fault("1:6", "instance 1, ant 1: 'R' where a position should begin: the header may have no ant count (2 R "
                      "reads as an ant's entry), or the entries be written heading first (R 3: write 3 R)")},
        {"10 2\nl R\n5 L\n", "",
         fault("2:1", "instance 1, ant 1: 'l' where a position should begin: letters for digits; write 1")},
        // what a hint would write, put to the rules first: 11, 12 and 20 are
        // positions on a stick of 30, not on one of 10
        {"30 1\nl1 R\n", "",
         fault("2:1", "instance 1, ant 1: 'l1' where a position should begin: letters for digits; write 11")},
        {"10 1\nl1 R\n", "",
         fault("2:1", "instance 1, ant 1: 'l1' where a position should begin: letters for digits; 11 is off the stick "
                      "(0 to 10)")},
        {"30 2\n1 R\nR 12\n", "",
         fault("3:1", "instance 1, ant 2: the entry R 12 is written heading first: write 12 R")},
        {"10 2\n1 R\nR 12\n", "",
         fault("3:1", "instance 1, ant 2: the entry R 12 is written heading first: position 12 is off the stick (0 to "
                      "10)")},
        {"30 1\n\xe2\x91\xb3 R\n", "",
         fault("2:1", "instance 1, ant 1: '\xe2\x91\xb3' (U+2473 CIRCLED NUMBER TWENTY) where a position should "
                      "begin: write 20")},
        {"10 1\n\xe2\x91\xb3 R\n", "",
         fault("2:1", "instance 1, ant 1: '\xe2\x91\xb3' (U+2473 CIRCLED NUMBER TWENTY) where a position should "
                      "begin: 20 is off the stick (0 to 10)")},
        // units and words after a number
        {"10 1 1 cm R\n", "",
         fault("1:8", "instance 1, ant 1: heading 'cm' is a unit before the heading R: delete it")},
        {"10 cm 1 3 R\n", "", fault("1:4", "instance 1: 'cm' after the length 10 is a unit: delete it")},
        {"10 2 ants\n1 R\n5 L\n", "",
         fault("1:6", "instance 1, ant 1: 'ants' after the ant count 2 is a word: delete it")},
        // a semicolon between numbers, and a comment of two slashes
        {"10;1;3;R\n", "",
         fault("1:3", "instance 1: ';' after the length 10: numbers are separated by white space, not semicolons")},
        {"10 2; 1 R; 5 L\n", "",
         fault("1:5",
               "instance 1, ant 1: ';' after the ant count 2: numbers are separated by white space, not semicolons")},
        {"10, 2,\n1 R\n", "",
         fault("1:3", "instance 1: ',' after the length 10: numbers are separated by white space, not commas")},
        {"// ants\n10 1 3 R\n", "",
         fault("1:1", "instance 1: '/' where a length should begin: the input has no comments")},
        // digits grouped by a thin space, or a narrow no-break space
        {"10\xe2\x80\xaf"
         "000 1 3 R\n",
         "",
         fault("1:1", "instance 1: the length 10\xe2\x80\xaf"
                      "000 groups its digits with U+202F (NARROW NO-BREAK "
                      "SPACE): write 10000")},
        // characters outside ASCII by what they are, and what to write
        {"10 1 3\xc2\xa0R\n", "",
         fault("1:7", "instance 1, ant 1: heading U+00A0 (NO-BREAK SPACE) is neither L nor R: write a plain space")},
        {"10 1 \xe2\x88\x92"
         "3 R\n",
         "",
         fault("1:6", "instance 1, ant 1: '\xe2\x88\x92' (U+2212 MINUS SIGN) where a position should begin: a "
                      "position is 0 or more")},
        {"10 2 1 R \xe2\x80\x93 3 L\n", "",
         fault("1:10", "instance 1, ant 2: '\xe2\x80\x93' (U+2013 EN DASH) where a position should begin: delete it")},
        {"10 1 \xef\xbc\x93 R\n", "",
         fault("1:6", "instance 1, ant 1: '\xef\xbc\x93' (U+FF13 FULLWIDTH DIGIT THREE) where a position should begin: "
                      "write 3")},
        {"10 1 3 \xe2\x80\x9cR\xe2\x80\x9d\n", "",
         fault("1:8",
               "instance 1, ant 1: heading '\xe2\x80\x9c' (U+201C LEFT DOUBLE QUOTATION MARK) is neither L nor R: "
               "delete it")},
        // the ends of each range of look-alikes
        {"\xe2\x80\x90"
         "10 1 3 R\n",
         "",
         fault("1:1", "instance 1: '\xe2\x80\x90' (U+2010 HYPHEN) where a length should begin: a length is 0 or more")},
        {"10 1 \xe2\x80\x95 3 R\n", "",
         fault("1:6", "instance 1, ant 1: '\xe2\x80\x95' (U+2015 HORIZONTAL BAR) where a position should begin: "
                      "delete it")},
        {"10 1 \xef\xbc\x90 R\n", "",
         fault("1:6", "instance 1, ant 1: '\xef\xbc\x90' (U+FF10 FULLWIDTH DIGIT ZERO) where a position should begin: "
                      "write 0")},
        {"10 1 \xef\xbc\x99 R\n", "",
         fault("1:6", "instance 1, ant 1: '\xef\xbc\x99' (U+FF19 FULLWIDTH DIGIT NINE) where a position should begin: "
                      "write 9")},
        {"10 1 3 \xe2\x80\x98R\xe2\x80\x99\n", "",
         fault("1:8", "instance 1, ant 1: heading '\xe2\x80\x98' (U+2018 LEFT SINGLE QUOTATION MARK) is neither L nor "
                      "R: delete it")},
        {"10 1 3 R\xe2\x80\x99\n", line(7, 3),
         fault("1:9", "instance 2: '\xe2\x80\x99' (U+2019 RIGHT SINGLE QUOTATION MARK) where a length should begin: "
                      "delete it")},
        {"10 1 3 R\xe2\x80\x9d\n", line(7, 3),
         fault("1:9", "instance 2: '\xe2\x80\x9d' (U+201D RIGHT DOUBLE QUOTATION MARK) where a length should begin: "
                      "delete it")},
        {"10 1 3 R\n\xef\xbb\xbf"
         "10 1 3 R\n",
         line(7, 3), fault("2:1", "instance 2: U+FEFF (BYTE ORDER MARK) where a length should begin: delete it")},
        {"10 1 3 R\n\x1a", line(7, 3),
         fault("2:1", "instance 2: byte 0x1a (Ctrl-Z, the end of input on Windows) where a length should begin")},
        {"10 \xc3\xa9 1 3 R\n", "",
         fault("1:4", "instance 1: '\xc3\xa9' (U+00E9 LATIN SMALL LETTER E WITH ACUTE) where the ant count should "
                      "begin")},
        {"10 1 3 \xf0\x9f\x90\x9c\n", "",
         fault("1:8", "instance 1, ant 1: heading '\xf0\x9f\x90\x9c' (U+1F41C ANT) is neither L nor R")},
        // bytes that are not UTF-8 stay bytes; one alone, of Windows-1252
        {"10 1 3 \xc3(R\n", "",
         fault("1:8", "instance 1, ant 1: heading byte 0xc3 (\xc3\x83 in Windows-1252) is neither L nor R: the input "
                      "looks like Windows-1252; save it as UTF-8")},
        {"10 1 3 \x93R\x94\n", "",
         fault("1:8", "instance 1, ant 1: heading byte 0x93 (\xe2\x80\x9c in Windows-1252) is neither L nor R: the "
                      "input looks like Windows-1252; save it as UTF-8")},
        {"10 1 3 \xe2\x88", "", fault("1:8", "instance 1, ant 1: heading byte 0xe2 is neither L nor R")},
        {"10 1 3 \xed\xa0\x80\n", "", fault("1:8", "instance 1, ant 1: heading byte 0xed is neither L nor R")},
        // UTF-16 without its mark, either way round; a NUL alone is a byte
        {std::string("1\0"
                     "0\0"
                     " \0"
                     "1\0",
                     8),
         "", fault("1:1", utf16_unmarked())},
        {std::string("\0"
                     "1\0"
                     "0\0"
                     " ",
                     6),
         "", fault("1:1", utf16_unmarked())},
        {std::string("1\0\0", 3), "", fault("1:2", "instance 1: byte 0x00 (NULL) where the ant count should begin")},
        // thousands in more than one group
        {"10,000,000 1 3 R\n", "",
         fault("1:1", "instance 1: the length 10,000,000 is written with a separator: write 10000000")},
        {"10 2 3 R 1,000,000,000,000 R\n", "",
         fault("1:10", "instance 1, ant 2: the position 1,000,000,000,000 is written with a separator: "
                       "1000000000000 does not fit in 32 bits")},
        {"10 1 1,000,00 R\n", "",
         fault("1:6", "instance 1, ant 1: the position 1,000,00 is written with a comma: numbers are separated by "
                      "white space, not commas")},
        // UTF-16, as Windows PowerShell 5.1 writes with >
        {"\xff\xfe"
         "1",
         "", fault("1:1", utf16("ff fe"))},
        {"\xfe\xff", "", fault("1:1", utf16("fe ff"))},
        // the first byte of a mark, and a character that is not the rest of
        // it: named whole, as anywhere else (a full-width digit among them)
        {"\xEF\xA9\xA9\xA9"
         "10 1 3 R",
         "",
         fault("1:1",
               "instance 1: '\xEF\xA9\xA9' (U+FA69 CJK COMPATIBILITY IDEOGRAPH-FA69) where a length should begin")},
        {"\xEF\xBC\x93 1 2 R", "",
         fault("1:1",
               "instance 1: '\xEF\xBC\x93' (U+FF13 FULLWIDTH DIGIT THREE) where a length should begin: write 3")},
        {"\xEF\xBB"
         "10 1 3 R",
         "", fault("1:1", "instance 1: byte 0xef where a length should begin")},
        // a heading that runs on in a letter of any script is a word, named
        // whole, and its instance is not answered
        {"10 1 5 R\xc3\xa9\n", "", fault("1:8", "instance 1, ant 1: heading 'R\xc3\xa9' is a word: write R or L")},
        {"10 1 5 R\xc3\xbc"
         "ckw\xc3\xa4rts\n",
         "",
         fault("1:8", "instance 1, ant 1: heading 'R\xc3\xbc"
                      "ckw\xc3\xa4rts' is a word: write R or L")},
        {"10 1 6 Sa\xc4\x9f\n", "", fault("1:8", "instance 1, ant 1: heading 'Sa\xc4\x9f' is a word: write R or L")},
        {"10 1 3 R\n10 1 5 R\xc3\xa9", line(7, 3),
         fault("2:8", "instance 2, ant 1: heading 'R\xc3\xa9' is a word: write R or L")},
        {"10 2 1 R\xd0\xb8 5 L\n", "", fault("1:8", "instance 1, ant 1: heading 'R\xd0\xb8' is a word: write R or L")},
        // what is no letter after the last heading: that instance is answered
        {"10 1 3 R\xcc\x81\n", line(7, 3),
         fault("1:9", "instance 2: U+0301 (COMBINING ACUTE ACCENT) after the heading R combines with it: delete it")},
        // characters named from the Unicode Character Database, with what
        // they stand for
        {"10 1 3 \xf0\x9d\x91\x85\n", "",
         fault("1:8", "instance 1, ant 1: heading '\xf0\x9d\x91\x85' (U+1D445 MATHEMATICAL ITALIC CAPITAL R) is "
                      "neither L nor R: write R")},
        {"10 1 \xe2\x91\xa9 R\n", "",
         fault("1:6", "instance 1, ant 1: '\xe2\x91\xa9' (U+2469 CIRCLED NUMBER TEN) where a position should begin: "
                      "write 10")},
        {"10 1 3 \xe2\x9e\xa1\xef\xb8\x8f\n", "",
         fault("1:8", "instance 1, ant 1: heading '\xe2\x9e\xa1' (U+27A1 BLACK RIGHTWARDS ARROW) is neither L nor R: "
                      "write R")},
        {"10 1 3 \xe5\xb7\xa6\n", "",
         fault("1:8", "instance 1, ant 1: heading '\xe5\xb7\xa6' (U+5DE6 CJK UNIFIED IDEOGRAPH-5DE6) is neither L nor "
                      "R: write L")},
        {"10 1 3 \xe2\x85\xac\n", "",
         fault("1:8", "instance 1, ant 1: heading '\xe2\x85\xac' (U+216C ROMAN NUMERAL FIFTY) is neither L nor R: "
                      "write L")},
        // characters that show nothing, by code point and name alone
        {"10 1 3\xef\xb8\x8f\xe2\x83\xa3 R\n", "",
         fault("1:7", "instance 1, ant 1: U+FE0F U+20E3 (VARIATION SELECTOR-16, COMBINING ENCLOSING KEYCAP) after "
                      "the position 3 combine with it: delete them")},
        {"10 1 3\xcc\x84 R\n", "",
         fault("1:7", "instance 1, ant 1: U+0304 (COMBINING MACRON) after the position 3 combines with it: delete it")},
        {"10 1 3 \xa0R\n", "",
         fault("1:8", "instance 1, ant 1: heading byte 0xa0 (U+00A0 NO-BREAK SPACE in Windows-1252) is neither L nor "
                      "R: the input looks like Windows-1252; save it as UTF-8")},
        {"10 1\xc2\x85"
         "3 R\n",
         "",
         fault("1:5", "instance 1, ant 1: U+0085 (NEXT LINE) where a position should begin: a line end of some old "
                      "systems; write a line feed")},
        {"10 1 3 R\xc2\x85"
         "10 1 4 L\n",
         line(7, 3),
         fault("1:9", "instance 2: U+0085 (NEXT LINE) where a length should begin: a line end of some old systems; "
                      "write a line feed")},
        // numbers in scientific notation, with a letter O, in words, or
        // grouped as India groups them; a length by a count
        {"1.000000000000000000e+01 1 3 R\n", "",
         fault("1:1", "instance 1: the length 1.000000000000000000e+01 is written in scientific notation: write 10")},
        {"1E+01 1 3 R\n", "", fault("1:1", "instance 1: the length 1E+01 is written in scientific notation: write 10")},
        {"10 1 5e0 R\n", "",
         fault("1:6", "instance 1, ant 1: the position 5e0 is written in scientific notation: write 5")},
        {"10 2.5e-1 1 R 3 L\n", "",
         fault("1:4", "instance 1: the ant count 2.5e-1 is written in scientific notation: it is not a whole number")},
        {"1O 1 3 R\n", "", fault("1:1", "instance 1: the length 1O is written with a letter O for a zero: write 10")},
        {"10 1 1O L\n", "",
         fault("1:6", "instance 1, ant 1: the position 1O is written with a letter O for a zero: write 10")},
        {"Ten 3\n1 R\n5 L\n9 L\n", "",
         fault("1:1", "instance 1: 'Ten' where a length should begin: a number written in words; write 10")},
        {"10 two\n1 R\n5 L\n", "",
         fault("1:4", "instance 1: 'two' where the ant count should begin: a number written in words; write 2")},
        {"10 1\nOne R\n", "",
         fault("2:1", "instance 1, ant 1: 'One' where a position should begin: a number written in words; write 1")},
        {"10,00,000 1 3 R\n", "",
         fault("1:1", "instance 1: the length 10,00,000 is written with a separator: write 1000000")},
        {"10x3\n1 R\n5 L\n9 L\n", "",
         fault("1:1", "instance 1: the header 10x3 has 'x' between its length and its ant count: write 10 3")},
        {"10\xc3\x97"
         "2 1 R 5 L\n",
         "",
         fault("1:1", "instance 1: the header 10\xc3\x97"
                      "2 has '\xc3\x97' between its length and its ant count: "
                      "write 10 2")},
        // the layout of an instance: headings and positions on lines of
        // their own; semicolons between entries
        {"10 3\nR L L\n1 5 9\n", "",
         fault("2:1", "instance 1, ant 1: 'R' where a position should begin: the headings are on one line and the "
                      "positions on the next; the entries go one to a line, position first (1 R)")},
        {"10 3\n1 5 9\nR L L\n", "",
         fault("2:1", "instance 1, ant 1: the positions are on one line and the headings on the next; the entries go "
                      "one to a line, position first (1 R)")},
        {"10 3\n1 R; 5 L; 9 L\n", "",
         fault("2:4", "instance 1, ant 2: ';' after the heading R: entries are separated by white space, not "
                      "semicolons")},
        {"10 2 1 R ;5 L\n", "",
         fault("1:10", "instance 1, ant 2: ';' where a position should begin: entries are separated by white space, "
                       "not semicolons")},
        // the first byte of a mark, but not the second
        {"\xff"
         "10 1 3 R",
         "", fault("1:1", "instance 1: byte 0xff where a length should begin")},
    };
}

TEST(Strict, LikelyTypos) { expect_faults(ANTS, likely_typos(), strictly()); }

// Where a message says what to write, what it says it is about, at its
// place, and what to write there instead: one for each reading it names.
// The item is quoted ('Right', a character), named by its code point (a run
// of marks by each of theirs), or written out after "the entry ", "the
// length ", "the header " and the like.
struct fix {
    long long line = 0;
    long long column = 0;
    std::string item;
    std::string write;
};

std::vector<fix> fixes(const std::string& message) {
    std::vector<fix> found;
    fix f;
    if (std::sscanf(message.c_str(), "ants: standard input:%lld:%lld:", &f.line, &f.column) != 2) return found;
    std::string what = message.substr(message.find(": ", message.find(": instance ") + 2) + 2);
    if (!what.empty() && what.back() == '\n') what.pop_back();
    if (what.rfind("heading ", 0) == 0) what.erase(0, 8);
    if (what.rfind('\'', 0) == 0) {
        f.item = what.substr(1, what.find('\'', 1) - 1);
    } else if (what.rfind("U+", 0) == 0) {
        // One character, or a run of them (marks), each by its code point.
        for (std::size_t at = 0; what.compare(at, 2, "U+") == 0; at = what.find(' ', at) + 1) {
            const auto code = static_cast<unsigned>(std::stoul(what.substr(at + 2), nullptr, 16));
            if (code < 0x800)
                f.item += {static_cast<char>(0xc0 | code >> 6), static_cast<char>(0x80 | (code & 0x3f))};
            else if (code < 0x10000)
                f.item += {static_cast<char>(0xe0 | code >> 12), static_cast<char>(0x80 | ((code >> 6) & 0x3f)),
                           static_cast<char>(0x80 | (code & 0x3f))};
            else
                f.item += {static_cast<char>(0xf0 | code >> 18), static_cast<char>(0x80 | ((code >> 12) & 0x3f)),
                           static_cast<char>(0x80 | ((code >> 6) & 0x3f)), static_cast<char>(0x80 | (code & 0x3f))};
        }
    } else {
        for (const std::string named :
             {"the entry ", "the length ", "the ant count ", "the position ", "the header "}) {
            if (what.rfind(named, 0) != 0) continue;
            const std::string rest = what.substr(named.size());
            f.item = rest.substr(0, std::min({rest.find(" is "), rest.find(" groups "), rest.find(" has ")}));
        }
    }
    // A word cut short by the message names only its beginning.
    if (f.item.empty() || (f.item.size() > 3 && f.item.compare(f.item.size() - 3, 3, "...") == 0)) return found;
    for (std::size_t at = 0; (at = what.find("write ", at)) != std::string::npos; at += 6) {
        std::string write = what.substr(at + 6, what.find(';', at) - at - 6);
        if (write.rfind("white space for it: ", 0) == 0) write.erase(0, 20);
        f.write = write == "a plain space" ? " " : write == "a line feed" ? "\n" : write;
        found.push_back(f);
    }
    if (what.find(": delete it") != std::string::npos || what.find(": delete them") != std::string::npos) {
        f.write = "";
        found.push_back(f);
    }
    return found;
}

// Where LINE:COLUMN stands in text, as the program counts them: a character
// of UTF-8 one column, a tab on to the next stop of eight.
std::size_t offset(const std::string& text, long long line, long long column) {
    long long l = 1, c = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (l == line && c == column) return i;
        const auto b = static_cast<unsigned char>(text[i]);
        if (b == '\n') {
            ++l;
            c = 1;
        } else if (b == '\t') {
            c = (c - 1) / 8 * 8 + 9;
        } else if (b < 0x80 || b >= 0xc0) {
            ++c;
        }
    }
    return std::string::npos;
}

// Advice that works: for every row whose message says what to write, that
// written at the place it names leaves --strict no fault there or before it.
// The inputs with the advice taken go to one run, a file each.
TEST(Strict, AdviceThatWorks) {
    std::vector<fault_row> rows = first_faults();
    const std::vector<fault_row> typos = likely_typos();
    rows.insert(rows.end(), typos.begin(), typos.end());
    std::vector<std::unique_ptr<scratch>> files;
    std::vector<fix> taken;
    std::vector<std::string> inputs;
    setup how = strictly();
    for (const fault_row& r : rows) {
        for (const fix& f : fixes(r.err)) {
            SCOPED_TRACE(testing::Message() << "input: \"" << r.input << "\", " << r.err);
            const std::size_t at = offset(r.input, f.line, f.column);
            ASSERT_NE(at, std::string::npos);
            ASSERT_EQ(r.input.substr(at, f.item.size()), f.item) << "the message names what is not at its place";
            std::string fixed = r.input;
            fixed.replace(at, f.item.size(), f.write);
            files.push_back(std::make_unique<scratch>());
            files.back()->write(fixed);
            how.args.push_back(files.back()->path);
            taken.push_back(f);
            inputs.push_back(fixed);
        }
    }
    ASSERT_GE(taken.size(), 30U) << "the messages of the tables say what to write, and fixes() finds it";
    const outcome got = run(ANTS, "", how);
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const std::string name = "ants: " + files[i]->path + ":";
        const std::size_t said = got.err.find(name);
        if (said == std::string::npos) continue;
        long long line = 0, column = 0;
        std::sscanf(got.err.c_str() + said + name.size(), "%lld:%lld", &line, &column);
        EXPECT_TRUE(line > taken[i].line || (line == taken[i].line && column > taken[i].column))
            << "with '" << taken[i].write << "' written for '" << taken[i].item << "': \"" << inputs[i] << "\"\n"
            << got.err.substr(said, got.err.find('\n', said) - said);
    }
}

// A fault that an item shows by itself is said as soon as the bytes that show
// it are in, with the input still open: nothing waits for what follows it.
TEST(Strict, FaultSaidBeforeMoreInputComes) {
    const std::vector<fault_row> rows{
        {"10 0\n", "", fault("1:4", "instance 1: ant count 0 is below 1")},
        {"-5\n", "", fault("1:1", "instance 1: length -5 is below 0")},
        {"-5 1\n", "", fault("1:1", "instance 1: length -5 is below 0")},
        {"10 1 11\n", "", fault("1:6", "instance 1, ant 1: position 11 is off the stick (0 to 10)")},
        // a letter, once the byte after it shows that no word goes on
        {"10 1 3 R\n10 2 4 x\n", line(7, 3), fault("2:8", "instance 2, ant 1: heading 'x' is neither L nor R")},
        // out of range from its eleventh digit on, whatever comes after it
        {"10 1 99999999999", "",
         fault("1:6", "instance 1, ant 1: the position does not fit in 32 bits (-2147483648 to 2147483647)")},
    };
    for (const fault_row& r : rows) {
        SCOPED_TRACE(testing::Message() << "sent: \"" << r.input << "\"");
        try {
            coprocess child(ANTS, {"--strict"});
            child.send(r.input);
            const outcome got = child.end();
            EXPECT_EQ(got.out, r.out);
            EXPECT_EQ(got.err, r.err);
            EXPECT_EQ(got.status, 1);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// A read that fails right after white space, between instances and inside
// one: the instances read in full are answered.
TEST(Strict, ReadErrorAfterWhiteSpace) {
    const std::vector<row> rows{
        {"10 1 3 R\n", line(7, 3)},
        {"10 1 3 R\n10 2 4 R ", line(7, 3)},
        {"10 1 3 R 10 ", line(7, 3)},
    };
    setup how = strictly();
    how.hangup = true;
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "input: \"" << r.input << "\"");
        const outcome got = run(ANTS, r.input, how);
        EXPECT_EQ(got.out, r.expected);
        EXPECT_EQ(got.err, "ants: standard input: Input/output error\n");
        EXPECT_EQ(got.status, 1);
    }
}

// What a posed puzzle may look like: the lines are those of a run without --strict.
TEST(Strict, PosedInputForms) {
    const std::vector<row> rows{
        {"10 1 5L", line(5, 5)},
        {"10 2 3L4R\n", line(6, 4)},
        {"10 2 3 R4 L\n", line(7, 4)},
        {"10 2 0 R 10 L\n", line(10, 0, 10)},
        {"0 1 0 L\n", line(0, 0)},
        {"+10 1 -0 R\n", line(10, 0)},
        {"\xEF\xBB\xBF"
         "10 1\r\n3 R\r\n10 2\r\n4 R\r\n6 L\r\n",
         line(7, 3) + line(6, 4, 6)},
        {"\t 10 1 \f3\vR\n\n", line(7, 3)},
        {"", ""},
        {" \n", ""},
    };
    expect_answers(ANTS, rows, strictly());
    expect_answers(ANTS, rows);
}

// Random posed instances, in the layouts a person writes: --strict accepts
// them all and answers each as a run without it does.
TEST(Strict, SameLinesAsWithoutOnPosedInput) {
    const unsigned seed = test_seed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    std::string input;
    for (int instance = 0; instance < 1000; ++instance) {
        const int l = std::uniform_int_distribution(0, 50)(rng);
        std::vector<int> spots(static_cast<std::size_t>(l) + 1);
        for (int i = 0; i <= l; ++i) spots[static_cast<std::size_t>(i)] = i;
        std::shuffle(spots.begin(), spots.end(), rng);
        const int n = std::uniform_int_distribution(1, std::min(l + 1, 10))(rng);
        const char* gap = rng() % 2 ? " " : "\n";
        input += std::to_string(l) + gap + std::to_string(n) + gap;
        for (int i = 0; i < n; ++i)
            input += std::to_string(spots[static_cast<std::size_t>(i)]) + (rng() % 3 ? " " : "") +
                     (rng() % 2 ? "L" : "R") + gap;
    }
    const outcome without = run(ANTS, input);
    const outcome with = run(ANTS, input, strictly());
    ASSERT_EQ(std::count(without.out.begin(), without.out.end(), '\n'), 1000);
    EXPECT_EQ(with.out, without.out);
    EXPECT_EQ(with.err, "");
    EXPECT_EQ(with.status, 0);
}

// Without --strict, the first place where it would stop is said as a warning:
// the same place, instance, ant and words, with "warning: " after the place.
std::string as_warning(const std::string& message) {
    std::string text = message;
    const std::size_t at = text.find(": instance ");
    if (at != std::string::npos) text.insert(at + 2, "warning: ");
    return text;
}

std::string first_line(const std::string& text) { return text.substr(0, text.find('\n') + 1); }

setup quietly() {
    setup how;
    how.args = {"-q"};
    return how;
}

// The lines of a run's standard error that name a file, as a run on
// standard input would have said them.
std::string said_of(const std::string& err, const std::string& path) {
    const std::string named = "ants: " + path + ":";
    std::string kept;
    for (std::size_t at = 0; at < err.size();) {
        const std::size_t end = std::min(err.find('\n', at), err.size() - 1) + 1;
        if (err.compare(at, named.size(), named) == 0)
            kept += "ants: standard input:" + err.substr(at + named.size(), end - at - named.size());
        at = end;
    }
    return kept;
}

// Every fault of the tables above: without --strict, the first line on
// standard error is --strict's message as a warning (or, where the fault ends
// both readings, the same error), and the run is otherwise the one that -q
// gives: the same lines, the same status, the same errors. The rows go to one
// run in each mode, each a file and so a batch of its own, read as standard
// input is (Files.ReadAsStandardInputIs): a process for each would take a
// minute under the sanitizers.
TEST(Warnings, SameWordsAsStrict) {
    std::vector<fault_row> rows = first_faults();
    const std::vector<fault_row> typos = likely_typos();
    rows.insert(rows.end(), typos.begin(), typos.end());
    std::vector<std::unique_ptr<scratch>> made;
    setup warning_how;
    warning_how.seconds = 60;
    for (const fault_row& r : rows) {
        made.push_back(std::make_unique<scratch>());
        made.back()->write(r.input);
        warning_how.args.push_back(made.back()->path);
    }
    setup quiet_how = warning_how;
    quiet_how.args.insert(quiet_how.args.begin(), "-q");
    const outcome warned = run(ANTS, "", warning_how);
    const outcome quiet = run(ANTS, "", quiet_how);
    EXPECT_EQ(warned.out, quiet.out);
    EXPECT_EQ(warned.status, quiet.status);
    std::size_t lines_of_rows = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "input: \"" << rows[i].input << "\"");
        const std::string err = said_of(warned.err, made[i]->path);
        const std::string first = first_line(err);
        if (first.find(": warning: ") != std::string::npos)
            EXPECT_EQ(first, as_warning(rows[i].err));
        else
            EXPECT_EQ(first, rows[i].err);
        EXPECT_EQ(without_warnings(err), said_of(quiet.err, made[i]->path));
        lines_of_rows += std::count(err.begin(), err.end(), '\n');
    }
    // Nothing said that names no file.
    EXPECT_EQ(lines_of_rows, static_cast<std::size_t>(std::count(warned.err.begin(), warned.err.end(), '\n')));
}

std::string warning(const std::string& place, const std::string& what) {
    return "ants: standard input:" + place + ": warning: " + what + "\n";
}

std::string unposed(int count) {
    return "ants: standard input: warning: " + std::to_string(count) +
           " instances are not puzzles as posed; --strict stops at the first\n";
}

// Bytes after a posed instance, each read as the heading of an instance of
// its own, the first of them (byte first) said as a warning; then a header of
// no ants before an x, which stops the reading at the x's column, in instance
// (all those between not posed).
const std::string e_acute = "'\xC3\xA9' (U+00E9 LATIN SMALL LETTER E WITH ACUTE)";

std::string x_stops(const std::string& first, int column, int instance) {
    return warning("1:10", "instance 2: " + first + " where a length should begin") +
           "ants: standard input:1:" + std::to_string(column) + ": instance " + std::to_string(instance) +
           ": 'x' where a length should begin\n" + unposed(instance - 2);
}

// The whole of standard error without --strict; the lines and the status are
// those that -q gives.
TEST(Warnings, Said) {
    const std::vector<fault_row> rows{
        // a comment, a heading written as a word, a count left out
        {"10 1 3 R # one ant\n10 1\n4 L\n", "",
         warning("1:10", "instance 2: '#' where a length should begin: the input has no comments") + unposed(7)},
        {"10 2\n1 Right\n5 Left\n", "",
         warning("2:3", "instance 1, ant 1: heading 'Right' is a word: write R") + unposed(5)},
        {"10\n1 R\n5 L\n", "",
         warning("1:1", "instance 1: the header has a length but no ant count: 1 R reads as an ant's entry") +
             unposed(2)},
        // one instance not posed: no count
        {"10 1 3 R\n10 1 3 r\n10 1 4 L\n", "", warning("2:8", "instance 2, ant 1: heading 'r' is neither L nor R")},
        {"10 2 4 R 4 L\n", "", warning("1:1", "instance 1: more than one ant at position 4")},
        // the words wait for the digits after the point, read as the next
        // position
        {"10 2 3.5 L 4 R\n", "",
         warning("1:6", "instance 1, ant 1: the position 3.5 is not a whole number") + unposed(2)},
        {"10 2 3. L 4 R\n", "", warning("1:7", "instance 1, ant 1: heading '.' is neither L nor R") + unposed(2)},
        {"10 3 1,000 L\n", "",
         warning("1:6", "instance 1, ant 1: the position 1,000 is written with a comma: as a thousands separator, 1000 "
                        "is off the stick (0 to 10); as a decimal comma, write 1")},
        // digits that do not fit: the warning names those read, and the
        // reading stops where it always has
        {"10 2 3.99999999999 L\n", "",
         warning("1:6", "instance 1, ant 1: the position 3.9999999999... is not a whole number") +
             "ants: standard input:1:8: instance 1, ant 2: the position does not fit in 32 bits (-2147483648 to "
             "2147483647)\n"},
        // the error that ends the reading says it in the same words: no
        // warning before it
        {"10.5 1 3 R\n", "", "ants: standard input:1:1: instance 1: the length 10.5 is not a whole number\n"},
        // a fault that ends the reading is said once, as the error, in
        // --strict's words
        {"10 x\n", "", "ants: standard input:1:4: instance 1: 'x' where the ant count should begin\n"},
        {"10 0,5 1 R\n", "",
         "ants: standard input:1:4: instance 1: the ant count 0,5 is written with a comma: as a decimal comma, it is "
         "not a whole number; between two numbers, 0 is below 1\n"},
        {std::string("\0", 1), "",
         "ants: standard input:1:1: instance 1: byte 0x00 (NULL) where a length should begin\n"},
        // a character of UTF-8 is one column, whatever its length: with no
        // bytes in between, the x stands at column 16
        {"10 1 3 R \xC3\xA9 10 0 x", "", x_stops(e_acute, 17, 5)}, // é
        {"10 1 3 R \xE0\xA0\x80 10 0 x", "",
         x_stops("'\xE0\xA0\x80' (U+0800 SAMARITAN LETTER ALAF)", 17, 6)}, // U+0800, first of three bytes
        {"10 1 3 R \xF4\x8F\xBF\xBF 10 0 x", "", x_stops("U+10FFFF (a noncharacter)", 17, 7)}, // U+10FFFF, last of four
        {"10 1 3 R \xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\t 10 0 x", "",
         x_stops(e_acute, 23, 13)}, // ééééé, a tab to 17
        // a byte that is no part of a character is a column of its own: a
        // stray continuation byte, an overlong form, a surrogate
        {"10 1 3 R \xC3\xA9\x80 10 0 x", "", x_stops(e_acute, 18, 6)},
        {"10 1 3 R \xC0\x80 10 0 x", "", x_stops("byte 0xc0", 18, 5)},
        {"10 1 3 R \xED\xA0\x80 10 0 x", "", x_stops("byte 0xed", 19, 6)},
        // a sequence cut short is one column, and the byte that cuts it (a
        // letter, white space, a digit, the first of a new sequence) counts as
        // itself
        {"10 1 3 R \xE2\x82x\x80 10 0 x", "", x_stops("byte 0xe2", 19, 7)},
        {"10 1 3 R \xE2\x82 \x80 10 0 x", "", x_stops("byte 0xe2", 19, 6)},
        {"10 1 3 R \xE2\x82"
         "5\x80 10 0 x",
         "", x_stops("byte 0xe2", 19, 6)},
        {"10 1 3 R \xE2\x82\xC3\xA9 10 0 x", "", x_stops("byte 0xe2", 18, 7)},
    };
    for (const fault_row& r : rows) {
        SCOPED_TRACE(testing::Message() << "input: \"" << r.input << "\"");
        const outcome warned = run(ANTS, r.input);
        const outcome quiet = run(ANTS, r.input, quietly());
        EXPECT_EQ(warned.err, r.err);
        EXPECT_EQ(warned.out, quiet.out);
        EXPECT_EQ(warned.status, quiet.status);
    }
}

// A warning whose words wait for the bytes after its fault is said, with the
// bytes read, before the error that ends the run: a read that fails, and
// memory that runs out. Here a comma stands as the last heading of an
// instance, and what comes after it is not read before the error.
TEST(Warnings, SaidBeforeAReadError) {
    setup hangup;
    hangup.hangup = true;
    const outcome got = run(ANTS, "10 1 3,5", hangup);
    EXPECT_EQ(got.out, line(7, 3));
    EXPECT_EQ(got.err, warning("1:6", "instance 1, ant 1: the position 3,5 is written with a comma: numbers are "
                                      "separated by white space, not commas") +
                           "ants: standard input: Input/output error\n");
    EXPECT_EQ(got.status, 1);
}

// Where standard output fails, the reading ends; a warning that waits reads
// on until its words are whole, before the error is said.
TEST(Warnings, SaidWholeWhenOutputFails) {
    setup full;
    full.stdout_path = "/dev/full";
    const outcome got = run(ANTS, "10 3\n1 Right\n5 L\n9 L\n10 1 3 R\n", full);
    EXPECT_EQ(got.err, warning("2:3", "instance 1, ant 1: heading 'Right' is a word: write R") +
                           "ants: standard output: No space left on device\n");
    EXPECT_EQ(got.status, 1);
}

TEST(Warnings, SaidBeforeMemoryRunsOut) {
#ifdef ANTS_SANITIZED
    GTEST_SKIP() << "AddressSanitizer reserves its shadow memory up front and cannot run under a memory limit";
#endif
    // 48 MB of ants, and as much again in counts, within 64 MB.
    constexpr int n = 4'000'000;
    std::string input = "10 1 3 R\n10 " + std::to_string(n) + '\n';
    input.reserve(input.size() + 4 * n);
    for (int i = 1; i < n; ++i) input += "0 L\n";
    input += "0,5 L\n";
    setup small;
    small.memory = 64UL << 20;
    const outcome got = run(ANTS, input, small);
    EXPECT_EQ(got.out, line(7, 3));
    EXPECT_EQ(got.err, warning(std::to_string(n + 2) + ":2",
                               "instance 2, ant " + std::to_string(n) + ": heading ',' is neither L nor R") +
                           "ants: standard input:2:1: instance 2: out of memory for 4000000 ants\n");
    EXPECT_EQ(got.status, 1);
}

// -q and --quiet leave the warnings out, and nothing else; --strict still
// stops with its message.
TEST(Warnings, Quiet) {
    const std::string input = "10 2\n1 Right\n5 Left\n";
    const outcome warned = run(ANTS, input);
    ASSERT_NE(warned.err, "");
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{"-q"}, {"--quiet"}, {"-qq"}}) {
        setup how;
        how.args = args;
        const outcome quiet = run(ANTS, input, how);
        EXPECT_EQ(quiet.out, warned.out);
        EXPECT_EQ(quiet.err, "");
        EXPECT_EQ(quiet.status, 0);
    }
    setup both;
    both.args = {"-q", "--strict"};
    const outcome strict = run(ANTS, input, both);
    EXPECT_EQ(strict.err, "ants: standard input:2:3: instance 1, ant 1: heading 'Right' is a word: write R\n");
    EXPECT_EQ(strict.status, 1);
}

} // namespace
