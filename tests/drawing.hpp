// What the tests of --draw share: pictures drawn through pipes, 160 columns
// wide whatever the terminal they are run from says, and the pictures of one
// ant that several of them expect.
#pragma once

#include <cstdlib>
#include <string>

#include "answers.hpp"
#include "run.hpp"

// The pictures here are drawn through pipes, 160 columns wide, whatever the
// terminal the tests are run from says.
inline const int columns_unset = unsetenv("COLUMNS");

inline const std::string one_ant = "instance 1: 1 ant on a stick of length 1\n"
                                   "    0 1\n"
                                   "    +-+\n"
                                   " 0 |A  |\n"
                                   ".5 | A |\n"
                                   " 1 |  A|\n"
                                   "    +-+\n"
                                   "    0 1\n"
                                   "  A started at 0 facing right, fell off the right end after 1 s  <- last\n" +
                                   line(1, 0);

inline std::string three(const std::string& a) {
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
inline const std::string plain_ant = three("A");
inline const std::string coloured_ant = three("\x1b[31mA\x1b[0m");

inline setup drawing() {
    setup how;
    how.args = {"--draw"};
    return how;
}

inline bool is_answer(const std::string& text) { return text.rfind("The last ant will fall down in ", 0) == 0; }
