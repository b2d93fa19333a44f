// The two answer lines, the only lines the program writes to its output
// besides the pictures of --draw. Each is flushed as soon as it is written,
// so that an answer comes while more input is awaited.
#pragma once

#include <cerrno>
#include <ostream>
#include <system_error>

// A lost answer must not end in exit status 0.
inline void check_output(const std::ostream& out) {
    if (!out) throw std::system_error(errno, std::generic_category(), "standard output");
}

// Times are 64-bit: the length minus a negative position leaves the 32-bit range.
inline void answer(std::ostream& out, int start, long long time) {
    out << "The last ant will fall down in " << time << " seconds - started at " << start << "." << std::endl;
    check_output(out);
}

inline void answer(std::ostream& out, int first, int second, long long time) {
    out << "The last ant will fall down in " << time << " seconds - started at " << first << " and " << second << "."
        << std::endl;
    check_output(out);
}
