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
#include "run.hpp"
#include "seed.hpp"

namespace {

// The pictures here are drawn through pipes, 160 columns wide, whatever the
// terminal the tests are run from says.
const int columns_unset = unsetenv("COLUMNS");

const std::string one_ant = "instance 1: 1 ant on a stick of length 1\n"
                            "    0 1\n"
                            "    +-+\n"
                            " 0 |A  |\n"
                            ".5 | A |\n"
                            " 1 |  A|\n"
                            "    +-+\n"
                            "    0 1\n"
                            "  A started at 0 facing right, fell off the right end after 1 s  <- last\n" +
                            line(1, 0);

std::string three(const std::string& a) {
    return "instance 1: 1 ant on a stick of length 3\n"
           "    0     3\n"
           "    +-.-.-+\n"
           " 0 |  " +
           a + "    |\n.5 |   " + a + "   |\n 1 |    " + a + "  |\n.5 |     " + a + " |\n 2 |      " + a +
           "|\n"
           "    +-.-.-+\n"
           "    0     3\n  " +
           a + " started at 1 facing right, fell off the right end after 2 s  <- last\n" + line(2, 1);
}
const std::string plain_ant = three("A");
const std::string coloured_ant = three("\x1b[31mA\x1b[0m");

setup drawing() {
    setup how;
    how.args = {"--draw"};
    return how;
}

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

// A letter in the colour of code, as --color paints it.
std::string ink(int code, char letter) { return "\x1b[" + std::to_string(code) + "m" + letter + "\x1b[0m"; }

// The width and the colour as the environment and the options ask them,
// through a pipe: the environment set for the run alone, through env.
TEST(Draw, AsAsked) {
    const struct {
        std::vector<std::string> env;
        std::vector<std::string> args;
        const char* input;
        std::string expected;
    } rows[] = {
        // COLUMNS says the width: the widest stick that fits in 80, and the next
        {{"COLUMNS=80"},
         {},
         "37 1 36 R\n",
         "instance 1: 1 ant on a stick of length 37\n"
         "    0         5         10        15        20        25        30        35 37\n"
         "    +-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-+\n"
         " 0 |          :         :         :         :         :         :         : A  |\n"
         ".5 |          :         :         :         :         :         :         :  A |\n"
         " 1 |          :         :         :         :         :         :         :   A|\n"
         "    +-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-.-.-.-+-.-+\n"
         "    0         5         10        15        20        25        30        35 37\n"
         "  A started at 36 facing right, fell off the right end after 1 s  <- last\n" +
             line(1, 36)},
        {{"COLUMNS=80"},
         {},
         "40 4 2 R 10 L 30 R 38 L\n",
         "instance 1: 4 ants on a stick of length 40\n"
         "  not drawn: the picture needs 86 columns, and there are 80\n" +
             line(38, 10, 30)},
        // the legend counts too
        {{"COLUMNS=40"},
         {},
         "3 1 1 R\n",
         "instance 1: 1 ant on a stick of length 3\n"
         "  not drawn: the picture needs 72 columns, and there are 40\n" +
             line(2, 1)},
        // any width a terminal can have; a larger one counts as the widest
        {{"COLUMNS=5000"},
         {},
         "3000 1 0 L\n",
         "instance 1: 1 ant on a stick of length 3000\n"
         "  not drawn: the picture needs 6008 columns, and there are 5000\n" +
             line(0, 0)},
        {{"COLUMNS=99999999999999999999999"},
         {},
         "50000 1 0 L\n",
         "instance 1: 1 ant on a stick of length 50000\n"
         "  not drawn: the picture needs 100009 columns, and there are 65535\n" +
             line(0, 0)},
        // a COLUMNS that is no width leaves the 160 of a pipe
        {{"COLUMNS=8O"},
         {},
         "78 1 77 R\n",
         "instance 1: 1 ant on a stick of length 78\n"
         "  not drawn: the picture needs 162 columns, and there are 160\n" +
             line(1, 77)},
        {{"COLUMNS=0"},
         {},
         "78 1 77 R\n",
         "instance 1: 1 ant on a stick of length 78\n"
         "  not drawn: the picture needs 162 columns, and there are 160\n" +
             line(1, 77)},
        // colour through a pipe where it is asked for: the seventh ant in the
        // first bright colour; NO_COLOR gives way to the option
        {{"NO_COLOR=1"},
         {"--color=always"},
         "6 7 0 L 1 L 2 L 3 L 4 L 5 L 6 L\n",
         "instance 1: 7 ants on a stick of length 6\n"
         "    0         5 6\n"
         "    +-.-.-.-.-+-+\n"
         " 0 |" +
             ink(31, 'a') + ' ' + ink(32, 'b') + ' ' + ink(33, 'c') + ' ' + ink(34, 'd') + ' ' + ink(35, 'e') + ' ' +
             ink(36, 'f') + ' ' + ink(91, 'g') + "|\n" + ".5 | " + ink(32, 'b') + ' ' + ink(33, 'c') + ' ' +
             ink(34, 'd') + ' ' + ink(35, 'e') + ' ' + ink(36, 'f') + ':' + ink(91, 'g') + " |\n" + " 1 |" +
             ink(32, 'b') + ' ' + ink(33, 'c') + ' ' + ink(34, 'd') + ' ' + ink(35, 'e') + ' ' + ink(36, 'f') + ' ' +
             ink(91, 'g') + "  |\n" + ".5 | " + ink(33, 'c') + ' ' + ink(34, 'd') + ' ' + ink(35, 'e') + ' ' +
             ink(36, 'f') + ' ' + ink(91, 'g') + ":  |\n" + " 2 |" + ink(33, 'c') + ' ' + ink(34, 'd') + ' ' +
             ink(35, 'e') + ' ' + ink(36, 'f') + ' ' + ink(91, 'g') + " :  |\n" + ".5 | " + ink(34, 'd') + ' ' +
             ink(35, 'e') + ' ' + ink(36, 'f') + ' ' + ink(91, 'g') + "  :  |\n" + " 3 |" + ink(34, 'd') + ' ' +
             ink(35, 'e') + ' ' + ink(36, 'f') + ' ' + ink(91, 'g') + "   :  |\n" + ".5 | " + ink(35, 'e') + ' ' +
             ink(36, 'f') + ' ' + ink(91, 'g') + "    :  |\n" + " 4 |" + ink(35, 'e') + ' ' + ink(36, 'f') + ' ' +
             ink(91, 'g') + "     :  |\n" + ".5 | " + ink(36, 'f') + ' ' + ink(91, 'g') + "      :  |\n" + " 5 |" +
             ink(36, 'f') + ' ' + ink(91, 'g') + "       :  |\n" + ".5 | " + ink(91, 'g') + "        :  |\n" + " 6 |" +
             ink(91, 'g') + "         :  |\n" +
             "    +-.-.-.-.-+-+\n"
             "    0         5 6\n"
             "  " +
             ink(31, 'a') + " started at 0 facing left, fell off the left end after 0 s\n  " + ink(32, 'b') +
             " started at 1 facing left, fell off the left end after 1 s\n  " + ink(33, 'c') +
             " started at 2 facing left, fell off the left end after 2 s\n  " + ink(34, 'd') +
             " started at 3 facing left, fell off the left end after 3 s\n  " + ink(35, 'e') +
             " started at 4 facing left, fell off the left end after 4 s\n  " + ink(36, 'f') +
             " started at 5 facing left, fell off the left end after 5 s\n  " + ink(91, 'g') +
             " started at 6 facing left, fell off the left end after 6 s  <- last\n" + line(6, 6)},
        // auto, alone or named, is plain through a pipe; so is never
        {{}, {"--color"}, "1 1 0 R\n", one_ant},
        {{}, {"--color=auto"}, "1 1 0 R\n", one_ant},
        {{"COLUMNS=80"}, {"--color=never"}, "1 1 0 R\n", one_ant},
    };
    for (const auto& r : rows) {
        setup how;
        how.args = r.env;
        how.args.insert(how.args.end(), {ANTS, "--draw"});
        how.args.insert(how.args.end(), r.args.begin(), r.args.end());
        std::string shown;
        for (const auto& a : how.args) shown += " " + a;
        SCOPED_TRACE("env" + shown + " <<< '" + r.input + "'");
        const outcome got = run("/usr/bin/env", r.input, how);
        EXPECT_EQ(got.out, r.expected);
        EXPECT_EQ(got.err, "");
        EXPECT_EQ(got.status, 0);
    }
}

// Past twelve ants the colours repeat: the legend shows each ant's.
TEST(Draw, ColoursRepeatPastTwelve) {
    std::string input = "14 14";
    for (int x = 0; x < 14; ++x) input += ' ' + std::to_string(x) + " R";
    setup how = drawing();
    how.args.push_back("--color=always");
    const outcome got = run(ANTS, input, how);
    const int codes[] = {31, 32, 33, 34, 35, 36, 91, 92, 93, 94, 95, 96, 31, 32};
    for (int i = 0; i < 14; ++i)
        EXPECT_NE(got.out.find("\n  " + ink(codes[i], static_cast<char>('A' + i)) + " started at " + std::to_string(i) +
                               " facing right"),
                  std::string::npos)
            << "ant " << i + 1 << " in " << codes[i] << ":\n"
            << got.out;
}

// With more than one file, each head line begins with the file's name; with
// one, it does not.
TEST(Draw, FileNamesInTheHeadLines) {
    scratch first, second;
    first.write("1 1 0 R\n");
    second.write("1 1 0 R\n2 1 0 R\n");
    setup how = drawing();
    how.args.insert(how.args.end(), {first.path, second.path, "-"});
    const outcome got = run(ANTS, "1 1 0 R\n", how);
    std::string heads;
    std::istringstream lines(got.out);
    for (std::string text; std::getline(lines, text);)
        if (text.find("instance") != std::string::npos) heads += text + '\n';
    EXPECT_EQ(heads, first.path + ": instance 1: 1 ant on a stick of length 1\n" + second.path +
                         ": instance 1: 1 ant on a stick of length 1\n" + second.path +
                         ": instance 2: 1 ant on a stick of length 2\n"
                         "standard input: instance 1: 1 ant on a stick of length 1\n");
    how.args = {"--draw", first.path};
    EXPECT_EQ(run(ANTS, "", how).out, one_ant);
}

// On a terminal, as script(1) gives one: colour for auto unless NO_COLOR or
// TERM=dumb says otherwise, and the terminal's width unless COLUMNS says it.
TEST(Draw, OnATerminal) {
    scratch input;
    input.write("3 1 1 R\n");
    const struct {
        std::string env;
        int columns;
        std::string args;
        std::string expected;
    } rows[] = {
        {"TERM=xterm", 80, "", coloured_ant},
        {"TERM=xterm", 80, "--color=auto", coloured_ant},
        {"TERM=xterm NO_COLOR=", 80, "", coloured_ant},
        {"TERM=xterm NO_COLOR=1", 80, "", plain_ant},
        {"TERM=dumb", 80, "", plain_ant},
        {"TERM=xterm", 80, "--color=never", plain_ant},
        {"TERM=dumb", 80, "--color=always", coloured_ant},
        {"TERM=xterm", 80, "--color=never --color", coloured_ant}, // the last one counts
        {"TERM=xterm", 71, "--color=never",
         "instance 1: 1 ant on a stick of length 3\n"
         "  not drawn: the picture needs 72 columns, and there are 71\n" +
             line(2, 1)},
        {"TERM=xterm COLUMNS=72", 71, "--color=never", plain_ant},
        {"TERM=xterm", 72, "--color=never", plain_ant},
        // a terminal that says no width: 160 columns, as through a pipe
        {"TERM=xterm", 0, "--color=never", plain_ant},
    };
    for (const auto& r : rows) {
        const std::string command = "stty cols " + std::to_string(r.columns) + " && env -u COLUMNS -u NO_COLOR " +
                                    r.env + " " + ANTS + " --draw " + r.args + " " + input.path;
        SCOPED_TRACE(command);
        setup how;
        how.args = {"-qec", command, "/dev/null"};
        const outcome got = run("/usr/bin/script", "", how);
        std::string out = got.out;
        std::erase(out, '\r'); // the terminal ends its lines in CR LF
        EXPECT_EQ(out, r.expected);
        EXPECT_EQ(got.status, 0);
    }
}

bool is_answer(const std::string& text) { return text.rfind("The last ant will fall down in ", 0) == 0; }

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

// Colour, as a person sees it on a terminal: each ant's letter in a colour of
// its own, six plain then six bright, and the same text as in a pipe once the
// codes are taken out.
class Colour : public testing::Test {
protected:
    // Fourteen ants at 1 to 14, all facing left, so that the first row shows
    // each one and the colours wrap round after the twelfth.
    static std::string input() {
        std::string text = "15 14";
        for (int x = 1; x <= 14; ++x) text += ' ' + std::to_string(x) + " L";
        return text + '\n';
    }

