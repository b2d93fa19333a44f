// README's examples of messages, checked against the program: every line of
// a message that README shows in its examples is one that the program says
// for an input given here, so that a hint reworded leaves no example stale.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "run.hpp"

namespace {

// Reads the file whole and in binary, so its bytes reach the tests unchanged. A file that cannot
// be opened raises no error here: the result is an empty string, and it is the callers that then
// stop, typos_fixed() on a search that finds nothing and the second test on its count of shown
// lines.
std::string contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    // With nothing to copy, this insertion only sets the stream's fail bit; str() can still be
    // called and gives the empty string.
    text << file.rdbuf();
    return text.str();
}

// The example with the typos people make, its first typo fixed as its first
// warning says.
std::string typos_fixed() {
    // EXAMPLES is a macro for a string literal, joined to the file's name by the compiler, which
    // is why no plus sign stands between them.
    std::string text = contents(EXAMPLES "/typos.txt");
    // Only the first "Right" is changed; 5 is its length. The replacement has no line end, so
    // later lines keep their numbers, which the row that expects 6:9 relies on. If the example
    // loses the word, find gives npos and replace throws std::out_of_range, so the test fails
    // rather than running on unchanged text.
    text.replace(text.find("Right"), 5, "R");
    return text;
}

// A message as README shows it, and what makes the program say it: the
// input, read from standard input, or from a file of the name the message
// gives (batch.txt, a file of README's own; examples/typos.txt, the
// example), with the options given.
struct shown_message {
    // Goes to standard input, or into a scratch file when the line begins with "ants: batch.txt:".
    // It is empty in the rows whose args already name a file to read.
    std::string input;
    // Passed in this order; for a batch.txt row, said() adds the scratch file's path after them.
    std::vector<std::string> args;
    // The whole line as README prints it, without its line end. It is more than the expected text:
    // its beginning also decides in said() how the input reaches the program.
    std::string line;
};

