// The two answer lines as the program writes them.
#pragma once

#include <string>

// Formats one answer from numbers alone, with its newline, so lines join directly into a whole
// output.
inline std::string line(long long time, long long start) {
    return "The last ant will fall down in " + std::to_string(time) + " seconds - started at " +
           std::to_string(start) + ".\n";
}

// Keeps the starts in the order given: line(4, 2, 6) ends "started at 2 and 6."
inline std::string line(long long time, long long first, long long second) {
    return "The last ant will fall down in " + std::to_string(time) + " seconds - started at " +
           std::to_string(first) + " and " + std::to_string(second) + ".\n";
}
