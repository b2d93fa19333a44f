// --draw: the walk of an instance as a picture, so that a person sees why the
// answer is what it is.
//
// Time runs down the page, a row for each half second, and the stick runs
// across, two columns to a unit, so that two ants that meet between whole
// positions meet in a column of their own. The picture comes from moving the
// ants pass by pass, as the second solver does; the answer line under it
// comes from counting, as always.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "ant.hpp"
#include "walk.hpp"

#if __has_include(<unistd.h>)
#include <unistd.h>
#endif

// How large a picture may grow: as wide as a wide terminal, and as long as two
// screens.
constexpr std::size_t widest = 160;
constexpr std::size_t most_rows = 100;
constexpr int letters = 26;

// Colours for ants on a terminal, unless NO_COLOR is set: ANSI's six colours,
// then their bright forms. A pipe or a file gets plain text.
inline bool colour_wanted() {
#if __has_include(<unistd.h>)
    const char* no_colour = std::getenv("NO_COLOR");
    return isatty(STDOUT_FILENO) && !(no_colour && *no_colour);
#else
    return false;
#endif
}

// How an ant stands in a row: its letter, upper case facing right and lower
// case facing left; past the letters, > and <.
inline char symbol(int index, int dir) {
    if (index >= letters) return dir > 0 ? '>' : '<';
    return static_cast<char>((dir > 0 ? 'A' : 'a') + index);
}

inline std::string painted(char c, int index, bool colour) {
    std::string plain(1, c);
    if (!colour) return plain;
    const int code = (index % 12 < 6 ? 31 : 91) + index % 6;
    return "\x1b[" + std::to_string(code) + "m" + plain + "\x1b[0m";
}

// One row: where each ant stands, half units to a column; two ants on one
// point have met, and turn.
inline std::string row(const std::deque<ant>& line, int l2, bool colour) {
    std::vector<int> at(static_cast<std::size_t>(l2) + 1, -1); // the ant's place in line; -2 where two meet
    for (std::size_t i = 0; i < line.size(); ++i) {
        int& here = at[static_cast<std::size_t>(line[i].pos)];
        here = here == -1 ? static_cast<int>(i) : -2;
    }
    std::string text;
    for (int c = 0; c <= l2; ++c) {
        const int who = at[static_cast<std::size_t>(c)];
        if (who == -2) {
            text += '*';
        } else if (who >= 0) {
            const ant& a = line[static_cast<std::size_t>(who)];
            text += painted(symbol(a.start, a.dir), a.start, colour);
        } else {
            text += c % 10 == 0 && c > 0 && c < l2 ? ':' : ' '; // a guide at every fifth unit
        }
    }
    return text;
}

// The position axis: a tick at every unit, a cross at every fifth and at the
// length, and the numbers of the crosses where they fit (the length's always).
inline std::string ticks(int l) {
    std::string text;
    for (int c = 0; c <= 2 * l; ++c) text += c % 2 ? '-' : (c / 2 % 5 == 0 || c / 2 == l ? '+' : '.');
    return text;
}

inline std::string numbers(int l) {
    const std::size_t width = 2 * static_cast<std::size_t>(l) + 1;
    std::string text(width, ' ');
    // The length's own number always shows, flush with its end.
    const std::string end = std::to_string(l);
    const std::size_t end_at = width - end.size();
    std::size_t free = 0; // the first column that the next number may take
    for (int p = 0; p < l; p += 5) {
        const std::string n = std::to_string(p);
        const auto at = 2 * static_cast<std::size_t>(p);
        if (at < free || at + n.size() >= end_at) continue;
        text.replace(at, n.size(), n);
        free = at + n.size() + 1;
    }
    text.replace(end_at, end.size(), end);
    return text;
}

// How an ant left: by which end, after how many half seconds.
struct fall {
    bool left = false;
    int half_seconds = 0;
};

