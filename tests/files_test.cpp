// Files named on the command line: each a batch of its own, read in turn, and
// read exactly as the same bytes are read from standard input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "answers.hpp"
#include "run.hpp"
#include "seed.hpp"

namespace {

// A folder of its own for files with names chosen by the test.
std::string made_folder() {
    std::string made = (std::filesystem::temp_directory_path() / "ants-names-XXXXXX").string();
    if (!mkdtemp(made.data())) throw std::runtime_error("cannot make a temporary folder");
    return made;
}

// Writes each text to a file of its own and gives the files' paths for the
// placeholders $1, $2, ... in arguments and expected messages.
struct files {
    std::vector<std::unique_ptr<scratch>> made;
    explicit files(const std::vector<std::string>& texts) {
        for (const auto& text : texts) {
            made.push_back(std::make_unique<scratch>());
            made.back()->write(text);
        }
    }
    std::string fill(std::string text) const {
        for (std::size_t i = made.size(); i-- > 0;) {
            const std::string mark = "$" + std::to_string(i + 1);
            for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
                text.replace(at, mark.size(), made[i]->path);
        }
        return text;
    }
};

TEST(Files, EachABatchOfItsOwn) {
    const struct {
        const char* what;
        std::vector<std::string> texts;
        std::vector<std::string> args;
        std::string input; // standard input
        std::string out;
        std::string err;
        int status;
    } rows[] = {
        {"in the order given", {"10 1 3 R\n", "10 1 4 L\n"}, {"$2", "$1"}, "", line(4, 4) + line(7, 3), "", 0},
        {"- is standard input",
         {"10 1 3 R\n", "10 1 4 L\n"},
         {"$1", "-", "$2"},
         "10 1 5 L",
         line(7, 3) + line(5, 5) + line(4, 4),
         "",
         0},
        // the end of a file is the end of the input for every rule that speaks of one
        {"an instance cut short", {"10 2 3 R", "10 1 4 L\n"}, {"$1", "$2"}, "", line(7, 3) + line(4, 4), "", 0},
        {"a header with no entries",
         {"10 1 3 R\n10 2\n", "10 1 4 L\n"},
         {"$1", "$2"},
         "",
         line(7, 3) + line(4, 4),
         "",
         0},
        {"a byte-order mark first",
         {"\xEF\xBB\xBF"
          "10 1 3 R\n",
          "\xEF\xBB\xBF"
          "10 1 4 L\n"},
         {"$1", "$2"},
         "",
         line(7, 3) + line(4, 4),
         "",
         0},
        // the input variables start afresh: no position has been read yet
        {"fresh variables", {"10 1 3 R\n", "10 1 R\n"}, {"$1", "$2"}, "", line(7, 3) + line(10, 0), "", 0},
        // nor a length, nor a count: a lone sign leaves each as it starts
        {"fresh length", {"10 1 3 R\n", "- 1 3 R\n"}, {"$1", "$2"}, "", line(7, 3) + line(0, 3), "", 0},
        {"fresh count", {"10 1 3 R\n", "10 -\n"}, {"$1", "$2"}, "", line(7, 3), "", 0},
        // a fault ends its own file only, and instances are counted in each
        {"faults",
         {"10 1 3 R\n10 1 x\n", "10 1 4 L\n", "10 1\n11 R"},
         {"--strict", "$1", "$2", "$3"},
         "",
         line(7, 3) + line(4, 4),
         "ants: $1:2:6: instance 2, ant 1: 'x' where a position should begin\n"
         "ants: $3:2:1: instance 1, ant 1: position 11 is off the stick (0 to 10)\n",
         1},
        {"a number out of range",
         {"10 1 99999999999 R\n10 1 3 R\n", "10 1 4 L\n"},
         {"$1", "$2"},
         "",
         line(4, 4),
         "ants: $1:1:6: instance 1, ant 1: the position does not fit in 32 bits (-2147483648 to 2147483647)\n",
         1},
        // named as cat names them, and the others are still read
        {"files that cannot be read",
         {"10 1 3 R\n", "10 1 4 L\n"},
         {"$1", "/nonexistent/input.txt", "/", "$2"},
         "",
         line(7, 3) + line(4, 4),
         "ants: /nonexistent/input.txt: No such file or directory\nants: /: Is a directory\n",
         1},
        {"names quoted as cat quotes them",
         {"10 1 3 R\n"},
         {"", "/nonexistent/a b", "/nonexistent/a\nb", "/nonexistent/it's", "/nonexistent/it's $5",
          "/nonexistent/a_b.c,d+e@f%g-h", "$1"},
         "",
         line(7, 3),
         "ants: '': No such file or directory\nants: '/nonexistent/a b': No such file or directory\n"
         "ants: '/nonexistent/a'$'\\n''b': No such file or directory\n"
         "ants: \"/nonexistent/it's\": No such file or directory\n"
         "ants: '/nonexistent/it'\\''s $5': No such file or directory\n"
         "ants: /nonexistent/a_b.c,d+e@f%g-h: No such file or directory\n",
         1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        const files made(r.texts);
        setup how;
        for (const auto& a : r.args) how.args.push_back(made.fill(a));
        const outcome got = run(ANTS, r.input, how);
        EXPECT_EQ(got.out, r.out);
        EXPECT_EQ(without_warnings(got.err), made.fill(r.err));
        EXPECT_EQ(got.status, r.status);
    }
}

// Names quoted as GNU cat quotes them, checked against the system's cat
// where it is GNU's: every byte alone and between letters, and names with a
// single quote among what does not print. One run of each takes them all.
TEST(Files, NamesQuotedAsCatQuotesThem) {
    setup version;
    version.args = {"--version"};
    if (run("/bin/cat", "", version).out.find("GNU coreutils") == std::string::npos)
        GTEST_SKIP() << "the system's cat is not GNU's";
    std::vector<std::string> names;
    for (int b = 1; b < 256; ++b) {
        if (b == '/') continue;
        const std::string c(1, static_cast<char>(b));
        names.push_back(c);
        names.push_back("a" + c + "b");
    }
    for (const char* name : {"it's",
                             "it's\n",
                             "a\n'b",
                             "\n'",
                             "'\n",
                             "a'b$",
                             "a'b c",
                             "a!b'",
                             "a\xc3\xa9"
                             "b",
                             "\xc3\xa9",
                             "a\xe2\x80\x8b",
                             "a\xc2\x85"
                             "b",
                             "a\xff\xfe"
                             "b",
                             "a\xc3",
                             "a\xe2\x80"
                             "b",
                             "{}",
                             "a{'b",
                             "\t'x\t",
                             "x'\xc3\xa9",
                             "x'\xff",
                             "no:such",
                             "a=b",
                             "a^b",
                             "a~b",
                             "a#b",
                             "a]b"})
        names.emplace_back(name);
    setup how;
    how.environment["LC_ALL"] = "C.UTF-8";
    for (const std::string& name : names) how.args.push_back("/nonexistent/" + name);
    // Where a character is special only at the start of a word or alone, the
    // name must be given as it is: a lone brace is quoted, a brace before a
    // letter is not. Named from the folder the test runs in, where no such
    // files are.
    for (const char* alone : {"{", "}", "#", "~", "{a", "a}", "#a", "~a"}) {
        ASSERT_FALSE(std::filesystem::exists(alone)) << alone;
        how.args.emplace_back(alone);
    }
    const outcome cat = run("/bin/cat", "", how);
    const outcome ants = run(ANTS, "", how);
    // cat names itself as it was started.
    const std::string said = "/bin/cat: ";
    std::string expected = cat.err;
    for (std::size_t at = 0; (at = expected.find(said, at)) != std::string::npos; at += 6)
        if (at == 0 || expected[at - 1] == '\n') expected.replace(at, said.size(), "ants: ");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(ants.err, expected);
    EXPECT_EQ(ants.status, 1);
}

// Output that cannot be written ends the run at once, said once: the files
// after it are not read.
TEST(Files, UnwritableOutputSaidOnce) {
    const files made({"10 1 3 R\n", "10 1 4 L\n", "10 1 5 L\n"});
    setup how;
    how.args = {made.made[0]->path, made.made[1]->path, made.made[2]->path};
    how.stdout_path = "/dev/full";
    const outcome got = run(ANTS, "", how);
    EXPECT_EQ(got.err, "ants: standard output: No space left on device\n");
    EXPECT_EQ(got.status, 1);
}

// A file that standard output writes to is not read, as cat refuses it: its
// answers would be read back without end. The other files are still read,
// and their answers written to it.
TEST(Files, InputThatIsTheOutputRefused) {
    const files made({"10 1 3 R\n", "10 1 4 L\n"});
    setup how;
    how.args = {made.made[0]->path, made.made[1]->path};
    how.stdout_path = made.made[0]->path.c_str();
    const outcome got = run(ANTS, "", how);
    EXPECT_EQ(got.err, "ants: " + made.made[0]->path + ": input file is output file\n");
    EXPECT_EQ(got.status, 1);
    EXPECT_EQ(made.made[0]->read().substr(0, line(4, 4).size()), line(4, 4));
    // Emptied by the shell before the run, as > does, it is read, for nothing.
    const files emptied({""});
    how.args = {emptied.made[0]->path};
    how.stdout_path = emptied.made[0]->path.c_str();
    const outcome empty = run(ANTS, "", how);
    EXPECT_EQ(empty.err, "");
    EXPECT_EQ(empty.status, 0);
}

// Standard input named twice, on a terminal, is read again after the end that
// Ctrl-D gave the first, as cat reads it.
TEST(Files, StandardInputTwiceOnATerminal) {
    setup how;
    how.args = {"-", "-"};
    const outcome got = run_on_terminal(ANTS,
                                        "10 1 3 R\n\x04"
                                        "10 1 4 L\n",
                                        terminal_on::input, how);
    EXPECT_EQ(got.out, line(7, 3) + line(4, 4));
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.status, 0);
}

// A message with its place names the file as cat quotes it, so that every
// message is one line, whatever the name holds.
TEST(Files, NamesQuotedInPlaces) {
    const std::filesystem::path folder = std::filesystem::path(made_folder());
    const struct {
        std::string name;
        std::string shown;
    } rows[] = {
        {"plain.txt", "plain.txt"},
        {"a b", "'a b'"},
        {"line\nfeed", "'line'$'\\n''feed'"},
    };
    setup how;
    how.args = {"--strict"};
    std::string expected;
    for (const auto& r : rows) {
        std::ofstream(folder / r.name) << "10 1 11 R\n";
        how.args.push_back((folder / r.name).string());
        expected += "ants: " +
                    (r.shown.front() == '\'' ? "'" + folder.string() + "/" + r.shown.substr(1)
                                             : folder.string() + "/" + r.shown) +
                    ":1:6: instance 1, ant 1: position 11 is off the stick (0 to 10)\n";
    }
    const outcome got = run(ANTS, "", how);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(got.err, expected);
    EXPECT_EQ(std::count(got.err.begin(), got.err.end(), '\n'), 3);
}

// Random streams of every odd form, read from a file and from standard input:
// the same lines, the same status, and the same messages but for the name.
// The files go to one run, each read as a batch of its own, against a run on
// standard input for each stream.
TEST(Files, ReadAsStandardInputIs) {
    const unsigned seed = test_seed();
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    const std::vector<std::string> pieces{"10",          "3",
                                          "0",           "7",
                                          "-2",          "+4",
                                          "11",          "2147483647",
                                          "99999999999", "0003",
                                          " ",           " ",
                                          "\n",          "\r\n",
                                          "\t",          "\f",
                                          "L",           "R",
                                          "L",           "R",
                                          "l",           "x",
                                          "-",           "+",
                                          ".",           ",",
                                          "#",           "\xEF\xBB\xBF",
                                          "\xff",        std::string(1, '\0')};
    std::vector<std::string> texts;
    for (int stream = 0; stream < 60; ++stream) {
        std::string text;
        const int length = std::uniform_int_distribution(0, 40)(rng);
        for (int i = 0; i < length; ++i)
            text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(rng)];
        texts.push_back(text);
    }
    const files made(texts);
    for (const bool strict : {false, true}) {
        SCOPED_TRACE(strict ? "--strict" : "without options");
        setup piped;
        if (strict) piped.args.push_back("--strict");
        setup named = piped;
        // Each stream from standard input, its messages named as its file.
        std::vector<outcome> alone;
        outcome expected;
        expected.status = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            named.args.push_back(made.made[i]->path);
            alone.push_back(run(ANTS, texts[i], piped));
            std::string& err = alone.back().err;
            for (std::size_t at; (at = err.find("standard input")) != std::string::npos;)
                err.replace(at, 14, made.made[i]->path);
            expected.out += alone.back().out;
            expected.err += err;
            expected.status = std::max(expected.status, alone.back().status);
        }
        const outcome from_files = run(ANTS, "", named);
        if (from_files.out == expected.out && from_files.err == expected.err && from_files.status == expected.status)
            continue;
        // The first stream read otherwise from its file, read alone.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            setup one = piped;
            one.args.push_back(made.made[i]->path);
            const outcome from_file = run(ANTS, "", one);
            if (from_file.out == alone[i].out && from_file.err == alone[i].err && from_file.status == alone[i].status)
                continue;
            SCOPED_TRACE(testing::Message() << "input: \"" << texts[i] << "\"");
            EXPECT_EQ(from_file.out, alone[i].out);
            EXPECT_EQ(from_file.err, alone[i].err);
            EXPECT_EQ(from_file.status, alone[i].status);
            break;
        }
        ADD_FAILURE() << "the files read in one run:\n" << from_files.err << "expected:\n" << expected.err;
    }
}

} // namespace
