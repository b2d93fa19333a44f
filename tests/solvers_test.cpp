// Both solvers end to end, the counting one that ships and the one that moves
// the ants pass by pass: the same input read alike, the same answers on the
// stick, and the same ends of a reading (a read or memory that fails, output
// that cannot be written, a number past 32 bits, a header that nothing
// consumes).

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "answers.hpp"
#include "run.hpp"
#include "seed.hpp"

namespace {

// Both solvers answer every instance on the stick alike, read the same input,
// and so must fail on it alike.
// Each named by a short word, which test logs show beside the test's name.
class BothSolvers : public testing::TestWithParam<std::string> {
protected:
    std::string program() const { return GetParam() == "counting" ? ANTS : ANTS_SIM; }
};

TEST_P(BothSolvers, OneInstanceEach) {
    const std::vector<row> rows{
        {"10 1 3 L\n", line(3, 3)},
        {"10 1 3 R\n", line(7, 3)},
        {"1 1 0 R\n", line(1, 0)},
        {"10 3 1 R 5 L 9 L\n", line(9, 5, 9)},
        {"13 4 2 R 6 L 7 L 11 R\n", line(11, 7)},
        {"10 2 0 R 10 L\n", line(10, 0, 10)},
        {"10 2 0 L 10 R\n", line(0, 0, 10)},
        {"10 2 4 R 6 L\n", line(6, 4, 6)},
        // the last fall at the left end, and the ants given out of order
        {"10 3 9 L 2 R 8 R\n", line(9, 2)},
        {"10 2 6 R 3 L\n", line(4, 6)},
        // every ant faces left: the rightmost falls last
        {"100 2 3 L 5 L\n", line(5, 5)},
    };
    expect_answers(program(), rows);
}

TEST_P(BothSolvers, InputForms) {
    const std::vector<row> rows{
        // the last byte of the input is the heading
        {"10 1 3 R", line(7, 3)},
        // a trailing header with no ants gives no line
        {"10 1 3 R\n10 2\n", line(7, 3)},
        {"10 1 3 R 10 2", line(7, 3)},
        // only an upper-case L faces left
        {"10 1 3 l\n", line(7, 3)},
        {"10 1 3 #\n", line(7, 3)},
        {"10 1 5L\n", line(5, 5)},
        {"10 2 3L4R\n", line(6, 4)},
        // line breaks carry no meaning; CR LF reads as LF
        {"10 1 3 R 10 2 4 R 6 L", line(7, 3) + line(6, 4, 6)},
        {"10\n1\n3\nR\n10\n2\n4\nR\n6\nL\n", line(7, 3) + line(6, 4, 6)},
        {"10 1\r\n3 R\r\n10 2\r\n4 R\r\n6 L\r\n", line(7, 3) + line(6, 4, 6)},
        {"\t 10 1 \f3\vR\n\n", line(7, 3)},
        // a stray character after an instance is the heading of one more
        // repeat of it, with the position read last
        {"10 1 3 R x", line(7, 3) + line(7, 3)},
        {"10 1 3 L x", line(3, 3) + line(7, 3)},
        {"10 1 3 L xyz", line(3, 3) + line(7, 3) + line(7, 3) + line(7, 3)},
        // so is a sign before no number where a length should stand: the
        // length read last stays
        {"10 1 3 R - 1 3 R", line(7, 3) + line(7, 3)},
        // a byte-order mark is skipped at the very start only; elsewhere each
        // of its bytes is a stray character
        {"10 1 3 L \xEF\xBB\xBF"
         "10 1 4 L",
         line(3, 3) + line(7, 3) + line(7, 3) + line(7, 3) + line(4, 4)},
        {"", ""},
        {" \n\t\r\n", ""},
    };
    expect_answers(program(), rows);
}

TEST_P(BothSolvers, ByteOrderMarkFirst) {
    expect_answers(program(), {{"\xEF\xBB\xBF"
                                "10 1\r\n3 R\r\n10 2\r\n4 R\r\n6 L\r\n",
                                line(7, 3) + line(6, 4, 6)}});
}

TEST_P(BothSolvers, HeadersWithoutAnts) {
    const std::vector<row> rows{
        {"10 0\n10 -3\n10 1 3 R\n", line(7, 3)},
        {"10 1 3 R 10 0 10 -2147483648 10 1 4 L", line(7, 3) + line(4, 4)},
        // after a header without ants, what can begin a number lets the run go
        // on: a digit, a sign, or the white space after a lone sign, which the
        // next conversion skips
        {"10 0 09 1 3 R", line(6, 3)},
        {"10 0 9 1 3 R", line(6, 3)},
        {"10 0 +9 1 3 R", line(6, 3)},
        {"10 0 -0 1 0 R", line(0, 0)},
        {"10 0 7 - 3 1 R", line(3, 0)},
        {"10 0 7 -\t9 1 3 R", line(6, 3)},
        {"10 0 7 -\r9 1 3 R", line(6, 3)},
        {"10 0 7 -\f9 1 3 R", line(6, 3)},
    };
    expect_answers(program(), rows);
}

TEST_P(BothSolvers, UnreadableInput) {
    setup how;
    how.stdin_path = "/";
    const outcome got = run(program(), "", how);
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err, "ants: standard input: Is a directory\n");
    EXPECT_EQ(got.status, 1);
}

