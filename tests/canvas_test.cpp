// The canvas of --draw: the width and the colour as the environment, the
// options and the terminal ask them, and colour as a person sees it on a
// terminal.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "answers.hpp"
#include "drawing.hpp"
#include "run.hpp"

namespace {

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
