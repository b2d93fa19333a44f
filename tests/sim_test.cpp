// The pass-by-pass solver: its own answers, and the same lines as the
// counting solver wherever the two must agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "answers.hpp"
#include "run.hpp"
#include "seed.hpp"

namespace {

// Off the stick or on one spot: only an ant found on an end point falls.
TEST(Passes, OffTheStickOrOnOneSpot) {
    const std::vector<row> rows{
        // found on an end point on its way onto the stick
        {"10 1 11 L\n", line(0, 11)},
        {"10 1 13 L\n", line(2, 13)},
        {"10 1 -1 R\n", line(0, -1)},
        {"10 1 -3 R\n", line(2, -3)},
        {"10 2 3 R 12 L\n", line(7, 3)},
        {"10 2 -1 R 5 L\n", line(5, 5)},
        // the last pass that can find an ant, and one too far
        {"10 1 22 L\n", line(11, 22)},
        {"10 1 23 L\n10 1 3 R\n", line(7, 3)},
        // never found at either end: no line, and the run goes on
        {"10 2 12 R 3 L\n10 1 3 R\n", line(7, 3)},
        {"10 2 4 R 4 R\n10 1 3 R\n", line(7, 3)},
        {"10 1 3 R\n10 2\n4", line(7, 3)},
    };
    expect_answers(ANTS_SIM, rows);
}

TEST(Passes, BeyondThirtyTwoBits) {
    const std::vector<row> rows{
        // the longest stick whose doubled pass bound still fits
        {"1073741822 1 1073741822 R\n", line(0, 1073741822)},
        // a longer stick, a position that does not double, and an ant that
        // walks off the 32-bit range: no line, and the run goes on
        {"1073741823 1 0 R 10 1 3 R\n", line(7, 3)},
        {"10 1 1073741824 L 10 1 3 R\n", line(7, 3)},
        {"10 1 -1073741825 R 10 1 3 R\n", line(7, 3)},
        // a negative length whose double does not fit
        {"-1073741825 1 1073741823 R 10 1 3 R\n", line(7, 3)},
        {"1000 1 1073741823 R 10 1 3 R\n", line(7, 3)},
        {"1000 1 -1073741824 L 10 1 3 R\n", line(7, 3)},
        // an ant that walks off the 32-bit range on a stick that fits
        {"1073741822 1 -1073741824 L 10 1 3 R\n", line(7, 3)},
        // the edges of the range read, and give no line
        {"2147483647 1 -2147483648 R 10 1 3 R\n", line(7, 3)},
    };
    expect_answers(ANTS_SIM, rows);
}

// An ant given at -1 falls off the left end with a start of -1; that must
// still give the two-ant line when the last one falls off the right end with it.
TEST(Passes, StartOfMinusOneAtTheLeftEnd) { expect_answers(ANTS_SIM, {{"10 2 -1 R 11 L\n", line(0, -1, 11)}}); }

// One random instance: at least one ant, distinct positions within 0..l,
// written in one of the layouts a user may send. Now and then a lone sign
// stands in place of the length, which leaves the length of the instance
// before (last, 0 before the first) in force.
std::string instance(std::mt19937& rng, int& last) {
    const bool sign = std::uniform_int_distribution(0, 9)(rng) == 0;
    if (!sign)
        last = std::uniform_int_distribution(0, 1)(rng) ? std::uniform_int_distribution(0, 60)(rng)
                                                        : std::uniform_int_distribution(0, 3000)(rng);
    const int l = last;
    std::vector<int> spots(static_cast<std::size_t>(l) + 1);
    for (int i = 0; i <= l; ++i) spots[static_cast<std::size_t>(i)] = i;
    std::shuffle(spots.begin(), spots.end(), rng);
    const int n = std::uniform_int_distribution(1, std::min(l + 1, 12))(rng);

    const char* gap = "\n";
    const char* tight = " ";
    switch (std::uniform_int_distribution(0, 3)(rng)) {
    case 0: gap = " "; break;
    case 1: tight = "\n"; break;
    case 2:
        gap = "\r\n";
        tight = "\r\n";
        break;
    default: tight = ""; break; // the heading glued to its position
    }
    const std::string length = !sign ? std::to_string(l) : rng() % 2 ? "-" : "+";
    std::string text = length + gap + std::to_string(n) + gap;
    for (int i = 0; i < n; ++i)
        text += std::to_string(spots[static_cast<std::size_t>(i)]) + tight + (rng() % 2 ? "L" : "R") + gap;
    return text;
}

TEST(Passes, SameLinesAsCounting) {
    const unsigned seed = test_seed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    for (int stream = 0; stream < 10; ++stream) {
        std::string input;
        int last = 0;
        for (int i = 0; i < 1000; ++i) input += instance(rng, last);
        const outcome counted = run(ANTS, input);
        const outcome passed = run(ANTS_SIM, input);
        ASSERT_EQ(std::count(counted.out.begin(), counted.out.end(), '\n'), 1000);
        ASSERT_EQ(passed.out, counted.out) << "stream " << stream;
        ASSERT_EQ(passed.status, 0);
    }
}

} // namespace
