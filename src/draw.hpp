// --draw: the walk of an instance as a picture, so that a person sees why the
// answer is what it is.
//
// Time runs down the page, a row for each half second, and the stick runs
// across, two columns to a unit, so that two ants that meet between whole
// positions meet in a column of their own. The picture comes from moving the
// ants pass by pass, as the second solver does; the answer line under it
// comes from counting, as always. What it refuses to draw, it refuses by the
// rules of a puzzle as posed, in their words.
//
// Uses ant.hpp, named.hpp, pass.hpp and rules.hpp.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "ant.hpp"
#include "named.hpp"
#include "pass.hpp"
#include "rules.hpp"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#elif __has_include(<unistd.h>)
#include <sys/ioctl.h>
#include <unistd.h>
#endif

// How large a picture may grow: as wide as a wide terminal where no width is
// known, and as long as two screens.
constexpr std::size_t widest = 160;
constexpr std::size_t most_rows = 100;
constexpr int letters = 26;
// The widest a terminal can say it is (the size the system reports its
// columns in has 16 bits): COLUMNS beyond it counts as this, as no terminal
// is wider, and a picture much wider would take long to draw for nobody.
constexpr std::size_t widest_asked = 65535;

// --color=WHEN.
enum class when { always, never, automatic };

// How the pictures of a run look: in colour or not, and how many columns a
// line of one may take.
struct canvas {
    bool colour = false;
    std::size_t width = widest;
};

// COLUMNS, where it is set to a width, up to the widest a terminal can be;
// 0 where it is not.
inline std::size_t columns_asked() {
    const char* text = std::getenv("COLUMNS");
    if (!text || !*text) return 0;
    std::size_t width = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9') return 0;
        width = std::min(widest_asked, width * 10 + static_cast<std::size_t>(*c - '0'));
    }
    return width;
}

// Standard output as the system sees it: whether it is a terminal (a
// console on Windows), and how many columns that has where it says; 0 where
// it does not.
struct screen {
    bool terminal = false;
    std::size_t columns = 0;
};

inline screen output_screen() {
    screen out;
#ifdef _WIN32
    const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    out.terminal = GetConsoleMode(console, &mode) != 0;
    CONSOLE_SCREEN_BUFFER_INFO buffer{};
    if (out.terminal && GetConsoleScreenBufferInfo(console, &buffer))
        out.columns = static_cast<std::size_t>(buffer.srWindow.Right - buffer.srWindow.Left + 1);
#elif __has_include(<unistd.h>)
    out.terminal = isatty(STDOUT_FILENO) != 0;
    winsize size{};
    if (out.terminal && ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) out.columns = size.ws_col;
#endif
    return out;
}

// Whether the terminal on standard output shows colour sequences. A Windows
// console does only where it is asked to and can; elsewhere it would print
// them as text. Some consoles (Wine's) take a sequence whole only within one
// write, so standard output then gets a buffer that holds a picture, emptied
// by the flush after each answer, and binary mode: text mode would write it
// in pieces of its own to put CR before LF, which the console does by itself.
inline bool takes_sequences() {
#ifdef _WIN32
    const HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(console, &mode) || !SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING))
        return false;
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 20);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    return true;
}

