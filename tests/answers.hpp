// The two answer lines as the programs write them, and a table check of
// inputs against the lines they must give.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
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

// Standard error without the warnings of the default reading, which say
// where an instance is not a puzzle as posed and change nothing else: what
// the run says besides them.
inline std::string without_warnings(const std::string& err) {
    std::string kept;
    for (std::size_t at = 0; at < err.size();) {
        const std::size_t end = std::min(err.find('\n', at), err.size() - 1) + 1;
        const std::string text = err.substr(at, end - at);
        const std::size_t colon = text.find(": warning: ");
        if (text.rfind("ants: ", 0) != 0 || colon == std::string::npos) kept += text;
        at = end;
    }
    return kept;
}

struct row {
    std::string input; // NUL bytes and all
    std::string expected;
};

inline void expect_answers(const std::string& program, const std::vector<row>& rows, const setup& how = {}) {
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "input: \"" << r.input << "\"");
        const outcome got = run(program, r.input, how);
        EXPECT_EQ(got.out, r.expected);
        EXPECT_EQ(without_warnings(got.err), "");
        EXPECT_EQ(got.status, 0);
    }
}

// An input that ends the run with status 1 and a message, after the lines of
// the instances before the fault.
struct fault_row {
    std::string input; // NUL bytes and all
    std::string out;
    std::string err;
};

inline void expect_faults(const std::string& program, const std::vector<fault_row>& rows, const setup& how = {}) {
    for (const fault_row& r : rows) {
        SCOPED_TRACE(testing::Message() << "input: \"" << r.input << "\"");
        const outcome got = run(program, r.input, how);
        EXPECT_EQ(got.out, r.out);
        EXPECT_EQ(without_warnings(got.err), r.err);
        EXPECT_EQ(got.status, 1);
    }
}
