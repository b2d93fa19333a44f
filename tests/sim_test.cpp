// The pass-by-pass solver: its own answers, and the same lines as the
// counting solver wherever the two must agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "answers.hpp"
#include "run.hpp"

namespace {

// Off the stick or on one spot: only an ant found on an end point falls.
TEST(Passes, OffTheStickOrOnOneSpot) {
    const std::vector<row> rows{
        {"10 1 11 L\n", line(0, 11)},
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
        {"1000 1 1073741823 R 10 1 3 R\n", line(7, 3)},
        {"1000 1 -1073741824 L 10 1 3 R\n", line(7, 3)},
    };
    expect_answers(ANTS_SIM, rows);
}

// An ant given at -1 falls off the left end with a start of -1; that must
// still give the two-ant line when the last one falls off the right end with it.
TEST(Passes, StartOfMinusOneAtTheLeftEnd) { expect_answers(ANTS_SIM, {{"10 2 -1 R 11 L\n", line(0, -1, 11)}}); }

// One random instance: at least one ant, distinct positions within 0..l,
// written in one of the layouts a user may send.
std::string instance(std::mt19937& rng) {
    const int l = std::uniform_int_distribution(0, 1)(rng) ? std::uniform_int_distribution(0, 60)(rng)
                                                           : std::uniform_int_distribution(0, 3000)(rng);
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
    std::string text = std::to_string(l) + gap + std::to_string(n) + gap;
    for (int i = 0; i < n; ++i)
        text += std::to_string(spots[static_cast<std::size_t>(i)]) + tight + (rng() % 2 ? "L" : "R") + gap;
    return text;
}

TEST(Passes, SameLinesAsCounting) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    for (int stream = 0; stream < 10; ++stream) {
        std::string input;
        for (int i = 0; i < 1000; ++i) input += instance(rng);
        const outcome counted = run(ANTS, input);
        const outcome passed = run(ANTS_SIM, input);
        ASSERT_EQ(std::count(counted.out.begin(), counted.out.end(), '\n'), 1000);
        ASSERT_EQ(passed.out, counted.out) << "stream " << stream;
        ASSERT_EQ(passed.status, 0);
    }
}

} // namespace
