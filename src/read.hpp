// The reader of ants' input, shared by both solvers: numbers and headings
// exactly as the conversions "%d " and "%c" take them, what a failed
// conversion leaves, and the faults that end the reading of an input.
//
// It reads the stream's buffer a byte at a time instead of through scanf, so
// that every byte passes through here: white space included, which gives the
// line and column of each item, and the byte that shows a fault, which is
// acted on before the next one is waited for.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

// The stream's own buffer, without the lock that guards it against threads
// this program does not have.
inline int next_byte(std::FILE* file) {
#if defined(_WIN32)
    return _getc_nolock(file);
#elif defined(__unix__) || defined(__APPLE__)
    return getc_unlocked(file);
#else
    return std::getc(file);
#endif
}

// Where a byte stands, as editors count: lines by LF from 1, columns from 1,
// a tab moving on to the next of the stops every eight columns.
struct place {
    long long line = 1;
    long long column = 1;
};

// Nothing has been looked at beyond the bytes taken.
constexpr int unread = -2;

// A number as it was written, for messages that name it: its field, its sign
// (or none), its count of digits with leading zeros, its value and the place
// just after its last digit.
struct written {
    const char* field = nullptr;
    char sign = 0;
    long long digits = 0;
    int value = 0;
    place after;
};

// An input being read: where it comes from, where the reader stands in it,
// and what is being read, for messages, and where they go.
struct input {
    std::FILE* file = stdin;
    std::string name = "standard input"; // as messages name it
    std::ostream* err = &std::cerr;
    // The byte looked at and not taken, left for whatever reads next, as a
    // conversion leaves the byte that stopped it; EOF once the input has
    // ended, which stays the end; or unread.
    int ahead = unread;
    place at;     // where that byte stands, or the next one when none is held
    place item;   // where the item read last began
    place header; // where the header read last began
    long long instance = 1;
    int ant = 0;  // the entry being read, from 1; 0 in a header
    written last; // the number read last
};

// A failed read ends the run at once. Left alone, it may look like the end of
// the input, so that the run ends as if all were well.
inline void check_input(const input& in) {
    if (std::ferror(in.file)) throw std::system_error(errno, std::generic_category(), in.name);
}

// The byte that comes next, left where it is. Once the input has ended nothing
// more is read, as a terminal's end of input is given once.
inline int look(input& in) {
    if (in.ahead == unread) {
        in.ahead = next_byte(in.file);
        if (in.ahead == EOF) check_input(in);
    }
    return in.ahead;
}

// Takes the byte looked at, and moves on past it.
inline void take(input& in) {
    if (in.ahead == '\n') {
        ++in.at.line;
        in.at.column = 1;
    } else if (in.ahead == '\t') {
        in.at.column = (in.at.column - 1) / 8 * 8 + 9;
    } else {
        ++in.at.column;
    }
    in.ahead = unread;
}

// White space as the C locale has it.
constexpr bool space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool digit(int c) { return c >= '0' && c <= '9'; }

// The loops that see most bytes keep the place in locals, which the calls
// that refill the stream's buffer cannot touch. Inlined into every reader:
// as a call of its own it costs a tenth of the run's instructions.
[[gnu::always_inline]] inline void skip_space(input& in) {
    int c = look(in);
    if (!space(c)) return;
    long long line = in.at.line;
    long long column = in.at.column;
    do {
        if (c == '\n') {
            ++line;
            column = 1;
        } else if (c == '\t') {
            column = (column - 1) / 8 * 8 + 9;
        } else {
            ++column;
        }
        c = next_byte(in.file);
    } while (space(c));
    in.at = {line, column};
    in.ahead = c;
    if (c == EOF) check_input(in);
}

// A character as a message shows it: printable ones quoted, others as a byte.
inline std::string shown(int c) {
    char text[16];
    if (c >= 0x21 && c <= 0x7e)
        std::snprintf(text, sizeof text, "'%c'", c);
    else
        std::snprintf(text, sizeof text, "byte 0x%02x", static_cast<unsigned>(c));
    return text;
}

// Where a message about the input points: NAME:LINE:COLUMN, as compilers
// and editors write it, and the instance and, where one is at fault, the ant
// (both counted from 1).
inline std::string where(const input& in, place at, int ant) {
    std::string text = in.name + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": instance " +
                       std::to_string(in.instance);
    if (ant > 0) text += ", ant " + std::to_string(ant);
    return text;
}

// Ends the reading of an input on a fault of it, at the place of the item
// at fault.
[[noreturn]] inline void fault(const input& in, place at, int ant, const std::string& what) {
    throw std::runtime_error(where(in, at, ant) + ": " + what);
}

// Says why the reading of an input ended before its end; called from a
// handler. An instance whose storage could not be had is named with the place
// of its header, and with the n ants that its header declares.
inline void say_fault(const input& in, int n) {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        *in.err << "ants: " << where(in, in.header, 0) << ": out of memory for " << n << " ants\n";
    } catch (const std::exception& e) {
        *in.err << "ants: " << e.what() << '\n';
    }
}

