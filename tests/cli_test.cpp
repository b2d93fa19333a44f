// The shipped program end to end: standard input in; standard output,
// standard error and exit status out.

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

std::string slurp(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

// Ants off the stick or on one spot: the two solvers part ways here.
TEST(Answers, OffTheStickOrOnOneSpot) {
    const std::vector<row> rows{
        {"10 2 12 R 3 L\n", line(3, 3)},
        {"10 1 12 R\n", line(0, 12)},
        {"10 2 4 R 4 R\n", line(6, 4)},
        {"10 1 11 L\n", line(11, 11)},
    };
    expect_answers(ANTS, rows);
}

// An instance cut short by the end of the input repeats the entry read last:
// two ants on one spot, which only the counting solver answers.
TEST(CutShort, RepeatsTheEntryReadLast) { expect_answers(ANTS, {{"10 1\n3 R\n10 2\n4", line(7, 3) + line(6, 4)}}); }

// However many entries a cut-short instance lacks, its line is that of the
// instance with each of them written out as a repeat of the entry read last.
// The entries given may share positions and leave the stick; the input may
// end after an entry's position, whose heading is then the one read before.
TEST(CutShort, SameLineAsTheRepeatsWrittenOut) {
    const unsigned seed = test_seed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    const int factors[] = {2, 3, 4, 7, 10, 100, 1000};
    constexpr int rounds = 150;
    // Each cut-short instance a file of its own, so that its input ends
    // there; all of them read by one run.
    std::vector<std::unique_ptr<scratch>> files;
    setup cut_short;
    std::string written;
    for (int round = 0; round < rounds; ++round) {
        const int l = std::uniform_int_distribution(0, 30)(rng);
        const int given = std::uniform_int_distribution(1, 8)(rng);
        const int n = given * factors[std::uniform_int_distribution(0, 6)(rng)];
        std::string header = std::to_string(l) + ' ' + std::to_string(n) + '\n';
        std::string entries, last;
        char heading = 'R';
        for (int i = 0; i < given; ++i) {
            const std::string x = std::to_string(std::uniform_int_distribution(-2, l + 2)(rng));
            const bool cut = i == given - 1 && given > 1 && rng() % 3 == 0;
            if (!cut) heading = "LRl"[rng() % 3];
            last = x + ' ' + heading + '\n';
            entries += cut ? x : last;
        }
        files.push_back(std::make_unique<scratch>());
        files.back()->write(header + entries);
        cut_short.args.push_back(files.back()->path);
        written += header + entries + (entries.back() == '\n' ? "" : std::string(" ") + heading + '\n');
        for (int i = given; i < n; ++i) written += last;
    }
    const outcome got = run(ANTS, "", cut_short);
    ASSERT_EQ(got.status, 0) << got.err;
    ASSERT_EQ(std::count(got.out.begin(), got.out.end(), '\n'), rounds);
    EXPECT_EQ(run(ANTS, written).out, got.out);
}

// A count far beyond the entries given costs no more than those entries: the
// declared count is not reserved where it cannot be had, nor read as entries.
TEST(CutShort, HugeCountOfOneEntry) {
    const std::string input = "10 2000000000 1 R\n";
    const outcome got = run(ANTS, input);
    EXPECT_EQ(got.out, line(9, 1));
    EXPECT_EQ(got.status, 0);
    EXPECT_LT(got.peak_kb, 64L << 10);
#ifndef ANTS_SANITIZED // its shadow memory needs more address space than that
    setup how;
    how.memory = 500000UL << 10;
    const outcome limited = run(ANTS, input, how);
    EXPECT_EQ(limited.out, line(9, 1));
    EXPECT_EQ(without_warnings(limited.err), "");
    EXPECT_EQ(limited.status, 0);
#endif
}

// The example is posed: answers alone, with --strict too. The one with the
// typos people make says where the first of them is, as README shows it.
TEST(Answers, ExampleFiles) {
    for (const bool strict : {false, true}) {
        setup how;
        if (strict) how.args = {"--strict"};
        const outcome got = run(ANTS, slurp(EXAMPLES "/input.txt"), how);
        EXPECT_EQ(got.out, slurp(EXAMPLES "/output.txt"));
        EXPECT_EQ(got.err, "");
        EXPECT_EQ(got.status, 0);
    }
    const outcome typos = run(ANTS, slurp(EXAMPLES "/typos.txt"));
    EXPECT_EQ(std::count(typos.out.begin(), typos.out.end(), '\n'), 10);
    EXPECT_EQ(typos.err, "ants: standard input:2:3: warning: instance 1, ant 1: heading 'Right' is a word: write R\n"
                         "ants: standard input: warning: 9 instances are not puzzles as posed; --strict stops at the "
                         "first\n");
}

// More ants than the sort orders by insertion alone, all on one spot; and more
// input than the input buffer holds.
TEST(Answers, Sizes) {
    std::string spot = "100 40";
    for (int i = 0; i < 40; ++i) spot += i % 2 ? " 50 L" : " 50 R";
    expect_answers(ANTS, {{spot.c_str(), line(50, 50, 50)}});

    std::string input, output;
    for (int i = 0; i < 2000; ++i) {
        input += slurp(EXAMPLES "/input.txt");
        output += slurp(EXAMPLES "/output.txt");
    }
    ASSERT_GT(input.size(), 2U << 16);
    const outcome got = run(ANTS, input);
    EXPECT_EQ(got.out, output);
    EXPECT_EQ(without_warnings(got.err), "");
    EXPECT_EQ(got.status, 0);
}

// An instance whose ant array and both count arrays are large enough to be
// mapped on their own, for huge pages.
TEST(Answers, LargeInstance) {
    constexpr int n = 1'100'000; // 4.4 MB in each count array
    std::string input = std::to_string(n + 1) + ' ' + std::to_string(n) + '\n';
    for (int x = n; x >= 1; --x) input += std::to_string(x) + (x % 2 ? " R\n" : " L\n");
    // The ants at 1..n, the even ones facing left: n / 2 leave by the left end,
    // so the ants at n / 2 and n / 2 + 1 are the last at either end. The ant at
    // 1 facing right and the one at n facing left both need n seconds, and
    // 1 + n is the length: both ends see their last ant at once.
    setup how;
    how.seconds = 60;
    const outcome got = run(ANTS, input, how);
    EXPECT_EQ(got.out, line(n, n / 2, n / 2 + 1));
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
}

TEST(Answers, Wide) {
    const std::vector<row> rows{
        // the length minus a negative position, and the sum of two positions,
        // leave the 32-bit range
        {"2147483647 1 -2147483648 R\n", line(4294967295LL, -2147483648LL)},
        {"2000000000 2 1500000000 R 1600000000 L\n", line(1600000000, 1500000000)},
        {"2147483647 2 1073741823 R 1073741824 L\n", line(1073741824, 1073741823, 1073741824)},
        {"-2147483648 2 2147483647 R -2147483648 L\n", line(0, -2147483648LL)},
    };
    expect_answers(ANTS, rows);
}

TEST(Answers, VariablesStartAtZero) {
    const std::vector<row> rows{
        {"10 1 R\n", line(10, 0)}, // no position read yet
        {"- 1 3 R\n", line(0, 3)}, // no length read yet
        {"10 2 3", line(7, 3)},    // no heading read yet
    };
    expect_answers(ANTS, rows);
}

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

// Without --strict, a warning is said as soon as the bytes that show it are
// in, as an answer is: a writer that waits for it, with the input still open,
// before it sends more must get it. Where its words wait for the digits after
// a point, it comes once those, and the byte after them, are in.
TEST(Warnings, SaidBeforeMoreInputComes) {
    struct round {
        std::string sent;    // and the input left open
        std::string warning; // then awaited on standard error,
        std::string answers; // and these on standard output
        std::string more;    // sent after them, before the input is closed
        std::string rest;    // the answers to that
        std::string last;    // the end of standard error
    };
    const auto warning = [](const std::string& place, const std::string& what) {
        return "ants: standard input:" + place + ": warning: " + what + "\n";
    };
    const auto unposed = [](int count) {
        return "ants: standard input: warning: " + std::to_string(count) +
               " instances are not puzzles as posed; --strict stops at the first\n";
    };
    const std::vector<round> rounds{
        {"10 1\n3 X\n", warning("2:3", "instance 1, ant 1: heading 'X' is neither L nor R"), line(7, 3), "10 1 4 L\n",
         line(4, 4), ""},
        {"10 1\n3.5 R\n", warning("2:1", "instance 1, ant 1: the position 3.5 is not a whole number"),
         line(7, 3) + line(2, 3), "10 1 4 L\n", line(4, 4),
         "ants: standard input: warning: 2 instances are not puzzles as posed; --strict stops at the first\n"},
        // a header that gives no line
        {"10 -1\n", warning("1:4", "instance 1: ant count -1 is below 1"), "", "10 1 4 L\n", line(4, 4), ""},
        // said before the heading of the ant at fault comes
        {"10 1 3 R\n10 1 11\n", warning("2:6", "instance 2, ant 1: position 11 is off the stick (0 to 10)"), line(7, 3),
         "L\n", line(11, 11), ""},
        // the rest of a word or a character: said once the byte after it is in
        {"10 1\n3 Right\n", warning("2:3", "instance 1, ant 1: heading 'Right' is a word: write R"),
         line(7, 3) + line(7, 3) + line(7, 3) + line(7, 3) + line(7, 3), "", "", unposed(4)},
        {"10 2\n3 R\n4 Left\n", warning("3:3", "instance 1, ant 2: heading 'Left' is a word: write L"),
         line(7, 4) + line(6, 4), "", line(6, 4), unposed(2)},
        {"10 1\n3 \xe2\x80\x9cR\n",
         warning("2:3", "instance 1, ant 1: heading '\xe2\x80\x9c' (U+201C LEFT DOUBLE QUOTATION MARK) is neither L "
                        "nor R: delete it"),
         line(7, 3) + line(7, 3) + line(7, 3) + line(7, 3), "", "", unposed(4)},
    };
    for (const round& r : rounds) {
        SCOPED_TRACE(testing::Message() << "sent: \"" << r.sent << "\"");
        try {
            coprocess child(ANTS);
            child.send(r.sent);
            EXPECT_EQ(child.error_line(), r.warning);
            std::string answers;
            while (answers.size() < r.answers.size()) answers += child.line();
            EXPECT_EQ(answers, r.answers);
            child.send(r.more);
            const outcome got = child.finish();
            EXPECT_EQ(got.out, r.rest);
            EXPECT_EQ(got.err, r.last);
            EXPECT_EQ(got.status, 0);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
    }
}

// Seeded so that a failure can be replayed; the seed is in the message.
// Positions may repeat and leave the stick: the line must not depend on the
// order of the entries even then.
TEST(Properties, OrderOfAntsDoesNotChangeTheLine) {
    const unsigned seed = test_seed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    constexpr int shuffles = 3;
    std::string given, shuffled;
    for (int instance = 0; instance < 500; ++instance) {
        const int l = std::uniform_int_distribution(0, 40)(rng);
        const int n = std::uniform_int_distribution(1, 8)(rng);
        std::vector<std::string> entries;
        for (int i = 0; i < n; ++i)
            entries.push_back(std::to_string(std::uniform_int_distribution(-3, l + 3)(rng)) +
                              (rng() % 2 ? " L " : " R "));
        const std::string header = std::to_string(l) + ' ' + std::to_string(n) + '\n';
        given += header;
        for (const auto& e : entries) given += e;
        given += '\n';
        for (int k = 0; k < shuffles; ++k) {
            std::shuffle(entries.begin(), entries.end(), rng);
            shuffled += header;
            for (const auto& e : entries) shuffled += e;
            shuffled += '\n';
        }
    }
    std::istringstream once(run(ANTS, given).out);
    std::string expected;
    for (std::string answer; std::getline(once, answer);)
        for (int k = 0; k < shuffles; ++k) expected += answer + '\n';
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 500 * shuffles);
    EXPECT_EQ(run(ANTS, shuffled).out, expected);
}

} // namespace