// Colour where it is asked for always, or for auto where standard output is
// a terminal and the user has not said otherwise: NO_COLOR set to anything,
// or TERM=dumb; and on a terminal only where it shows colour. On a terminal
// a picture may be as wide as the terminal; elsewhere it gets 160 columns.
// COLUMNS, where set, says the width in both cases, as it does for ls.
inline canvas open_canvas(when colour) {
    const screen out = output_screen();
    const char* no_colour = std::getenv("NO_COLOR");
    const char* term = std::getenv("TERM");
    const bool unwanted = (no_colour && *no_colour) || (term && std::strcmp(term, "dumb") == 0);
    const bool wanted = colour == when::always || (colour == when::automatic && out.terminal && !unwanted);
    canvas how;
    how.colour = wanted && (!out.terminal || takes_sequences());
    if (const std::size_t asked = columns_asked(); asked > 0)
        how.width = asked;
    else if (out.terminal && out.columns > 0)
        how.width = out.columns;
    return how;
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
inline std::vector<std::string> legend(const array<ant>& ants, const std::vector<fall>& falls, int last, bool colour) {
    const int n = static_cast<int>(ants.size());
    std::vector<std::string> lines;
    for (int i = 0; i < n; ++i) {
        const fall& f = falls[static_cast<std::size_t>(i)];
        const std::string time = std::to_string(f.half_seconds / 2) + (f.half_seconds % 2 ? ".5" : "");
        lines.push_back("  " + painted(symbol(i, ants[i].dir), i, colour) + ' ' +
                        (i < letters ? "" : std::to_string(i + 1) + ": ") + "started at " +
                        std::to_string(ants[i].start) + (ants[i].dir > 0 ? " facing right" : " facing left") +
                        ", fell off the " + (f.left ? "left" : "right") + " end after " + time + " s" +
                        (f.half_seconds == last ? "  <- last" : ""));
    }
    if (n > letters)
        lines.push_back("  ants after the " + std::to_string(letters) +
                        "th are drawn as > facing right, < facing left");
    return lines;
}

// The columns a line takes on a terminal: its colour sequences take none.
inline std::size_t columns(const std::string& line) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\x1b') {
            i = line.find('m', i);
            if (i == std::string::npos) break;
            continue;
        }
        ++width;
    }
    return width;
}

// The reason an instance is not drawn, or empty where it is a puzzle as posed.
// The ants come sorted by position.
inline std::string not_posed(const array<ant>& ants, const reading& r) {
    if (r.entries < r.count) return cut_short_words(r.entries, r.count);
    if (!length_posed(r.length)) return length_not_drawn;
    if (!on_stick(ants.front().pos, r.length) || !on_stick(ants.back().pos, r.length)) return off_stick_not_drawn;
    if (shared_position(ants)) return shared_not_drawn;
    if (r.odd_heading >= 0) return heading_not_drawn(shown(r.odd_heading));
    return "";
}

inline std::string too_wide(unsigned long long needed, std::size_t width) {
    return "the picture needs " + std::to_string(needed) + " columns, and there are " + std::to_string(width);
}

// Draws the walk of an instance whose ants come sorted by position: a head
// line that begins with its title, the picture, and a legend that says where and when each ant fell and
// which fell last. An instance that is not a puzzle as posed, or whose
// picture would not fit, gets one line that says why.
inline void draw(std::ostream& out, const std::string& title, const array<ant>& ants, const reading& r,
                 const canvas& how) {
    const int l = r.length;
    out << title << ": " << r.count << (r.count == 1 ? " ant" : " ants") << " on a stick of length " << l << '\n';
    if (const std::string why = not_posed(ants, r); !why.empty()) {
        out << "  not drawn: " << why << '\n';
        return;
    }
    // The time labels are as wide as the longest time, which is the length.
    const std::size_t margin = std::max<std::size_t>(2, std::to_string(l).size());
    // In 64 bits, which a long stick's row needs where std::size_t has 32
    // (the page's WebAssembly): nothing past this check is that long.
    const unsigned long long row_width = margin + 2 * static_cast<unsigned long long>(l) + 4;
    if (row_width > how.width) {
        out << "  not drawn: " << too_wide(row_width, how.width) << '\n';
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
        rows.push_back(row(line, l2, how.colour));
        // Positions stay within a half unit of a stick this short.
        const half_second h = walk_on(line, l2);
        if (h.left) falls[static_cast<std::size_t>(h.left->start)] = {true, t};
        if (h.right) falls[static_cast<std::size_t>(h.right->start)] = {false, t};
    }
    const std::vector<std::string> told = legend(ants, falls, static_cast<int>(rows.size()) - 1, how.colour);
    unsigned long long needed = row_width;
    for (const std::string& text : told) needed = std::max<unsigned long long>(needed, columns(text));
    if (needed > how.width) {
        out << "  not drawn: " << too_wide(needed, how.width) << '\n';
        return;
    }
    const std::string axis(margin + 2, ' ');
    out << axis << numbers(l) << '\n' << axis << ticks(l) << '\n';
    for (std::size_t t = 0; t < rows.size(); ++t) {
        const std::string label = t % 2 ? ".5" : std::to_string(t / 2);
        out << std::string(margin - label.size(), ' ') << label << " |" << rows[t] << "|\n";
    }
    out << axis << ticks(l) << '\n' << axis << numbers(l) << '\n';
    for (const std::string& text : told) out << text << '\n';
}