TEST_P(BothSolvers, UnwritableOutput) {
    setup how;
    how.stdout_path = "/dev/full";
    // The one-ant line and the two-ant line, each the only line of its run.
    for (const char* input : {"10 1 3 R\n", "10 2 4 R 6 L\n"}) {
        SCOPED_TRACE(testing::Message() << "input: \"" << input << "\"");
        const outcome got = run(program(), input, how);
        EXPECT_EQ(got.err, "ants: standard output: No space left on device\n");
        EXPECT_EQ(got.status, 1);
    }
}

// Entries that are all there and need more memory than may be had.
TEST_P(BothSolvers, OutOfMemoryKeepsEarlierAnswers) {
#ifdef ANTS_SANITIZED
    GTEST_SKIP() << "AddressSanitizer reserves its shadow memory up front and cannot run under a memory limit";
#endif
    constexpr int n = 4'000'000; // 48 MB of ants, and as much again in counts or a queue
    std::string input = "10 1 3 R\n10 " + std::to_string(n) + '\n';
    input.reserve(input.size() + 4 * n);
    for (int i = 0; i < n; ++i) input += "0 L\n";
    setup how;
    how.memory = 64UL << 20;
    const outcome got = run(program(), input, how);
    EXPECT_EQ(got.out, line(7, 3));
    EXPECT_EQ(without_warnings(got.err), "ants: standard input:2:1: instance 2: out of memory for 4000000 ants\n");
    EXPECT_EQ(got.status, 1);
}

// A writer that waits for each answer before it sends the next instance, with
// the input still open, must get it: nothing may wait for more input once an
// instance's last entry has arrived.
TEST_P(BothSolvers, AnswersEachInstanceAsSoonAsItsLastEntryArrives) {
    const std::vector<row> rounds{
        {"10 1 3 R\n", line(7, 3)},                         // a trailing newline
        {"10 1 3 L\r\n", line(3, 3)},                       // CR LF
        {"10 2 4 R 6 L", line(6, 4, 6)},                    // nothing at all after the last heading
        {"\n10 1 5L", line(5, 5)},                          // the heading glued to the position
        {" 13\n4\n2\nR\n6\nL\n7\nL\n11\nR\n", line(11, 7)}, // entries spread over lines
    };
    coprocess child(program());
    for (const row& r : rounds) {
        SCOPED_TRACE(testing::Message() << "round: \"" << r.input << "\"");
        child.send(r.input);
        EXPECT_EQ(child.line(), r.expected);
    }
    const outcome rest = child.finish();
    EXPECT_EQ(rest.out, "");
    EXPECT_EQ(rest.err, "");
    EXPECT_EQ(rest.status, 0);
}

// A read that fails after some input: the instances read in full are
// answered, one cut off by the error is not.
TEST_P(BothSolvers, ReadErrorAfterSomeInput) {
    const std::vector<row> rows{
        {"10 1 3 R", line(7, 3)},
        {"10 1 3 R\n10 2 4 R 5", line(7, 3)},
        // right after white space, between instances and inside one
        {"10 1 3 R\n", line(7, 3)},
        {"10 1 3 R\n10 2 4 R ", line(7, 3)},
    };
    setup how;
    how.hangup = true;
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "input: \"" << r.input << "\"");
        const outcome got = run(program(), r.input, how);
        EXPECT_EQ(got.out, r.expected);
        EXPECT_EQ(got.err, "ants: standard input: Input/output error\n");
        EXPECT_EQ(got.status, 1);
    }
}

