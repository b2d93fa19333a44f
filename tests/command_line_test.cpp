// The command line of the shipped program: what each set of arguments gives,
// with an instance waiting on standard input that must only be answered when
// the arguments ask for a run.

#include <gtest/gtest.h>

#include <algorithm>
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
const std::string version = "ants " ANTS_VERSION "\nCopyright (C) " ANTS_YEAR " the ants authors.\n"
                            "License MIT: <https://opensource.org/licenses/MIT>.\n"
                            "This is free software: you are free to change and redistribute it.\n"
                            "There is NO WARRANTY, to the extent permitted by law.\n";

outcome run_with(const std::vector<std::string>& args) {
    setup how;
    how.args = args;
    return run(ANTS, instance, how);
}

// Mistakes are told in the words of GNU getopt, whatever the platform.
TEST(CommandLine, Table) {
    const std::string help = run_with({"--help"}).out;
    ASSERT_EQ(help.rfind("Usage: ants [OPTION]... [FILE]...\n", 0), 0U) << help;
    const struct {
        std::vector<std::string> args;
        std::string out;
        std::string err;
        int status;
    } rows[] = {
        {{}, line(7, 3), "", 0},
        {{"--"}, line(7, 3), "", 0},
        {{"-"}, line(7, 3), "", 0},
        {{"--strict"}, line(7, 3), "", 0},
        {{"--str"}, line(7, 3), "", 0},
        {{"--s"}, line(7, 3), "", 0},
        {{"--strict", "--help"}, help, "", 0},
        {{"--version"}, version, "", 0},
        {{"--vers"}, version, "", 0},
        {{"--version", "--help"}, version, "", 0},
        {{"--help", "--bogus"}, help, "", 0},
        {{"--he"}, help, "", 0},
        // options may follow operands, and nothing is read before they are all seen
        {{"input.txt", "--help"}, help, "", 0},
        {{"--bogus", "--help"}, "", "ants: unrecognized option '--bogus'\n" + try_help, 2},
        {{"--", "--help"}, "", "ants: --help: No such file or directory\n", 1},
        {{"--frobnicate"}, "", "ants: unrecognized option '--frobnicate'\n" + try_help, 2},
        {{"--verison"}, "", "ants: unrecognized option '--verison'\n" + try_help, 2},
        {{"--helpx"}, "", "ants: unrecognized option '--helpx'\n" + try_help, 2},
        {{"---x"}, "", "ants: unrecognized option '---x'\n" + try_help, 2},
        {{"--bogus=1"}, "", "ants: unrecognized option '--bogus=1'\n" + try_help, 2},
        {{"-x"}, "", "ants: invalid option -- 'x'\n" + try_help, 2},
        {{"-hx"}, "", "ants: invalid option -- 'h'\n" + try_help, 2},
        {{"--help=x"}, "", "ants: option '--help' doesn't allow an argument\n" + try_help, 2},
        {{"--he=x"}, "", "ants: option '--help' doesn't allow an argument\n" + try_help, 2},
        {{"--strict=yes"}, "", "ants: option '--strict' doesn't allow an argument\n" + try_help, 2},
        {{"--version="}, "", "ants: option '--version' doesn't allow an argument\n" + try_help, 2},
        {{"--=x"},
         "",
         "ants: option '--=x' is ambiguous; possibilities: '--strict' '--quiet' '--draw' '--help' '--version'\n" +
             try_help,
         2},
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

// The long options a text names; one shortened to a beginning of another that
// it names, as an example of abbreviation, counts as that one.
std::set<std::string> options_in(const std::string& text) {
    const std::regex option(R"(--([a-z][a-z-]*))");
    std::set<std::string> found;
    for (auto m = std::sregex_iterator(text.begin(), text.end(), option); m != std::sregex_iterator(); ++m)
        found.insert((*m)[1]);
    const std::set<std::string> all = found;
    std::erase_if(found, [&](const std::string& name) {
        return std::any_of(all.begin(), all.end(),
                           [&](const std::string& other) { return other != name && other.rfind(name, 0) == 0; });
    });
    return found;
}

// The manual page writes an option's dashes as \-\-.
TEST(CommandLine, HelpAndManualPageNameTheSameOptions) {
    std::ostringstream page;
    page << std::ifstream(MANUAL_PAGE).rdbuf();
    const std::string manual = std::regex_replace(page.str(), std::regex(R"(\\-)"), "-");
    const std::set<std::string> in_help = options_in(run_with({"--help"}).out);
    EXPECT_EQ(in_help, (std::set<std::string>{"draw", "help", "quiet", "strict", "version"}));
    EXPECT_EQ(options_in(manual), in_help);
}

} // namespace
