// The two answer lines as the programs write them, and a table check of
// inputs against the lines they must give.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run.hpp"

inline std::string line(long long time, long long start) {
    return "The last ant will fall down in " + std::to_string(time) + " seconds - started at " + std::to_string(start) +
           ".\n";
}

inline std::string line(long long time, long long first, long long second) {
    return "The last ant will fall down in " + std::to_string(time) + " seconds - started at " + std::to_string(first) +
           " and " + std::to_string(second) + ".\n";
}

struct row {
    const char* input;
    std::string expected;
};

inline void expect_answers(const std::string& program, const std::vector<row>& rows, const setup& how = {}) {
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "input: \"" << r.input << "\"");
        const outcome got = run(program, r.input, how);
        EXPECT_EQ(got.out, r.expected);
        EXPECT_EQ(got.err, "");
        EXPECT_EQ(got.status, 0);
    }
}

// An input that ends the run with status 1 and a message, after the lines of
// the instances before the fault.
struct fault_row {
    const char* input;
    std::string out;
    std::string err;
};

inline void expect_faults(const std::string& program, const std::vector<fault_row>& rows, const setup& how = {}) {
    for (const fault_row& r : rows) {
        SCOPED_TRACE(testing::Message() << "input: \"" << r.input << "\"");
        const outcome got = run(program, r.input, how);
        EXPECT_EQ(got.out, r.out);
        EXPECT_EQ(got.err, r.err);
        EXPECT_EQ(got.status, 1);
    }
}