TEST_P(BothSolvers, HeaderThatNothingConsumes) {
    const auto stop = [](const std::string& where, const std::string& found, const char* wanted = "a length") {
        return "ants: standard input:" + where + ": " + found + " where " + wanted + " should begin\n";
    };
    const std::vector<fault_row> rows{
        // after a header read whole, the next instance's header should begin
        {"10 0 x", "", stop("1:6: instance 2", "'x'")},
        {"10 1 4 L 10 0 .", line(4, 4), stop("1:15: instance 3", "'.'")},
        // in a header that fails to read, its own: where its length (or a
        // sign) was taken, the count should begin
        {"10 -1 -x", "", stop("1:8: instance 2", "'x'", "the ant count")},
        {"10 x", "", stop("1:4: instance 1", "'x'", "the ant count")},
        {"\x01", "", stop("1:1: instance 1", "byte 0x01 (START OF HEADING)")},
        // the printable range, from its first character to its last
        {"10 0 !", "", stop("1:6: instance 2", "'!'")},
        {"10 0 ~", "", stop("1:6: instance 2", "'~'")},
        {"10 0 \x7f", "", stop("1:6: instance 2", "byte 0x7f (DELETE)")},
        // the first byte of a UTF-16 mark, alone or with a byte that does not
        // complete it
        {"\xff"
         "10 1 3 R",
         "", stop("1:1: instance 1", "byte 0xff")},
        {"\xfe", "", stop("1:1: instance 1", "byte 0xfe")},
        {"\xff\xff", "", stop("1:1: instance 1", "byte 0xff")},
        {"\xfe\xfe"
         "10 1 3 R",
         "", stop("1:1: instance 1", "byte 0xfe")},
        // the first bytes of a byte-order mark, but not all of it, or the
        // first of a character
        {"\xEF\xBB"
         "10 1 3 R",
         "", stop("1:1: instance 1", "byte 0xef")},
        {"\xEF\xBC\x93", "",
         "ants: standard input:1:1: instance 1: '\xEF\xBC\x93' (U+FF13 FULLWIDTH DIGIT THREE) where a length should "
         "begin: write 3\n"},
        // a separator after a count, which is below 1 here, and no digit
        // after it: the count
        {"10 0, 1 R", "", "ants: standard input:1:4: instance 1: ant count 0 is below 1\n"},
        {"-5. 1 R", "", "ants: standard input:1:1: instance 1: length -5 is below 0\n"},
        // the typos that such a stop most likely shows
        {"10 1 3 R\n10 0\nR 10 1 3 R\n", line(7, 3),
         "ants: standard input:3:1: instance 3: heading 'R' where a length should begin: instance 2 "
         "may have more entries than its count of 0 says\n"},
        {"10,000,000 2 1 R 5 L\n", "",
         "ants: standard input:1:1: instance 1: the length 10,000,000 is written with a separator: write 10000000\n"},
        {"10 0.5 1 R\n", "", "ants: standard input:1:4: instance 1: the ant count 0.5 is not a whole number\n"},
        // a negative number with a separator: its sign once, and why the count
        // it would be is refused
        {"10 -1,000,000 1 R\n", "",
         "ants: standard input:1:4: instance 1: the ant count -1,000,000 is written with a separator: -1000000 is "
         "below 1\n"},
        // a point apart from the number before it, or with no number before it
        {"10 0 .5", "", stop("1:6: instance 2", "'.'")},
        {".5", "", stop("1:1: instance 1", "'.'")},
        {",5", "", stop("1:1: instance 1", "','")},
        // a heading letter of either case; before the first instance, no
        // instance can have more entries
        {"10 1 3 R\n10 0\nl 10 1 3 R\n", line(7, 3),
         "ants: standard input:3:1: instance 3: heading 'l' where a length should begin: instance 2 "
         "may have more entries than its count of 0 says\n"},
        {"R 10 1 3 R\n", "",
         "ants: standard input:1:1: instance 1: 'R' where a length should begin: the first line of an instance is "
         "its length and its ant count\n"},
        {"# ants\n10 1 3 R\n", "",
         "ants: standard input:1:1: instance 1: '#' where a length should begin: the input has no comments\n"},
        {"\xff\xfe"
         "1",
         "",
         "ants: standard input:1:1: instance 1: the input is UTF-16 (it begins with bytes ff fe), and ants reads ASCII "
         "or UTF-8: save it as UTF-8 (in Notepad: Save As, Encoding UTF-8) or write it with Set-Content -Encoding "
         "ascii (in PowerShell)\n"},
    };
    expect_faults(program(), rows);
}

