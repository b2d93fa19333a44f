// Random streams against a model written out here from the rules alone: the
// conversions "%d " and "%c" and what a failed one leaves, the places that
// messages name, the stops and their hints, and the answer of ants that walk
// through one another. A fault that the program makes alike for a file and a
// pipe still shows here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "answers.hpp"
#include "model.hpp"
#include "run.hpp"
#include "seed.hpp"

namespace {

using namespace model_of;

// The model against rows whose answers are known by hand, so that a fault in
// it shows here rather than as a disagreement with the program.
TEST(Model, KnownRows) {
    const std::vector<std::pair<std::string, result>> rows{
        {"10 3 1 R 5 L 9 L\n", {line(9, 5, 9), "", 0}},
        {"10 1\n3 R\n10 2\n4", {line(7, 3) + line(6, 4), "", 0}},
        {"10 2 12 R 3 L\n", {line(3, 3), "", 0}},
        {"10 1 3 L xyz", {line(3, 3) + line(7, 3) + line(7, 3) + line(7, 3), "", 0}},
        {"10 0 7 -\t9 1 3 R", {line(6, 3), "", 0}},
        {"10 2000000000 1 R\n", {line(9, 1), "", 0}},
        {"10 1 3 R\n10 1 -\t99999999999",
         {line(7, 3) + line(7, 3),
          "ants: standard input:2:9: instance 3: the length does not fit in 32 bits (-2147483648 to 2147483647)\n", 1}},
        {"10 1 3 R\n10 0\nR 10 1 3 R\n",
         {line(7, 3),
          "ants: standard input:3:1: instance 3: heading 'R' where a length should begin: instance 2 "
          "may have more entries than its count of 0 says\n",
          1}},
        {"10 -1,000 1 R\n",
         {"",
          "ants: standard input:1:4: instance 1: the ant count -1,000 is written with a comma: as a thousands "
          "separator, -1000 is below 1; as a decimal comma, -1 is below 1\n",
          1}},
        {"10 0,5 1 R\n",
         {"",
          "ants: standard input:1:4: instance 1: the ant count 0,5 is written with a comma: as a decimal comma, it is "
          "not a whole number; between two numbers, 0 is below 1\n",
          1}},
        {"10 0.00 1 R\n",
         {"",
          "ants: standard input:1:4: instance 1: the ant count 0.00 is written with a decimal point: 0 is below 1\n",
          1}},
        {"10 -3,000,000 1 R\n",
         {"",
          "ants: standard input:1:4: instance 1: the ant count -3,000,000 is written with a separator: -3000000 is "
          "below 1\n",
          1}},
        {"\xEF\xBB"
         "10 1 3 R",
         {"", "ants: standard input:1:1: instance 1: byte 0xef where a length should begin\n", 1}},
        // a character that begins with the mark's first byte is named whole
        {"\xEF\xA3\xBF 1 3 R",
         {"", "ants: standard input:1:1: instance 1: U+F8FF (a private-use character) where a length should begin\n",
          1}},
        // a separator right after a count with no digit after it: the count
        {"10 0, 1 R\n", {"", "ants: standard input:1:4: instance 1: ant count 0 is below 1\n", 1}},
        {"10 -1 -x", {"", "ants: standard input:1:8: instance 2: 'x' where the ant count should begin\n", 1}},
    };
    for (const auto& [input, expected] : rows) {
        SCOPED_TRACE("input: \"" + input + "\"");
        const result got = model(input, "standard input").run();
        EXPECT_EQ(got.out, expected.out);
        EXPECT_EQ(got.err, expected.err);
        EXPECT_EQ(got.status, expected.status);
    }
}

// A random stream: instances as a person writes them, now and then with a
// count that does not match, between stray pieces of every odd kind.
std::string stream(std::mt19937& rng) {
    const auto pick = [&](std::size_t below) { return std::uniform_int_distribution<std::size_t>(0, below - 1)(rng); };
    const auto any = [&](const std::vector<std::string>& pieces) { return pieces[pick(pieces.size())]; };
    // Mostly on one line, so that a column named later depends on the bytes before it.
    const std::vector<std::string> gaps{" ", " ", "  ", " ", "\t", " \t", "\t\t", "\n", "\r\n", "\f", "\v"};
    const std::vector<std::string> strays{"x",           "l",          "r",   "L",     "R",
                                          "-",           "+",          ".",   ",",     "#",
                                          ";",           "0",          "-0",  "+7",    "0003",
                                          ".5",          ",5",         "1.5", "2,000", "-1,000",
                                          "99999999999", "2147483647", "-\t", "+\n",   std::string(1, '\0'),
                                          "\x81"};
    // Characters of UTF-8 of each length, and bytes that are none: stray
    // continuation bytes, an overlong form, a surrogate, past U+10FFFF, and
    // sequences cut short by ASCII (\x37 is a 7) or by another. The characters
    // are of none of the blocks whose characters advice has words for (the
    // model knows their names), and the stray
    // bytes stand where none is taken for Windows-1252's: 81 and 90 are none
    // of its characters, and the others come before another byte that is not
    // ASCII.
    const std::vector<std::string> characters{
        "\xC8\x80",     "\xE2\x8C\x9A", "\xF0\x9F\x90\x9C", "\xE0\xA0\x80",   "\xF4\x8F\xBF\xBF",
        "\xC8\x80\x81", "\x81\x90",     "\xC0\x81",         "\xED\xA0\x81",   "\xF4\x90\x80\x81",
        "\xE2\x82x",    "\xF0\x9F\x90", "\xE2\x82\xC8\x80", "\xE2\x82\t\x81", "\xE2\x82\x37\x81"};
    std::string text;
    switch (pick(12)) {
    case 0: text += "\xEF\xBB\xBF"; break;
    case 1: text += "\xEF\xBB"; break;
    case 2: text += "\xff"; break;
    default: break;
    }
    const std::size_t pieces = pick(12);
    for (std::size_t p = 0; p < pieces; ++p) {
        if (pick(4) == 0) {
            text += pick(2) ? any(strays) : any(characters);
        } else {
            const int l = static_cast<int>(pick(25)) - 2;
            const int n = static_cast<int>(pick(7)) - 1;
            const int given = std::max(0, n + (pick(5) == 0 ? static_cast<int>(pick(3)) - 1 : 0));
            text += std::to_string(l) + any(gaps) + std::to_string(n);
            for (int a = 0; a < given; ++a) {
                // now and then a sign with its digits left out, and a tab
                // (which is read as its heading)
                const std::string x =
                    pick(10) == 0 ? (pick(2) ? "-\t" : "+\t") : std::to_string(static_cast<int>(pick(l + 5)) - 2);
                text += any(gaps) + x + (pick(3) ? any(gaps) : "") + "LLRRlx"[pick(6)];
            }
        }
        text += any(gaps);
    }
    if (pick(3) == 0 && !text.empty()) text.pop_back(); // end anywhere
    return text;
}

// Many streams to a run, each a file of its own, which is read with fresh
// variables as a run of its own would read it: the run gives the lines and
// messages of them all, in turn. Seeded so that a failure can be replayed;
// the seed is in the message.
TEST(Model, RandomStreams) {
    const unsigned seed = test_seed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    constexpr int runs = 40, per_run = 25;
    int answered = 0, stopped = 0;
    for (int r = 0; r < runs; ++r) {
        std::vector<std::string> texts;
        std::vector<std::unique_ptr<scratch>> files;
        std::vector<result> expected;
        result all;
        setup how;
        for (int f = 0; f < per_run; ++f) {
            texts.push_back(stream(rng));
            files.push_back(std::make_unique<scratch>());
            files.back()->write(texts.back());
            how.args.push_back(files.back()->path);
            expected.push_back(model(texts.back(), files.back()->path).run());
            all.out += expected.back().out;
            all.err += expected.back().err;
            all.status = std::max(all.status, expected.back().status);
            answered += !expected.back().out.empty();
            stopped += expected.back().status;
        }
        // The model reads as the program did before it warned: the warnings
        // are checked against --strict elsewhere, and left out here.
        outcome got = run(ANTS, "", how);
        got.err = without_warnings(got.err);
        if (got.out == all.out && got.err == all.err && got.status == all.status) continue;
        // The first stream whose lines or message differ, alone.
        for (int f = 0; f < per_run; ++f) {
            setup one;
            one.args = {files[static_cast<std::size_t>(f)]->path};
            outcome alone = run(ANTS, "", one);
            alone.err = without_warnings(alone.err);
            const result& want = expected[static_cast<std::size_t>(f)];
            if (alone.out == want.out && alone.err == want.err && alone.status == want.status) continue;
            SCOPED_TRACE(testing::Message() << "input: \"" << texts[static_cast<std::size_t>(f)] << "\"");
            EXPECT_EQ(alone.out, want.out);
            EXPECT_EQ(alone.err, want.err);
            EXPECT_EQ(alone.status, want.status);
            break;
        }
        FAIL() << "run " << r + 1 << " of " << per_run << " files:\n" << got.err << "expected:\n" << all.err;
    }
    // The streams reach both ends of the rules.
    EXPECT_GT(answered, runs * per_run / 3);
    EXPECT_GT(stopped, runs * per_run / 10);
}

} // namespace
