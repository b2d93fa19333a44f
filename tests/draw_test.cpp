// --draw: a picture of each walk before its answer line. The picture comes
// from moving the ants, the line from counting; the two must agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "answers.hpp"
#include "drawing.hpp"
#include "run.hpp"
#include "seed.hpp"

namespace {

TEST(Draw, Pictures) {
    const std::vector<row> rows{
        // two ants meet between two whole positions, in a column of their own
        {"10 2 4 R 5 L\n", "instance 1: 2 ants on a stick of length 10\n"
                           "    0         5        10\n"
                           "    +-.-.-.-.-+-.-.-.-.-+\n"
                           " 0 |        A b          |\n"
                           ".5 |         *:          |\n"
                           " 1 |        a B          |\n"
                           ".5 |       a  :B         |\n"
                           " 2 |      a   : B        |\n"
                           ".5 |     a    :  B       |\n"
                           " 3 |    a     :   B      |\n"
                           ".5 |   a      :    B     |\n"
                           " 4 |  a       :     B    |\n"
                           ".5 | a        :      B   |\n"
                           " 5 |a         :       B  |\n"
                           ".5 |          :        B |\n"
                           " 6 |          :         B|\n"
                           "    +-.-.-.-.-+-.-.-.-.-+\n"
                           "    0         5        10\n"
                           "  A started at 4 facing right, fell off the left end after 5 s\n"
                           "  b started at 5 facing left, fell off the right end after 6 s  <- last\n" +
                               line(6, 5)},
        // the last two fall at both ends at once
        {"4 2 3 R 1 L\n", "instance 1: 2 ants on a stick of length 4\n"
                          "    0       4\n"
                          "    +-.-.-.-+\n"
                          " 0 |  a   B  |\n"
                          ".5 | a     B |\n"
                          " 1 |a       B|\n"
                          "    +-.-.-.-+\n"
                          "    0       4\n"
                          "  a started at 1 facing left, fell off the left end after 1 s  <- last\n"
                          "  B started at 3 facing right, fell off the right end after 1 s  <- last\n" +
                              line(1, 1, 3)},
        {"3 1 1 R\n", "instance 1: 1 ant on a stick of length 3\n"
                      "    0     3\n"
                      "    +-.-.-+\n"
                      " 0 |  A    |\n"
                      ".5 |   A   |\n"
                      " 1 |    A  |\n"
                      ".5 |     A |\n"
                      " 2 |      A|\n"
                      "    +-.-.-+\n"
                      "    0     3\n"
                      "  A started at 1 facing right, fell off the right end after 2 s  <- last\n" +
                          line(2, 1)},
        // too large to draw, or not a puzzle as posed: a line that says why
        {"200 1 5 L\n", "instance 1: 1 ant on a stick of length 200\n"
                        "  not drawn: the picture needs 407 columns, and there are 160\n" +
                            line(5, 5)},
        // through a pipe 160 columns: the widest stick that fits, and the next
        {"77 1 76 R\n", "instance 1: 1 ant on a stick of length 77\n"
                        "    0         5         10        15        20        25        30        35        40"
                        "        45        50        55        60        65        70        75 77\n"
                        "    +-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+"
                        "-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-+\n"
                        " 0 |          :         :         :         :         :         :         :         :"
                        "         :         :         :         :         :         :         : A  |\n"
                        ".5 |          :         :         :         :         :         :         :         :"
                        "         :         :         :         :         :         :         :  A |\n"
                        " 1 |          :         :         :         :         :         :         :         :"
                        "         :         :         :         :         :         :         :   A|\n"
                        "    +-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+"
                        "-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-+\n"
                        "    0         5         10        15        20        25        30        35        40"
                        "        45        50        55        60        65        70        75 77\n"
                        "  A started at 76 facing right, fell off the right end after 1 s  <- last\n" +
                            line(1, 76)},
        {"78 1 77 R\n", "instance 1: 1 ant on a stick of length 78\n"
                        "  not drawn: the picture needs 162 columns, and there are 160\n" +
                            line(1, 77)},
        // one second too long
        {"50 1 0 R\n", "instance 1: 1 ant on a stick of length 50\n"
                       "  not drawn: the walk takes longer than 49 seconds, more rows than two screens hold\n" +
                           line(50, 0)},
        {"60 2 1 R 59 R\n", "instance 1: 2 ants on a stick of length 60\n"
                            "  not drawn: the walk takes longer than 49 seconds, more rows than two screens hold\n" +
                                line(59, 1)},
        {"10 2 4 R 4 R\n", "instance 1: 2 ants on a stick of length 10\n"
                           "  not drawn: two ants on one position are not a puzzle as posed\n" +
                               line(6, 4)},
        {"10 1 12 L\n", "instance 1: 1 ant on a stick of length 10\n"
                        "  not drawn: an ant off the stick is not a puzzle as posed\n" +
                            line(12, 12)},
        // cut short: the person typed one ant, not two on one position; an
        // entry without its heading is not whole
        {"10 2 1 R", "instance 1: 2 ants on a stick of length 10\n"
                     "  not drawn: the input ended after 1 of 2 ants\n" +
                         line(9, 1)},
        {"10 3 1 R 5 L 7", "instance 1: 3 ants on a stick of length 10\n"
                           "  not drawn: the input ended after 2 of 3 ants\n" +
                               line(9, 7)},
        {"10 2 7", "instance 1: 2 ants on a stick of length 10\n"
                   "  not drawn: the input ended after 0 of 2 ants\n" +
                       line(3, 7)},
        // a heading is L or R: another is read as facing right, but not drawn
        {"10 1 5 x\n", "instance 1: 1 ant on a stick of length 10\n"
                       "  not drawn: heading 'x' is neither L nor R: not a puzzle as posed\n" +
                           line(5, 5)},
        {"10 2 5 R 6 l\n", "instance 1: 2 ants on a stick of length 10\n"
                           "  not drawn: heading 'l' is neither L nor R: not a puzzle as posed\n" +
                               line(5, 5)},
        {std::string("10 1 5 \0\n", 9),
         "instance 1: 1 ant on a stick of length 10\n"
         "  not drawn: heading byte 0x00 (NULL) is neither L nor R: not a puzzle as posed\n" +
             line(5, 5)},
    };
    expect_answers(ANTS, rows, drawing());
}

// The longest picture drawn: 99 rows, since a walk of whole seconds takes an
// odd number of half-second rows.
TEST(Draw, LongestWalk) {
    const outcome slow = run(ANTS, "49 1 0 R\n", drawing());
    const std::regex a_row(R"(^( \d|\d\d|\.5) \|.*\|$)");
    std::istringstream rows(slow.out);
    int drawn = 0;
    std::string last;
    for (std::string text; std::getline(rows, text);)
        if (std::regex_match(text, a_row)) {
            ++drawn;
            last = text;
        }
    EXPECT_EQ(drawn, 99) << slow.out;
    // the ant on the end point at 49 s
    EXPECT_EQ(last.substr(0, 4), "49 |");
    EXPECT_EQ(last.substr(last.size() - 2), "A|");
}

// Up to 26 ants each have a letter and the legend needs no note; the 27th is
// the first drawn as < or >, and named by its number.
TEST(Draw, TheLastLetterAndPastIt) {
    const auto walk = [](int n) {
        std::string input = "28 " + std::to_string(n); // all facing left: the last falls last
        for (int x = 1; x <= n; ++x) input += ' ' + std::to_string(x) + " L";
        return run(ANTS, input + '\n', drawing()).out;
    };
    const auto ends_with = [](const std::string& text, const std::string& end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    const std::string letters = "a b c d e f g h i j k l m n o p q r s t u v w x y z";

    const std::string all_letters = walk(26);
    EXPECT_NE(all_letters.find("\n 0 |  " + letters + "    |\n"), std::string::npos) << all_letters;
    EXPECT_TRUE(ends_with(all_letters, "  y started at 25 facing left, fell off the left end after 25 s\n"
                                       "  z started at 26 facing left, fell off the left end after 26 s  <- last\n" +
                                           line(26, 26)))
        << all_letters;

    const std::string one_more = walk(27);
    EXPECT_NE(one_more.find("\n 0 |  " + letters + " <  |\n"), std::string::npos) << one_more;
    EXPECT_TRUE(ends_with(one_more, "  z started at 26 facing left, fell off the left end after 26 s\n"
                                    "  < 27: started at 27 facing left, fell off the left end after 27 s  <- last\n"
                                    "  ants after the 26th are drawn as > facing right, < facing left\n" +
                                        line(27, 27)))
        << one_more;
}

// More ants than letters: the rest are drawn as > and <, and the picture says so.
TEST(Draw, MoreAntsThanLetters) {
    std::string input = "30 28"; // all facing left, so that the 28th falls last
    for (int x = 1; x <= 28; ++x) input += ' ' + std::to_string(x) + " L";
    const outcome got = run(ANTS, input, drawing());
    EXPECT_NE(got.out.find("\n 0 |  a b c d e f g h i j k l m n o p q r s t u v w x y z < <    |\n"), std::string::npos)
        << got.out;
    EXPECT_NE(got.out.find("  < 28: started at 28 facing left, fell off the left end after 28 s  <- last\n"),
              std::string::npos);
    EXPECT_NE(got.out.find("  ants after the 26th are drawn as > facing right, < facing left\n" + line(28, 28)),
              std::string::npos);
}

// With --strict, the pictures of the instances before a fault, and the
// message; each answer, picture first, as soon as the instance is in.
TEST(Draw, WithStrictAndAsACoprocess) {
    setup how = drawing();
    how.args.push_back("--strict");
    const outcome got = run(ANTS, "1 1 0 R\n10 1 11 L\n", how);
    EXPECT_EQ(got.out, one_ant);
    EXPECT_EQ(got.err, "ants: standard input:2:6: instance 2, ant 1: position 11 is off the stick (0 to 10)\n");
    EXPECT_EQ(got.status, 1);

    coprocess child(ANTS, {"--draw"});
    child.send("10 1 3 R");
    std::string text;
    int lines = 0;
    while (!is_answer(text = child.line())) ++lines;
    EXPECT_EQ(text, line(7, 3));
    EXPECT_EQ(lines, 1 + 2 + 15 + 2 + 1); // head, axis, a row each half second, axis, legend
}

// Every posed instance on a stick of length up to 8, with up to 4 ants: the
// picture's last row, its legend and the answer line tell one story.
TEST(Draw, AgreesWithTheAnswerOnEverySmallInstance) {
    struct posed {
        int l;
        std::vector<int> at;
        std::vector<bool> right;
    };
    std::vector<posed> all;
    std::string input;
    for (int l = 0; l <= 8; ++l)
        for (unsigned set = 1; set < (1U << (l + 1)); ++set) {
            std::vector<int> at;
            for (int p = 0; p <= l; ++p)
                if (set >> p & 1) at.push_back(p);
            if (at.size() > 4) continue;
            for (unsigned heads = 0; heads < (1U << at.size()); ++heads) {
                posed q{l, at, {}};
                input += std::to_string(l) + ' ' + std::to_string(at.size());
                for (std::size_t i = 0; i < at.size(); ++i) {
                    q.right.push_back(heads >> i & 1);
                    input += ' ' + std::to_string(at[i]) + (q.right.back() ? " R" : " L");
                }
                input += '\n';
                all.push_back(q);
            }
        }
    ASSERT_GT(all.size(), 2000U);
    setup how = drawing();
    how.seconds = 60;
    const outcome got = run(ANTS, input, how);
    ASSERT_EQ(got.status, 0) << got.err;
    std::istringstream out(got.out);
    std::string text;
    for (const posed& q : all) {
        std::vector<std::string> block;
        while (std::getline(out, text) && !is_answer(text)) block.push_back(text);
        ASSERT_TRUE(is_answer(text)) << "no answer line after instance " << &q - all.data() + 1;
        SCOPED_TRACE(testing::Message() << "instance " << &q - all.data() + 1 << ":\n"
                                        << [&] {
                                               std::string b;
                                               for (const auto& s : block) b += s + '\n';
                                               return b + text;
                                           }());
        // The answer: the time and the ants named.
        long long t = 0;
        int first = 0, second = -1;
        const int fields = std::sscanf(
            text.c_str(), "The last ant will fall down in %lld seconds - started at %d and %d.", &t, &first, &second);
        ASSERT_GE(fields, 2);
        // The last row of the picture: two lines above the end of the legend's
        // axis; the row shows its time, and the last ants on the end points.
        const auto bottom = std::find_if(block.begin() + 3, block.end(),
                                         [](const std::string& s) { return s.find('|') == std::string::npos; });
        ASSERT_NE(bottom, block.end());
        const std::string& last_row = *(bottom - 1);
        const std::string label = last_row.substr(0, last_row.find('|') - 1);
        EXPECT_EQ(std::stoll(label), t);
        const std::string cells = last_row.substr(last_row.find('|') + 1, static_cast<std::size_t>(2 * q.l) + 1);
        // The legend: the ants marked last, where and when each fell.
        std::map<int, std::string> last_ants; // start -> end
        for (auto line = bottom + 2; line != block.end(); ++line) {
            char letter = 0;
            int start = 0;
            char facing[8] = {}, end[8] = {};
            double after = 0;
            ASSERT_EQ(std::sscanf(line->c_str(), "  %c started at %d facing %7s fell off the %7s end after %lf s",
                                  &letter, &start, facing, end, &after),
                      5)
                << *line;
            if (line->find("<- last") == std::string::npos) {
                EXPECT_LT(after, static_cast<double>(t));
                continue;
            }
            EXPECT_EQ(after, static_cast<double>(t));
            last_ants[start] = end;
            // it stands on the end it leaves by, in the last row
            const char shown = std::string(end) == "left" ? cells.front() : cells.back();
            EXPECT_EQ(std::tolower(shown), std::tolower(letter));
        }
        std::vector<int> named{first};
        if (fields == 3) named.push_back(second);
        ASSERT_EQ(last_ants.size(), named.size());
        for (const int start : named) {
            EXPECT_TRUE(last_ants.count(start)) << start;
        }
        // Two ants are named only when they leave by both ends.
        if (named.size() == 2) {
            EXPECT_NE(last_ants[named[0]], last_ants[named[1]]);
        }
    }
}

// Without its picture lines, the output of --draw is the output without it,
// on streams that mix posed instances with odd ones.
TEST(Draw, AnswersAsWithout) {
    const unsigned seed = test_seed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    std::string input;
    for (int instance = 0; instance < 400; ++instance) {
        const int l = std::uniform_int_distribution(-2, 90)(rng);
        const int n = std::uniform_int_distribution(-1, 6)(rng);
        input += std::to_string(l) + ' ' + std::to_string(n) + '\n';
        for (int i = 0; i < n; ++i)
            input += std::to_string(std::uniform_int_distribution(-2, l + 2)(rng)) + ' ' + "LRlx"[rng() % 4] + '\n';
    }
    input += "10 3 4 R"; // cut short
    const outcome plain = run(ANTS, input);
    const outcome drawn = run(ANTS, input, drawing());
    std::istringstream lines(drawn.out);
    std::string answers;
    for (std::string text; std::getline(lines, text);)
        if (is_answer(text)) answers += text + '\n';
    EXPECT_EQ(answers, plain.out);
    EXPECT_EQ(drawn.err, plain.err);
    EXPECT_EQ(drawn.status, plain.status);
    EXPECT_GT(drawn.out.size(), plain.out.size());
}

} // namespace