// Gives the same vector at each call. The second test depends on that, since it takes begin() and
// end() from two separate calls, and iterators of two different vectors could not be paired.
const std::vector<shown_message>& messages() {
    // Copied into each row that uses it, so it need not outlive the call as the table does.
    const std::vector<std::string> strict{"--strict"};
    // Built on the first call only, which is also when typos_fixed() reads the example from disk.
    // Both tests search for lines rather than compare sequences, so the order of the rows is free.
    // Two lines that one run prints, such as a warning and the closing count of instances, take a
    // row each with the same input, and the program runs once for each.
    static const std::vector<shown_message> all{
        // Usage and --strict
        {"", {"--verison"}, "ants: unrecognized option '--verison'"},
        {"10 2 1 R q 5 L\n10 1 3 R\n10 1 3 R\n", strict,
         "ants: standard input:1:10: instance 1, ant 2: 'q' where a position should begin"},
        // Warnings
        {"10 1 3 R # one ant\n10 1\n4 L\n",
         {},
         "ants: standard input:1:10: warning: instance 2: '#' where a length should begin: the input has no comments"},
        {"10 1 3 R # one ant\n10 1\n4 L\n",
         {},
         "ants: standard input: warning: 7 instances are not puzzles as posed; --strict stops at the first"},
        {"",
         {EXAMPLES "/typos.txt"},
         "ants: examples/typos.txt:2:3: warning: instance 1, ant 1: heading 'Right' is a word: write R"},
        {"",
         {EXAMPLES "/typos.txt"},
         "ants: examples/typos.txt: warning: 9 instances are not puzzles as posed; --strict stops at the first"},
        {typos_fixed(), strict,
         "ants: standard input:6:9: instance 3, ant 2: the position 10,0 is written with a decimal comma: write 10"},
        // Messages
        {"10 1\n3 R\n10 1\n      12 L\n", strict,
         "ants: batch.txt:4:7: instance 2, ant 1: position 12 is off the stick (0 to 10)"},
        {"10 1 3 R\n10 1 3 R\n10 1 3 R\n\n\n\n\n10 2 1 R\n         5 l\n", strict,
         "ants: batch.txt:9:12: instance 4, ant 2: heading 'l' is neither L nor R"},
        {"10 1 3 R\n10 1 3 R\n10 5\n1 R\n2 R\n\n", strict,
         "ants: batch.txt:7:1: instance 3: the input ended after 2 of 5 ants"},
        {"10 2 4 R 4 L\n", strict, "ants: batch.txt:1:1: instance 1: more than one ant at position 4"},
        {"10 3  1 R  5  9 L\n", strict,
         "ants: batch.txt:1:13: instance 1, ant 2: the ant at position 5 has no heading (L or R)"},
        {"10 2 3.5 L 4 R\n", strict, "ants: batch.txt:1:6: instance 1, ant 1: the position 3.5 is not a whole number"},
        {"10 3.0 1 R 3 L 4 R\n", strict,
         "ants: batch.txt:1:4: instance 1: the ant count 3.0 is written with a decimal point: write 3"},
        {"10 2 1 R 3,5 L\n", strict, "ants: batch.txt:1:10: instance 1, ant 2: the position 3,5 is not a whole number"},
        {"10,000,000 2 1 R 5 L\n", strict,
         "ants: batch.txt:1:1: instance 1: the length 10,000,000 is written with a separator: write 10000000"},
        {"10.000 2 1 R 5 L\n", strict,
         "ants: batch.txt:1:1: instance 1: the length 10.000 is written with a point: as a decimal point, write 10; as "
         "a thousands separator, write 10000"},
        {"10,5 1 3 R\n", strict,
         "ants: batch.txt:1:1: instance 1: the length 10,5 is written with a comma: as a decimal comma, it is not a "
         "whole number; between two numbers, write white space for it: 10 5"},
        {"10\xe2\x80\xaf"
         "000 1 3 R\n",
         strict,
         "ants: batch.txt:1:1: instance 1: the length 10\xe2\x80\xaf"
         "000 groups its digits with U+202F (NARROW NO-BREAK SPACE): write 10000"},
        {"10;1;3;R\n", strict,
         "ants: batch.txt:1:3: instance 1: ';' after the length 10: numbers are separated by white space, not "
         "semicolons"},
        {"10 2 1 R 5 L\n9 L\n", strict,
         "ants: batch.txt:2:3: instance 2: heading 'L' where the ant count should begin: instance 1 may have more "
         "entries than its count of 2 says"},
        {"10 3\n1 R\n5 L\n10 1\n3 R\n", strict,
         "ants: batch.txt:4:1: instance 1, ant 3: 10 1 reads as a header: the instance may have fewer entries than "
         "its count of 3 says"},
        {"10\n1 R\n5 L\n", strict,
         "ants: batch.txt:1:1: instance 1: the header has a length but no ant count: 1 R reads as an ant's entry"},
        {"10 2\nR 3\nL 5\n", strict,
         "ants: batch.txt:2:1: instance 1, ant 1: the entry R 3 is written heading first: write 3 R"},
        {"10 2 R 3 L 5\n", strict,
         "ants: batch.txt:1:6: instance 1, ant 1: 'R' where a position should begin: the header may have no ant count "
         "(2 R reads as an ant's entry), or the entries be written heading first (R 3: write 3 R)"},
        {"10 2\nl R\n5 L\n", strict,
         "ants: batch.txt:2:1: instance 1, ant 1: 'l' where a position should begin: letters for digits; write 1"},
        {"10 2\n1 Right\n5 Left\n", strict,
         "ants: batch.txt:2:3: instance 1, ant 1: heading 'Right' is a word: write R"},
        {"10 1 1 cm R\n", strict,
         "ants: batch.txt:1:8: instance 1, ant 1: heading 'cm' is a unit before the heading R: delete it"},
        {"3\n10 2\n1 R\n5 L\n10 1\n3 R\n", strict,
         "ants: batch.txt:1:1: instance 1: the input begins with 3 alone on its line, as files with a count of "
         "instances do: ants reads no such count; delete that line"},
        {"# ants\n10 1 3 R\n", strict,
         "ants: batch.txt:1:1: instance 1: '#' where a length should begin: the input has no comments"},
        {"length count\n10 1\n3 R\n", strict,
         "ants: batch.txt:1:1: instance 1: 'length count' where a length should begin: ants reads no header row; the "
         "first line of an instance is its length and its ant count"},
        {"x 10 1 3 R\n", strict,
         "ants: batch.txt:1:1: instance 1: 'x' where a length should begin: the first line of an instance is its "
         "length and its ant count"},
        {"10 1 5 R\xc3\xbc"
         "ckw\xc3\xa4rts\n",
         strict,
         "ants: batch.txt:1:8: instance 1, ant 1: heading 'R\xc3\xbc"
         "ckw\xc3\xa4rts' is a word: write R or L"},
        {"1.000000000000000000e+01 1 3 R\n", strict,
         "ants: batch.txt:1:1: instance 1: the length 1.000000000000000000e+01 is written in scientific notation: "
         "write 10"},
        {"1O 1 3 R\n", strict,
         "ants: batch.txt:1:1: instance 1: the length 1O is written with a letter O for a zero: write 10"},
        {"10x3\n1 R\n5 L\n9 L\n", strict,
         "ants: batch.txt:1:1: instance 1: the header 10x3 has 'x' between its length and its ant count: write 10 3"},
        {"10,00,000 1 3 R\n", strict,
         "ants: batch.txt:1:1: instance 1: the length 10,00,000 is written with a separator: write 1000000"},
        {"Ten 3\n1 R\n5 L\n9 L\n", strict,
         "ants: batch.txt:1:1: instance 1: 'Ten' where a length should begin: a number written in words; write 10"},
        {"10 3\nR L L\n1 5 9\n", strict,
         "ants: batch.txt:2:1: instance 1, ant 1: 'R' where a position should begin: the headings are on one line and "
         "the positions on the next; the entries go one to a line, position first (1 R)"},
        {"10 3\n1 5 9\nR L L\n", strict,
         "ants: batch.txt:2:1: instance 1, ant 1: the positions are on one line and the headings on the next; the "
         "entries go one to a line, position first (1 R)"},
        {"10 3\n1 R; 5 L; 9 L\n", strict,
         "ants: batch.txt:2:4: instance 1, ant 2: ';' after the heading R: entries are separated by white space, not "
         "semicolons"},
        {"10 1 3 \xef\xbc\xb2\n", strict,
         "ants: batch.txt:1:8: instance 1, ant 1: heading '\xef\xbc\xb2' (U+FF32 FULLWIDTH LATIN CAPITAL LETTER R) is "
         "neither L nor R: write R"},
        {"10 1 3 \xf0\x9d\x91\x85\n", strict,
         "ants: batch.txt:1:8: instance 1, ant 1: heading '\xf0\x9d\x91\x85' (U+1D445 MATHEMATICAL ITALIC CAPITAL R) "
         "is neither L nor R: write R"},
        {"10 1 3 \xe5\x8f\xb3\n", strict,
         "ants: batch.txt:1:8: instance 1, ant 1: heading '\xe5\x8f\xb3' (U+53F3 CJK UNIFIED IDEOGRAPH-53F3) is "
         "neither L nor R: write R"},
        {"10 1 3 \xf0\x9f\x90\x9c\n", strict,
         "ants: batch.txt:1:8: instance 1, ant 1: heading '\xf0\x9f\x90\x9c' (U+1F41C ANT) is neither L nor R"},
        {"10 1 3 \xef\x83\xa0\n", strict,
         "ants: batch.txt:1:8: instance 1, ant 1: heading U+F0E0 (a private-use character) is neither L nor R"},
        {"10 1 3 \xe0\xa4\xa6\xe0\xa4\xbe\xe0\xa4\xaf\xe0\xa4\xbe\xe0\xa4\x81\n", strict,
         "ants: batch.txt:1:8: instance 1, ant 1: heading '\xe0\xa4\xa6\xe0\xa4\xbe\xe0\xa4\xaf\xe0\xa4\xbe\xe0"
         "\xa4\x81' is a word: write R or L"},
        {"10 1 3\xc2\xa0R\n", strict,
         "ants: batch.txt:1:7: instance 1, ant 1: heading U+00A0 (NO-BREAK SPACE) is neither L nor R: write a plain "
         "space"},
        {"10 1 3\xef\xb8\x8f\xe2\x83\xa3 R\n", strict,
         "ants: batch.txt:1:7: instance 1, ant 1: U+FE0F U+20E3 (VARIATION SELECTOR-16, COMBINING ENCLOSING KEYCAP) "
         "after the position 3 combine with it: delete them"},
        {"10 1\xc2\x85"
         "3 R\n",
         strict,
         "ants: batch.txt:1:5: instance 1, ant 1: U+0085 (NEXT LINE) where a position should begin: a line end of "
         "some old systems; write a line feed"},
        {"10 1 3 \x93R\x94\n", strict,
         "ants: batch.txt:1:8: instance 1, ant 1: heading byte 0x93 (\xe2\x80\x9c in Windows-1252) is neither L nor "
         "R: the input looks like Windows-1252; save it as UTF-8"},
        {"10 1 3 \xa0R\n", strict,
         "ants: batch.txt:1:8: instance 1, ant 1: heading byte 0xa0 (U+00A0 NO-BREAK SPACE in Windows-1252) is "
         "neither L nor R: the input looks like Windows-1252; save it as UTF-8"},
        // Exit status
        {"10 0 x\n", {}, "ants: standard input:1:4: warning: instance 1: ant count 0 is below 1"},
        {"10 0 x\n", {}, "ants: standard input:1:6: instance 2: 'x' where a length should begin"},
    };
    return all;
}

