// What the model of the rules says, and the words it says them in: a run's
// result, a stop, a byte as messages show it, the answer line of ants that
// walk through one another, and Unicode's table of well-formed UTF-8.
#pragma once

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace model_of {

// What a run of ants without options must give for an input.
struct result {
    std::string out;
    std::string err;
    int status = 0;
};

// A message about the input ends the run: thrown by the model.
struct stop {
    std::string message;
};

// A byte as messages show it: printable ones quoted, others by their value,
// and the controls of ASCII that the streams hold by their names too.
std::string shown(int c) {
    char text[16];
    if (c > ' ' && c < 0x7f)
        std::snprintf(text, sizeof text, "'%c'", c);
    else
        std::snprintf(text, sizeof text, "byte 0x%02x", c);
    const std::map<int, std::string> controls{{0x00, "NULL"},      {0x09, "CHARACTER TABULATION"},
                                              {0x0a, "LINE FEED"}, {0x0b, "LINE TABULATION"},
                                              {0x0c, "FORM FEED"}, {0x0d, "CARRIAGE RETURN"}};
    const auto named = controls.find(c);
    return named == controls.end() ? text : text + (" (" + named->second + ")");
}

bool white(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool digit(int c) { return c >= '0' && c <= '9'; }
bool letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The line for the ants given as position -> (facing left, facing right),
// each named by that position, where it started. Ants that meet and turn are
// as ants that walk through each other, but keep their order: so the k
// leftmost, with k facing left, fall off the left end, the last of them when
// the furthest left-facing one would, and the rest off the right end, the
// last when the nearest right-facing one would.
std::string answer(long long l, const std::map<long long, std::pair<long long, long long>>& at) {
    long long lefts = 0, total = 0;
    std::optional<long long> furthest_left, nearest_right;
    for (const auto& [x, facing] : at) {
        lefts += facing.first;
        total += facing.first + facing.second;
        if (facing.first) furthest_left = x;
        if (facing.second && !nearest_right) nearest_right = x;
    }
    // The position of the ant at place i (from 0) in order.
    const auto position = [&](long long i) {
        for (const auto& [x, facing] : at) {
            if (i < facing.first + facing.second) return x;
            i -= facing.first + facing.second;
        }
        ADD_FAILURE() << "no ant at place " << i;
        return 0LL;
    };
    const std::optional<long long> left_time = furthest_left;
    const std::optional<long long> right_time =
        nearest_right ? std::optional<long long>(l - *nearest_right) : std::nullopt;
    const long long t = std::max({0LL, left_time.value_or(0), right_time.value_or(0)});
    if (!right_time) return line(t, position(total - 1));
    if (!left_time) return line(t, position(0));
    const long long last_left = position(lefts - 1), first_right = position(lefts);
    if (*left_time == *right_time) return line(t, std::min(last_left, first_right), std::max(last_left, first_right));
    return line(t, *left_time > *right_time ? last_left : first_right);
}

// Unicode's table of well-formed UTF-8 byte sequences: the range of a first
// byte, the length of the sequences it begins and the range of their second
// byte. Every byte after the second is one of 80..BF.
struct sequence {
    int first_low, first_high;
    std::size_t length;
    int second_low, second_high;
};
constexpr sequence well_formed[] = {
    {0xc2, 0xdf, 2, 0x80, 0xbf}, {0xe0, 0xe0, 3, 0xa0, 0xbf}, {0xe1, 0xec, 3, 0x80, 0xbf}, {0xed, 0xed, 3, 0x80, 0x9f},
    {0xee, 0xef, 3, 0x80, 0xbf}, {0xf0, 0xf0, 4, 0x90, 0xbf}, {0xf1, 0xf3, 4, 0x80, 0xbf}, {0xf4, 0xf4, 4, 0x80, 0x8f},
};

} // namespace model_of