// What stood where a number should begin.
enum class met {
    number, // a number, now in the variable
    other,  // a character that cannot begin one, left unread
    sign,   // a sign with no digit after it; the sign is taken
    end,    // the end of the input
};

// An optionally signed decimal number and the white space before it, as "%d"
// reads them, and failing where that fails: the variable keeps its value, and
// the byte that stopped the conversion stays unread (a sign before it is
// taken, as scanf cannot put two bytes back). The white space after it is
// left, so that a fault that the number shows by itself is said before more
// input is waited for.
//
// Unlike "%d", whose result is undefined for a number that an int cannot hold
// (glibc wraps it round into one nobody wrote), this is exact for numbers of
// any length: one outside the 32-bit range ends the run with a message that
// names the field, as soon as a digit takes it out.
inline met number(input& in, int& v, const char* field) {
    skip_space(in);
    int c = look(in);
    if (c == EOF) return met::end;
    if (!digit(c) && c != '-' && c != '+') return met::other;
    in.item = in.at;
    const char sign = digit(c) ? '\0' : static_cast<char>(c);
    const bool negative = c == '-';
    if (sign) {
        take(in);
        c = look(in);
        if (!digit(c)) return met::sign;
    }
    const long long most = negative ? 2147483648LL : 2147483647LL;
    long long magnitude = 0;
    long long taken = 0; // digits, one column each
    do {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > most)
            fault(in, in.item, in.ant,
                  std::string("the ") + field + " does not fit in 32 bits (-2147483648 to 2147483647)");
        ++taken;
        c = next_byte(in.file);
    } while (digit(c));
    in.at.column += taken;
    in.ahead = c;
    if (c == EOF) check_input(in);
    v = static_cast<int>(negative ? -magnitude : magnitude);
    in.last = {field, sign, taken, v, in.at};
    return met::number;
}

// "%d ": a number, and after a number the white space that follows it, so
// that a header followed by nothing but white space meets the end of the input.
inline met read_number(input& in, int& v, const char* field) {
    const met found = number(in, v, field);
    if (found == met::number) skip_space(in);
    return found;
}

// "%c": the next byte, whatever it is; false at the end of the input, where h
// keeps its value. Nothing is skipped after it: the next number skips the white
// space itself, and waiting here for a byte that is not white space would hold
// the answer back until the next instance begins.
inline bool read_heading(input& in, char& h) {
    const int c = look(in);
    if (c == EOF) return false;
    in.item = in.at;
    take(in);
    h = static_cast<char>(c);
    return true;
}

// The input has ended: every read from here on fails.
inline bool ended(const input& in) { return in.ahead == EOF; }

// A header and an entry as the format reads them, each conversion unexamined:
// one that fails keeps its variable.
inline void read_header(input& in, int& l, int& n) {
    skip_space(in);
    in.header = in.at;
    read_number(in, l, "length");
    read_number(in, n, "ant count");
}

inline void read_entry(input& in, int& x, char& h) {
    read_number(in, x, "position");
    read_heading(in, h);
}

constexpr bool same(place a, place b) { return a.line == b.line && a.column == b.column; }
constexpr bool before(place a, place b) { return a.line < b.line || (a.line == b.line && a.column < b.column); }

// A number written with a decimal point or a separator where a whole number
// belongs: the number read last, the separator c (taken), and the digits
// after it, which are read here. Named as written.
inline std::string not_whole(input& in, int c) {
    const written& n = in.last;
    const std::string value = std::to_string(n.value < 0 ? -static_cast<long long>(n.value) : n.value);
    std::string text =
        (n.sign ? std::string(1, n.sign) : "") +
        std::string(static_cast<std::size_t>(n.digits) - std::min(value.size(), std::size_t(n.digits)), '0') + value +
        static_cast<char>(c);
    for (; digit(look(in)); take(in)) text += static_cast<char>(in.ahead);
    if (c == '.') return std::string("the ") + n.field + " " + text + " is not a whole number";
    std::string plain = text;
    plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
    return std::string("the ") + n.field + " " + text + " is written with a separator: write " + plain;
}

// Where byte c, held unread, stands where a number should begin, right after
// the number read last, and a digit follows it: a decimal point or a
// separator, said with the number it belongs to. Returns where that is not
// so, having read at most the byte after c.
inline void not_whole_typo(input& in, int c) {
    if ((c != '.' && c != ',') || !in.last.field || !same(in.at, in.last.after)) return;
    take(in);
    if (digit(look(in))) fault(in, in.item, 0, not_whole(in, c));
}

// Where byte c, at place at, stands where a number should begin (what is
// wanted), and one typo is far likelier than any other, ends the reading
// with that typo said and pointed at. A heading letter where a header should
// begin says that the instance before, whose count was last_count, may have
// more entries than its count says.
inline void likely_typo(const input& in, int c, place at, const std::string& wanted, bool header, int last_count) {
    if (c == '#' || c == ';')
        fault(in, at, in.ant, shown(c) + " where " + wanted + " should begin: the input has no comments");
    if (header && (c == 'L' || c == 'R' || c == 'l' || c == 'r') && in.instance > 1)
        fault(in, at, 0,
              "heading " + shown(c) + " where " + wanted + " should begin: instance " +
                  std::to_string(in.instance - 1) + " may have more entries than its count of " +
                  std::to_string(last_count) + " says");
}

