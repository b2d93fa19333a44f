// The form of a message about an input: NAME:LINE:COLUMN, as compilers and
// editors write it, then the instance and the ant it is about and what is
// wrong; and a file's name quoted as cat quotes it where the file cannot be
// opened or read.
//
// Uses scan.hpp (the place, the input record).
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "scan.hpp"

// A file's name as cat quotes it in a message about opening or reading it:
// as it is where a shell would read it so, else between single quotes, with
// a single quote and control characters (a newline) written as $'...' does.
inline std::string quoted(const std::string& name) {
    const auto plain = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80 ||
               std::strchr("_./,:+@%=^-", c);
    };
    if (!name.empty() && std::all_of(name.begin(), name.end(), plain)) return name;
    const auto control = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    if (name.find('\'') != std::string::npos && name.find_first_of("$`\\\"!") == std::string::npos &&
        std::none_of(name.begin(), name.end(), control))
        return '"' + name + '"';
    std::string text = "'";
    for (const unsigned char c : name) {
        if (c == '\'') {
            text += "'\\''";
        } else if (control(c)) {
            char escaped[8];
            if (c == '\n' || c == '\t')
                std::snprintf(escaped, sizeof escaped, "\\%c", c == '\n' ? 'n' : 't');
            else
                std::snprintf(escaped, sizeof escaped, "\\%03o", c);
            text += std::string("'$'") + escaped + "''";
        } else {
            text += static_cast<char>(c);
        }
    }
    text += "'";
    // '' left where an escape ends the name says nothing.
    if (text.size() > 2 && text.compare(text.size() - 2, 2, "''") == 0) text.erase(text.size() - 2);
    return text;
}

// A message about the input before it is said: the place it points at, the
// instance and the ant it is about (0 for none), and what is wrong.
struct complaint {
    place at;
    long long instance = 1;
    int ant = 0;
    std::string what;
};

// Where a message about the input points, and the instance and, where one is
// at fault, the ant (both counted from 1). A warning says so after the place.
inline std::string where(const std::string& name, place at, long long instance, int ant, bool warning = false) {
    std::string text = name + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " +
                       (warning ? "warning: " : "") + "instance " + std::to_string(instance);
    if (ant > 0) text += ", ant " + std::to_string(ant);
    return text;
}

inline std::string said(const std::string& name, const complaint& c, bool warning = false) {
    return where(name, c.at, c.instance, c.ant, warning) + ": " + c.what;
}

// Ends the reading of an input on a fault of it.
[[noreturn]] inline void fault(const input& in, const complaint& c) { throw std::runtime_error(said(in.name, c)); }

[[noreturn]] inline void fault(const input& in, place at, int ant, const std::string& what) {
    fault(in, {at, in.instance, ant, what});
}
