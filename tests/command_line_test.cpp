// The command line of the shipped program: what each set of arguments gives,
// with an instance waiting on standard input that must only be answered when
// the arguments ask for a run.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "answers.hpp"
#include "run.hpp"

namespace {

const std::string instance = "10 1 3 R\n";
const std::string try_help = "Try 'ants --help' for more information.\n";

// An operand is most likely a file that was meant as the input.
std::string try_input(const std::string& operand) {
    return "Try 'ants < " + operand + "', or 'ants --help' for more information.\n";
}

outcome run_with(const std::vector<std::string>& args) {
    setup how;
    how.args = args;
    return run(ANTS, instance, how);
}

TEST(CommandLine, Table) {
    const std::string help = run_with({"--help"}).out;
    ASSERT_EQ(help.rfind("Usage: ants [--strict] < INPUT\n", 0), 0U) << help;
    const struct {
        std::vector<std::string> args;
        std::string out;
        std::string err;
        int status;
    } rows[] = {
        {{}, line(7, 3), "", 0},
        {{"--"}, line(7, 3), "", 0},
        {{"--strict"}, line(7, 3), "", 0},
        {{"--str"}, line(7, 3), "", 0},
        {{"--strict", "--help"}, help, "", 0},
        {{"--version"}, "ants " ANTS_VERSION "\n", "", 0},
        {{"--version", "--help"}, "ants " ANTS_VERSION "\n", "", 0},
        {{"--he"}, help, "", 0},
        {{"input.txt", "--help"}, help, "", 0},
        {{"input.txt"}, "", "ants: extra operand 'input.txt'\n" + try_input("input.txt"), 2},
        {{"--strict", "input.txt"}, "", "ants: extra operand 'input.txt'\n" + try_input("input.txt"), 2},
        {{"-"}, "", "ants: extra operand '-'\n" + try_input("-"), 2},
        {{"--", "--help"}, "", "ants: extra operand '--help'\n" + try_input("--help"), 2},
        {{"a.txt", "b.txt"}, "", "ants: extra operand 'a.txt'\n" + try_input("a.txt"), 2},
        {{"--frobnicate"}, "", "ants: unrecognized option '--frobnicate'\n" + try_help, 2},
        {{"-x"}, "", "ants: invalid option -- 'x'\n" + try_help, 2},
        {{"--help=x"}, "", "ants: option '--help' doesn't allow an argument\n" + try_help, 2},
        {{"--strict=yes"}, "", "ants: option '--strict' doesn't allow an argument\n" + try_help, 2},
    };
    for (const auto& r : rows) {
        std::string shown;
        for (const auto& a : r.args) shown += " " + a;
        SCOPED_TRACE("ants" + shown);
        const outcome got = run_with(r.args);
        EXPECT_EQ(got.out, r.out);
        EXPECT_EQ(got.err, r.err);
        EXPECT_EQ(got.status, r.status);
    }
}

TEST(CommandLine, HelpThatCannotBeWritten) {
    setup how;
    how.args = {"--help"};
    how.stdout_path = "/dev/full";
    const outcome got = run(ANTS, instance, how);
    EXPECT_EQ(got.err, "ants: standard output: No space left on device\n");
    EXPECT_EQ(got.status, 1);
}

std::set<std::string> options_in(const std::string& text) {
    const std::regex option(R"(--([a-z][a-z-]*))");
    std::set<std::string> found;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), option); m != std::sregex_iterator(); ++m)
        found.insert((*m)[1]);
    return found;
}

// The manual page writes an option's dashes as \-\-.
TEST(CommandLine, HelpAndManualPageNameTheSameOptions) {
    std::ostringstream page;
    page << std::ifstream(MANUAL_PAGE).rdbuf();
    const std::string manual = std::regex_replace(page.str(), std::regex(R"(\\-)"), "-");
    const std::set<std::string> in_help = options_in(run_with({"--help"}).out);
    EXPECT_EQ(in_help, (std::set<std::string>{"help", "strict", "version"}));
    EXPECT_EQ(options_in(manual), in_help);
}

} // namespace
