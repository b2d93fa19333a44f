// The ant list dump, called in-process on the shipped source.
#include "walk.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace {

struct captured {
    std::string err;
    std::string out;
};

captured dump(const std::deque<ant>& ants) {
    std::ostringstream err, out;
    // Swapping the buffers catches what print_ants writes; rdbuf returns the old one, kept for
    // putting back.
    auto* const old_err = std::cerr.rdbuf(err.rdbuf());
    auto* const old_out = std::cout.rdbuf(out.rdbuf());
    print_ants(ants);
    // Must come before err and out are destroyed, or the global streams would point at dead
    // buffers.
    std::cerr.rdbuf(old_err);
    std::cout.rdbuf(old_out);
    return {err.str(), out.str()};
}

TEST(PrintAnts, WritesEveryAntFrontToBackOnStandardError) {
    const std::deque<ant> ants{{3, 6, 1}, {5, 10, -1}, {-2, -4, 1}};
    const captured got = dump(ants);
    // The separator follows the last ant too: {3, 6, 1} gives "3(pos 6, dir 1), ".
    EXPECT_EQ(got.err, "3(pos 6, dir 1), 5(pos 10, dir -1), -2(pos -4, dir 1), ");
    EXPECT_EQ(got.out, "");
}

TEST(PrintAnts, EmptyQueueWritesNothing) {
    const captured got = dump({});
    EXPECT_EQ(got.err, "");
    EXPECT_EQ(got.out, "");
}

} // namespace
