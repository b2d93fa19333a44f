// The parts of the program run in-process on a string, as a test or another
// front runs them: what they write goes to the streams they are given, and
// nothing to the process's own.

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "batch.hpp"
#include "command_line.hpp"
#include "scan.hpp"

namespace {

struct written {
    bool read = false;
    std::string out;
    std::string err;
    std::string elsewhere; // what reached the process's standard streams
};

// One input answered by answer_all from a string, with the streams it is
// given, while the process's own standard streams are watched.
written batch(std::string text, const request& asked) {
    source bytes(text.data(), text.size());
    std::ostringstream out, err, process;
    auto* const saved_out = std::cout.rdbuf(process.rdbuf());
    auto* const saved_err = std::cerr.rdbuf(process.rdbuf());
    input in;
    in.read(bytes);
    in.name = "typed";
    in.err = &err;
    const bool read = answer_all(in, asked, out);
    std::cout.rdbuf(saved_out);
    std::cerr.rdbuf(saved_err);
    return {read, out.str(), err.str(), process.str()};
}

TEST(Parts, BatchAnswersOnTheStreamItIsGiven) {
    const written got = batch("10 3 1 R 5 L 9 L\n10 1 3 R\n", {});
    EXPECT_TRUE(got.read);
    EXPECT_EQ(got.out, "The last ant will fall down in 9 seconds - started at 5 and 9.\n"
                       "The last ant will fall down in 7 seconds - started at 3.\n");
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.elsewhere, "");
}

TEST(Parts, BatchSaysItsFaultOnTheInputsMessageStream) {
    request asked;
    asked.strict = true;
    const written got = batch("10 1 3 R\n10 1 12 L\n", asked);
    EXPECT_FALSE(got.read);
    EXPECT_EQ(got.out, "The last ant will fall down in 7 seconds - started at 3.\n");
    EXPECT_EQ(got.err, "ants: typed:2:6: instance 2, ant 1: position 12 is off the stick (0 to 10)\n");
    EXPECT_EQ(got.elsewhere, "");
}

TEST(Parts, PicturesGoWhereTheAnswersGo) {
    request asked;
    asked.draw = true;
    const written got = batch("4 1 1 R\n", asked);
    EXPECT_EQ(got.out.rfind("instance 1: 1 ant on a stick of length 4\n", 0), 0U);
    EXPECT_NE(got.out.find("The last ant will fall down in 3 seconds - started at 1.\n"), std::string::npos);
    EXPECT_EQ(got.elsewhere, "");
}

TEST(Parts, CommandLineWritesOnTheStreamsItIsGiven) {
    char name[] = "ants";
    char help[] = "--help";
    char wrong[] = "--bogus";
    std::ostringstream out, err;
    request asked;
    char* help_argv[] = {name, help, nullptr};
    EXPECT_EQ(command_line(2, help_argv, asked, out, err), 0);
    EXPECT_EQ(out.str().rfind("Usage: ants", 0), 0U);
    char* wrong_argv[] = {name, wrong, nullptr};
    EXPECT_EQ(command_line(2, wrong_argv, asked, out, err), 2);
    EXPECT_EQ(err.str(), "ants: unrecognized option '--bogus'\nTry 'ants --help' for more information.\n");
}

} // namespace
