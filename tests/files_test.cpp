// Files named on the command line: each a batch of its own, read in turn, and
// read exactly as the same bytes are read from standard input.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "answers.hpp"
#include "run.hpp"

namespace {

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
         {"", "/nonexistent/a b", "/nonexistent/a\nb", "/nonexistent/it's", "/nonexistent/it's $5", "$1"},
         "",
         line(7, 3),
         "ants: '': No such file or directory\nants: '/nonexistent/a b': No such file or directory\n"
         "ants: '/nonexistent/a'$'\\n''b': No such file or directory\n"
         "ants: \"/nonexistent/it's\": No such file or directory\n"
         "ants: '/nonexistent/it'\\''s $5': No such file or directory\n",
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

// Random streams of every odd form, read from a file and from standard input:
// the same lines, the same status, and the same messages but for the name.
TEST(Files, ReadAsStandardInputIs) {
    const unsigned seed = std::random_device{}();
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
    for (int round = 0; round < 150; ++round) {
        std::string text;
        const int length = std::uniform_int_distribution(0, 40)(rng);
        for (int i = 0; i < length; ++i)
            text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(rng)];
        const files made({text});
        for (const bool strict : {false, true}) {
            SCOPED_TRACE(testing::Message() << (strict ? "--strict, " : "") << "input: \"" << text << "\"");
            setup piped;
            if (strict) piped.args.push_back("--strict");
            setup named = piped;
            named.args.push_back(made.made[0]->path);
            const outcome from_stdin = run(ANTS, text, piped);
            const outcome from_file = run(ANTS, "", named);
            std::string err = from_stdin.err;
            for (std::size_t at; (at = err.find("standard input")) != std::string::npos;)
                err.replace(at, 14, made.made[0]->path);
            EXPECT_EQ(from_file.out, from_stdin.out);
            EXPECT_EQ(from_file.err, err);
            EXPECT_EQ(from_file.status, from_stdin.status);
        }
    }
}

} // namespace