// Numbers as a person may write them: signs, leading zeros beyond any width.
TEST_P(BothSolvers, NumbersThatFit) {
    const std::vector<row> rows{
        {"+0010 1 +3 R\n", line(7, 3)},
        {"10 1 -0 R\n", line(10, 0)},
        {"10 1 00000000003 L\n", line(3, 3)},
        {"10 1 000000000003L\n", line(3, 3)},
        {"00000000000000000000000000000010 00000000000000000000000000000001 3 R\n", line(7, 3)},
        {"10 1 -0000000000000000000000000000000000000 R\n", line(10, 0)},
    };
    expect_answers(program(), rows);
}

// A number outside the 32-bit range, in any field and of any length, ends the
// run with a message that names the field and the instance; the lines before
// it stay written. Nothing is wrapped round into a number nobody wrote.
TEST_P(BothSolvers, NumbersOutOfRange) {
    const auto fit = [](const std::string& where) {
        return "ants: standard input:" + where + " does not fit in 32 bits (-2147483648 to 2147483647)\n";
    };
    const std::vector<fault_row> rows{
        {"2147483648 1 3 R", "", fit("1:1: instance 1: the length")},
        {"-2147483649 1 3 R", "", fit("1:1: instance 1: the length")},
        {"4294967306 1 3 R", "", fit("1:1: instance 1: the length")},
        {"10 2147483648 3 R", "", fit("1:4: instance 1: the ant count")},
        {"10 -2147483649 3 R", "", fit("1:4: instance 1: the ant count")},
        {"10 1 3 R 10 1 3000000000 L", line(7, 3), fit("1:15: instance 2, ant 1: the position")},
        {"10 2 3 R -2147483649 L", "", fit("1:10: instance 1, ant 2: the position")},
        // eleven digits, whole in one chunk of the reader; and more
        {"10 1 21474836470 R", "", fit("1:6: instance 1, ant 1: the position")},
        {"10 1 2147483647000 R", "", fit("1:6: instance 1, ant 1: the position")},
        // beyond 64 bits, and beyond with leading zeros
        {"10 1 18446744073709551626 R", "", fit("1:6: instance 1, ant 1: the position")},
        {"10 1 -99999999999999999999999999999999 R", "", fit("1:6: instance 1, ant 1: the position")},
        {"10 1 00000000000000000000002147483648 R", "", fit("1:6: instance 1, ant 1: the position")},
        // the place after a tab, at a stop and one column either side of it
        {"10 1 3 R\n123456\t99999999999", line(7, 3), fit("2:9: instance 2: the ant count")},
        {"10 1 3 R\n1234567\t99999999999", line(7, 3), fit("2:9: instance 2: the ant count")},
        {"10 1 3 R\n12345678\t99999999999", line(7, 3), fit("2:17: instance 2: the ant count")},
        // a lone sign where a position should begin takes the byte after it
        // as the heading, white space or not: the place after that byte
        {"10 1 3 R\n10 1 -\t99999999999", line(7, 3) + line(7, 3), fit("2:9: instance 3: the length")},
        {"10 1 3 R\n10  1 -\t99999999999", line(7, 3) + line(7, 3), fit("2:9: instance 3: the length")},
        {"10 1 3 R\n10   1 -\t99999999999", line(7, 3) + line(7, 3), fit("2:17: instance 3: the length")},
        {"10 1 3 R\n10 1 -\n99999999999", line(7, 3) + line(7, 3), fit("3:1: instance 3: the length")},
    };
    expect_faults(program(), rows);
}

// A number is out of range from the digit that takes it out: the run ends
// there, with the input still open and nothing after that digit sent.
TEST_P(BothSolvers, NumberOutOfRangeSaidAtOnce) {
    coprocess child(program());
    child.send("10 1 3 R\n10 1 -21474836480");
    EXPECT_EQ(child.line(), line(7, 3));
    const outcome got = child.end();
    EXPECT_EQ(got.out, "");
    EXPECT_EQ(got.err,
              "ants: standard input:2:6: instance 2, ant 1: the position does not fit in 32 bits (-2147483648 to "
              "2147483647)\n");
    EXPECT_EQ(got.status, 1);
}

INSTANTIATE_TEST_SUITE_P(Programs, BothSolvers, testing::Values("counting", "passes"),
                         [](const auto& param) { return param.param; });

} // namespace