// The lines of README's examples that are messages: those that begin with
// "ants: " inside a block of code.
std::vector<std::string> shown_in_readme() {
    // Kept in README's order, with repeats: a message shown twice is listed twice, and one row
    // serves both.
    std::vector<std::string> lines;
    std::istringstream text(contents(README));
    // Flipped by each fence line, so it is true between an opening fence and its closing one. An
    // odd fence would swap text and code for the rest of the file.
    bool code = false;
    // getline drops the line feed, which makes these lines comparable with the rows' line fields.
    // A carriage return would stay, as the file is read in binary, and no row would then match.
    for (std::string line; std::getline(text, line);) {
        // Compares the start of the line only, so a fence followed by a language name counts too,
        // while an indented one does not. The fence line itself is never collected, because the
        // message test is in the else branch.
        if (line.rfind("```", 0) == 0)
            code = !code;
        else if (code && line.rfind("ants: ", 0) == 0)
            lines.push_back(line);
    }
    return lines;
}

// What the program says for a row: run on the row's input, from a file named
// as the message names it where it names one, with that name put back.
std::string said(const shown_message& m) {
    // What is not set here, such as the time limit, keeps the defaults of setup.
    setup how;
    how.args = m.args;
    std::string input = m.input;
    // Declared outside the branch below so that the scratch file's object lives until the program
    // has run and its output has been rewritten; inside the branch it would be destroyed before
    // run() starts.
    std::unique_ptr<scratch> file;
    // The pair for rows that read the example: the program prints the path it was given, README a
    // shorter one. For rows on standard input the path does not occur in the output, and the loop
    // below changes nothing.
    std::string named = EXAMPLES "/typos.txt";
    std::string as_shown = "examples/typos.txt";
    // rfind with position 0 tests for a prefix. "ants: batch.txt:4:7: ..." takes this branch;
    // "ants: standard input:1:10: ..." does not, and its input stays on standard input.
    if (m.line.rfind("ants: batch.txt:", 0) == 0) {
        file = std::make_unique<scratch>();
        file->write(m.input);
        how.args.push_back(file->path);
        // The text is in the file now; standard input is left empty so that the program can get it
        // from the named file alone.
        input.clear();
        named = file->path;
        as_shown = "batch.txt";
    }
    // Only standard error is kept; these tests check neither the answers nor the exit status. A
    // program that overruns its time makes run() throw, which fails the test.
    std::string err = run(ANTS, input, how).err;
    // Each search starts after the name just put in, so that the replacement is not searched
    // again, which could go on for ever if it contained the name sought. With a path of "/tmp/a",
    // "ants: /tmp/a:4:7:" has it at 6; "batch.txt" is 9 long, so the next search starts at 15, on
    // ":4:7:".
    for (std::size_t at = 0; (at = err.find(named, at)) != std::string::npos; at += as_shown.size())
        err.replace(at, named.size(), as_shown);
    return err;
}

