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
