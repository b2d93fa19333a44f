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
const std::string valid_whens = "Valid arguments are:\n  - 'always'\n  - 'never'\n  - 'auto'\n";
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
        {{"--", "--"}, "", "ants: --: No such file or directory\n", 1},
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
         "ants: option '--=x' is ambiguous; possibilities: '--strict' '--quiet' '--draw' '--color' '--help' "
         "'--version'\n" +
             try_help,
         2},
        // --color takes WHEN, whole or shortened, as ls and grep take it; without
        // --draw it changes nothing
        {{"--color"}, line(7, 3), "", 0},
        {{"--c"}, line(7, 3), "", 0},
        {{"--color=never"}, line(7, 3), "", 0},
        {{"--col=al"}, line(7, 3), "", 0},
        {{"--color=au", "--draw=x"}, "", "ants: option '--draw' doesn't allow an argument\n" + try_help, 2},
        {{"--color=x"}, "", "ants: invalid argument 'x' for '--color'\n" + valid_whens + try_help, 2},
        {{"--color=always", "--color=nope"},
         "",
         "ants: invalid argument 'nope' for '--color'\n" + valid_whens + try_help,
         2},
        {{"--color=a"}, "", "ants: ambiguous argument 'a' for '--color'\n" + valid_whens + try_help, 2},
        {{"--color="}, "", "ants: ambiguous argument '' for '--color'\n" + valid_whens + try_help, 2},
        {{"--colour=always"}, "", "ants: unrecognized option '--colour=always'\n" + try_help, 2},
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
    EXPECT_EQ(in_help, (std::set<std::string>{"color", "draw", "help", "quiet", "strict", "version"}));
    EXPECT_EQ(options_in(manual), in_help);
}

// Each shell's completion offers every option that --help names. fish
// names a long option as "-l NAME"; the descriptions, in [...] for zsh and
// after -d for fish, and the comments may name options too, and are left out.
TEST(CommandLine, CompletionsOfferTheOptionsOfHelp) {
    const std::set<std::string> in_help = options_in(run_with({"--help"}).out);
    for (const char* file : {"ants.bash", "_ants", "ants.fish"}) {
        SCOPED_TRACE(file);
        std::ostringstream script;
        script << std::ifstream(std::string(COMPLETIONS) + "/" + file).rdbuf();
        std::string text = std::regex_replace(script.str(), std::regex(R"(#.*|\[[^\]]*\]|-d '[^']*')"), "");
        text = std::regex_replace(text, std::regex(R"(-l ([a-z-]+))"), "--$1");
        const std::set<std::string> offered = options_in(text);
        for (const std::string& option : in_help) EXPECT_TRUE(offered.count(option)) << "--" << option;
    }
}

// What the bash completion offers for the word under the cursor, the last
// of those given, as bash-completion would ask it.
std::string bash_completes(const std::vector<std::string>& words) {
    std::string assign = "COMP_WORDS=(ants";
    std::string shown = "ants";
    for (const auto& w : words) {
        assign += " '" + w + "'";
        shown += " " + w;
    }
    assign += ") COMP_CWORD=" + std::to_string(words.size());
    setup how;
    how.args = {"--norc", "--noprofile", "-c",
                "source '" COMPLETIONS "/ants.bash' && " + assign +
                    " && _ants ants \"${COMP_WORDS[COMP_CWORD]}\" && echo \"${COMPREPLY[*]}\""};
    const outcome got = run("/bin/bash", "", how);
    EXPECT_EQ(got.status, 0) << shown << ": " << got.err;
    return got.out;
}

// bash splits --color=WHEN at the = sign by default, giving three words;
// where = is not a word break the value comes in one word with the option.
TEST(CommandLine, BashCompletion) {
    const struct {
        std::vector<std::string> words;
        std::string offered;
    } rows[] = {
        {{"--st"}, "--strict\n"},
        {{"--dr"}, "--draw\n"},
        {{"--h"}, "--help\n"},
        {{"--c"}, "--color --color=\n"},
        {{"--color", "="}, "always never auto\n"},
        {{"--col", "=", "a"}, "always auto\n"},
        {{"--color", "=", "n"}, "never\n"},
        {{"--color=al"}, "--color=always\n"},
        {{"--draw", "=", "a"}, "\n"},
        {{"--colour=a"}, "\n"},
        {{"--", "--st"}, "\n"},
        {{"input.txt"}, "\n"}, // left to bash's own completion of file names
    };
    for (const auto& r : rows) EXPECT_EQ(bash_completes(r.words), r.offered);
}

} // namespace