// Where and when each ant fell, and which fell last: after last half seconds.
inline void legend(std::ostream& out, const array<ant>& ants, const std::vector<fall>& falls, int last, bool colour) {
    const int n = static_cast<int>(ants.size());
    for (int i = 0; i < n; ++i) {
        const fall& f = falls[static_cast<std::size_t>(i)];
        const std::string time = std::to_string(f.half_seconds / 2) + (f.half_seconds % 2 ? ".5" : "");
        out << "  " << painted(symbol(i, ants[i].dir), i, colour) << ' '
            << (i < letters ? "" : std::to_string(i + 1) + ": ") << "started at " << ants[i].start
            << (ants[i].dir > 0 ? " facing right" : " facing left") << ", fell off the " << (f.left ? "left" : "right")
            << " end after " << time << " s" << (f.half_seconds == last ? "  <- last" : "") << '\n';
    }
    if (n > letters) out << "  ants after the " << letters << "th are drawn as > facing right, < facing left\n";
}

// The reason an instance is not drawn, or empty where it is drawn well.
inline std::string undrawable(const array<ant>& ants, int l, std::size_t margin) {
    if (l < 0) return "a negative length is not a puzzle as posed";
    if (ants.front().pos < 0 || ants.back().pos > l) return "an ant off the stick is not a puzzle as posed";
    for (std::size_t i = 1; i < ants.size(); ++i)
        if (ants[i].pos == ants[i - 1].pos) return "two ants on one position are not a puzzle as posed";
    if (margin + 2 * static_cast<std::size_t>(l) + 4 > widest)
        return "a stick of length " + std::to_string(l) + " does not fit in " + std::to_string(widest) + " columns";
    return "";
}

// Draws the walk of an instance whose ants come sorted by position: a head
// line, the picture, and a legend that says where and when each ant fell and
// which fell last. An instance that cannot be drawn well gets one line that
// says why.
inline void draw(std::ostream& out, const array<ant>& ants, int l, long long instance, bool colour) {
    out << "instance " << instance << ": " << ants.size() << (ants.size() == 1 ? " ant" : " ants")
        << " on a stick of length " << l << '\n';
    // The time labels are as wide as the longest time, which is the length.
    const std::size_t margin = std::max<std::size_t>(2, std::to_string(std::max(l, 0)).size());
    if (const std::string why = undrawable(ants, l, margin); !why.empty()) {
        out << "  not drawn: " << why << '\n';
        return;
    }
    const int n = static_cast<int>(ants.size());
    const int l2 = 2 * l;
    std::deque<ant> line; // each ant named by its place in order, which it keeps
    for (int i = 0; i < n; ++i) line.push_back({i, 2 * ants[i].pos, ants[i].dir});
    std::vector<fall> falls(ants.size());
    std::vector<std::string> rows;
    for (int t = 0; !line.empty(); ++t) {
        if (rows.size() == most_rows) {
            out << "  not drawn: the walk takes longer than " << (most_rows - 1) / 2
                << " seconds, more rows than two screens hold\n";
            return;
        }
        rows.push_back(row(line, l2, colour));
        pass(line); // positions stay within a half unit of a stick this short
        if (line.front().pos == -1) {
            falls[static_cast<std::size_t>(line.front().start)] = {true, t};
            line.pop_front();
        }
        if (!line.empty() && line.back().pos == l2 + 1) {
            falls[static_cast<std::size_t>(line.back().start)] = {false, t};
            line.pop_back();
        }
    }
    const std::string axis(margin + 2, ' ');
    out << axis << numbers(l) << '\n' << axis << ticks(l) << '\n';
    for (std::size_t t = 0; t < rows.size(); ++t) {
        const std::string label = t % 2 ? ".5" : std::to_string(t / 2);
        out << std::string(margin - label.size(), ' ') << label << " |" << rows[t] << "|\n";
    }
    out << axis << ticks(l) << '\n' << axis << numbers(l) << '\n';
    legend(out, ants, falls, static_cast<int>(rows.size()) - 1, colour);
}