// A count of zero or less reads no ant entry, and only an entry's heading
// consumes a byte that cannot begin a number.  Facing one, every later header
// fails on it alike and the loop would spin without end.
inline void check_header(input& in, int n) {
    if (n > 0) return;
    const int c = look(in);
    if (c == EOF || digit(c) || c == '+' || c == '-' || space(c)) return;
    const std::string wanted = "a length or an ant count";
    const place at = in.at;
    // After a header read whole, with no entries to read, the byte stands
    // where the next instance's header should begin.
    not_whole_typo(in, c);
    if (in.last.field && std::strcmp(in.last.field, "ant count") == 0 && before(in.header, in.last.after))
        ++in.instance;
    likely_typo(in, c, at, wanted, true, n);
    fault(in, at, 0, shown(c) + " where " + wanted + " should begin");
}

// A UTF-8 byte-order mark, which some editors put first, is not part of the
// input, nor of its columns. Input that begins with its first byte but not the
// whole mark stops at that byte, since no header can begin with it: the bytes
// after it are never read again. A UTF-16 mark says why no header can begin.
inline void skip_bom(input& in) {
    const int first = look(in);
    if (first == 0xff || first == 0xfe) {
        in.ahead = unread;
        if (look(in) == (first ^ 1))
            fault(in, place{}, 0,
                  "the input is UTF-16 (it begins with bytes " + std::string(first == 0xff ? "ff fe" : "fe ff") +
                      "), and ants reads ASCII or UTF-8: save it as UTF-8 (in Notepad: Save As, Encoding "
                      "UTF-8) or write it with Set-Content -Encoding ascii (in PowerShell)");
        in.ahead = first;
        return;
    }
    if (first != 0xef) return;
    in.ahead = unread;
    if (look(in) == 0xbb) {
        in.ahead = unread;
        if (look(in) == 0xbf) {
            in.ahead = unread;
            return;
        }
    }
    in.ahead = 0xef;
}

// With --strict, every conversion is examined and each instance must be a
// puzzle as posed: the first that is not ends the run with what is wrong, as
// soon as the bytes that show it have been read.

// What stood where a number was wanted and none came; last_count is the count
// of the instance before.
[[noreturn]] inline void no_number(input& in, met found, const std::string& wanted, int last_count) {
    if (found == met::sign) fault(in, in.item, in.ant, "a sign with no digit after it where " + wanted + " should be");
    const int c = look(in);
    const place at = in.at;
    not_whole_typo(in, c);
    likely_typo(in, c, at, wanted, in.ant == 0, last_count);
    fault(in, at, in.ant, shown(c) + " where " + wanted + " should begin");
}

// A header. The end of the input where a length would begin is the normal end.
inline void read_posed_header(input& in, int& l, int& n) {
    skip_space(in);
    in.header = in.at;
    met found = number(in, l, "length");
    if (found == met::end) return;
    if (found != met::number) no_number(in, found, "a length", n);
    if (l < 0) fault(in, in.item, 0, "length " + std::to_string(l) + " is below 0");
    const int last_count = n;
    found = number(in, n, "ant count");
    if (found == met::end) fault(in, in.at, 0, "the input ended after the length");
    if (found != met::number) no_number(in, found, "the ant count", last_count);
    if (n < 1) fault(in, in.item, 0, "ant count " + std::to_string(n) + " is below 1");
    skip_space(in);
    if (ended(in)) fault(in, in.at, 0, "the input ended after 0 of " + std::to_string(n) + " ants");
}

// The entry in.ant of n, on a stick of length l.
inline void read_posed_entry(input& in, int& x, char& h, int n, int l) {
    const met found = number(in, x, "position");
    if (found == met::end)
        fault(in, in.at, 0,
              "the input ended after " + std::to_string(in.ant - 1) + " of " + std::to_string(n) + " ants");
    if (found != met::number) no_number(in, found, "a position", n);
    if (x < 0 || x > l)
        fault(in, in.item, in.ant,
              "position " + std::to_string(x) + " is off the stick (0 to " + std::to_string(l) + ")");
    const place position = in.item;
    skip_space(in);
    if (!read_heading(in, h)) fault(in, in.at, in.ant, "the input ended after its position");
    if (h == 'L' || h == 'R') return;
    const int c = static_cast<unsigned char>(h);
    // A number where the heading should be: the heading was left out, and
    // this is the next entry's position, or the next header.
    if (digit(c) || c == '+' || c == '-')
        fault(in, in.last.after, in.ant, "the ant at position " + std::to_string(x) + " has no heading (L or R)");
    if ((c == '.' || c == ',') && same(in.item, in.last.after) && digit(look(in)))
        fault(in, position, in.ant, not_whole(in, c));
    fault(in, in.item, in.ant, "heading " + shown(c) + " is neither L nor R");
}