    // --draw with a terminal on one side and NO_COLOR as given (unset where
    // none).
    static outcome drawn(terminal_on side, std::optional<std::string> no_color) {
        setup how = drawing();
        how.environment["NO_COLOR"] = std::move(no_color);
        how.environment["TERM"] = "xterm"; // a terminal that shows colour, whatever runs the tests
        how.environment["COLUMNS"] = std::nullopt;
        return run_on_terminal(ANTS, input(), side, how);
    }

    // Into a file: no code at all.
    static std::string plain() {
        const std::string out = run(ANTS, input(), drawing()).out;
        EXPECT_EQ(out.find('\x1b'), std::string::npos) << out;
        return out;
    }

    // ANSI's codes for red to cyan, then the same bright: not computed, so
    // that a slip in the program's arithmetic cannot hide in the test's.
    static constexpr int codes[14] = {31, 32, 33, 34, 35, 36, 91, 92, 93, 94, 95, 96, 31, 32};

    static std::string painted(char letter, int ant) {
        return "\x1b[" + std::to_string(codes[ant]) + "m" + letter + "\x1b[0m";
    }

    static std::string without_codes(std::string text) {
        return std::regex_replace(text, std::regex("\x1b\\[[0-9]+m"), "");
    }

    // The first row and the legend, coloured, and nothing else changed.
    static void expect_coloured(const outcome& got) {
        EXPECT_EQ(got.err, "");
        EXPECT_EQ(got.status, 0);
        std::string first = " 0 |  ";
        for (int ant = 0; ant < 14; ++ant) first += painted(static_cast<char>('a' + ant), ant) + ' ';
        first += " |\n";
        EXPECT_NE(got.out.find(first), std::string::npos) << got.out;
        for (int ant = 0; ant < 14; ++ant) {
            const std::string legend = "\n  " + painted(static_cast<char>('a' + ant), ant) + " started at " +
                                       std::to_string(ant + 1) + " facing left";
            EXPECT_NE(got.out.find(legend), std::string::npos) << "ant " << ant + 1;
        }
        EXPECT_EQ(without_codes(got.out), plain());
    }
};

TEST_F(Colour, OnATerminal) { expect_coloured(drawn(terminal_on::output, std::nullopt)); }

// NO_COLOR counts only where it has a value.
TEST_F(Colour, EmptyNoColorStillColours) { expect_coloured(drawn(terminal_on::output, "")); }

TEST_F(Colour, NoColorSet) {
    const outcome got = drawn(terminal_on::output, "1");
    EXPECT_EQ(got.out, plain());
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
}

// A terminal that types the input does not see the output: a pipe gets plain text.
TEST_F(Colour, TerminalOnInputOnly) {
    const outcome got = drawn(terminal_on::input, std::nullopt);
    EXPECT_EQ(got.out, plain());
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
}

} // namespace