// Runs the program once for each row, and goes on after a mismatch so that one run of the test
// reports every stale row.
TEST(Readme, MessagesAreWhatTheProgramSays) {
    for (const shown_message& m : messages()) {
        SCOPED_TRACE(testing::Message() << "input: \"" << m.input << "\"");
        const std::string err = said(m);
        // The line feeds on both sides make this a match of a whole line: without the last one, a
        // row ending in "write 10" would also accept "write 10000". The one put before err lets
        // its first line match as well. Other lines around the expected one are allowed.
        EXPECT_NE(("\n" + err).find("\n" + m.line + "\n"), std::string::npos)
            << "README shows: " << m.line << "\nthe program says:\n"
            << err;
    }
}

// Every message that README shows is one of the rows above, and every row is
// one that README shows: an example added, or reworded, comes with its row.
TEST(Readme, EveryMessageShownIsChecked) {
    // Read once and used for both directions of the comparison below.
    const std::vector<std::string> shown = shown_in_readme();
    // With no lines found, the first loop would pass without checking anything and the second
    // would fail for every row. Stopping here gives one clear failure when README cannot be read
    // or its fences are no longer recognised.
    ASSERT_GT(shown.size(), 40U);
    for (const std::string& line : shown) {
        // Equality of the full text, places included, so a changed column in README needs the same
        // change in its row.
        const bool checked =
            std::any_of(messages().begin(), messages().end(), [&](const shown_message& m) { return m.line == line; });
        EXPECT_TRUE(checked) << "README shows a message no row checks: " << line;
    }
    // The other direction: a row whose message has left README fails here, even though the program
    // may still print it.
    for (const shown_message& m : messages())
        EXPECT_NE(std::find(shown.begin(), shown.end(), m.line), shown.end()) << "README no longer shows: " << m.line;
}

} // namespace
