// The reader of ants' input, shared by both solvers: numbers and headings
// exactly as the conversions "%d " and "%c" take them, what a failed
// conversion leaves, the faults that end the reading of an input, and the
// warnings that the default reading gives where --strict would stop.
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
#include <ostream>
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

// Where a byte stands, as editors count: lines by LF from 1, columns from 1
// in characters of UTF-8, a tab moving on to the next of the stops every
// eight columns.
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

// A message about the input before it is said: the place it points at, the
// instance and the ant it is about (0 for none), and what is wrong.
struct complaint {
    place at;
    long long instance = 1;
    int ant = 0;
    std::string what;
};

// The default reading's first warning, where its words depend on bytes that
// reading has not read yet: a decimal point or a separator, and whether
// digits follow it. It is said once the reading has read them anyway.
struct waited {
    place at;    // the separator's place
    place after; // where digits after it would begin
    char separator = 0;
    written number;   // the number written before it
    complaint hinted; // said where digits follow, what added then
    complaint plain;  // said where none do
    // One or two digits after a position's comma, and white space: whether
    // a heading follows decides between a decimal comma and a comma between
    // two numbers.
    std::string decimals;
    bool heading_next = false;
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
    // The character taken last, where it may go on: how many continuation
    // bytes it still expects, and the range the next one must be in.
    int more = 0;
    int low = 0x80;
    int high = 0xbf;
    long long instance = 1;
    int ant = 0;  // the entry being read, from 1; 0 in a header
    written last; // the number read last
    // Without --strict: how many instances were not puzzles as posed, the
    // last of them, and where the first one's warning stands.
    long long unposed = 0;
    long long unposed_last = 0;
    enum { silent, waiting, warned } warning = silent;
    waited wait; // while the warning is waiting
};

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

// A failed read ends the run at once. Left alone, it may look like the end of
// the input, so that the run ends as if all were well.
inline void check_input(const input& in) {
    if (std::ferror(in.file))
        throw std::system_error(errno, std::generic_category(), in.file == stdin ? in.name : quoted(in.name));
}

// The byte that comes next, left where it is. Once the input has ended nothing
// more is read, as a terminal's end of input is given once.
[[gnu::always_inline]] inline int look(input& in) {
    if (in.ahead == unread) {
        in.ahead = next_byte(in.file);
        if (in.ahead == EOF) check_input(in);
    }
    return in.ahead;
}

// Byte c, not ASCII, taken. A character of UTF-8 is one column, whatever its
// length; a byte that is not part of a well-formed one is a column of its own,
// as an editor shows it as a replacement character. The ranges are Unicode's
// table of well-formed sequences: no overlong form, no surrogate, nothing past
// U+10FFFF.
[[gnu::noinline]] inline void take_utf8(input& in, int c) {
    if (in.more > 0 && c >= in.low && c <= in.high) {
        --in.more;
        in.low = 0x80;
        in.high = 0xbf;
        return;
    }
    ++in.at.column;
    in.more = c >= 0xc2 && c <= 0xdf ? 1 : c >= 0xe0 && c <= 0xef ? 2 : c >= 0xf0 && c <= 0xf4 ? 3 : 0;
    in.low = c == 0xe0 ? 0xa0 : c == 0xf0 ? 0x90 : 0x80;
    in.high = c == 0xed ? 0x9f : c == 0xf4 ? 0x8f : 0xbf;
}

// Takes the byte looked at, and moves on past it. An ASCII byte breaks any
// character that was going on.
inline void take(input& in) {
    const int c = in.ahead;
    in.ahead = unread;
    if (c >= 0x80) return take_utf8(in, c);
    in.more = 0;
    if (c == '\n') {
        ++in.at.line;
        in.at.column = 1;
    } else if (c == '\t') {
        in.at.column = (in.at.column - 1) / 8 * 8 + 9;
    } else {
        ++in.at.column;
    }
}

// White space as the C locale has it.
constexpr bool space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool digit(int c) { return c >= '0' && c <= '9'; }

// The loops that see most bytes keep the place in locals, which the calls
// that refill the stream's buffer cannot touch. Inlined into every reader:
// as a call of its own it costs a tenth of the run's instructions. White
// space is ASCII, and breaks any character of UTF-8 before it: one store
// after the loop says so for all of it.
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
    in.more = 0;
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
// (both counted from 1). A warning says so after the place.
inline std::string where(const std::string& name, place at, long long instance, int ant, bool warning = false) {
    std::string text = name + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " +
                       (warning ? "warning: " : "") + "instance " + std::to_string(instance);
    if (ant > 0) text += ", ant " + std::to_string(ant);
    return text;
}

inline std::string where(const input& in, place at, int ant) { return where(in.name, at, in.instance, ant); }

inline std::string said(const std::string& name, const complaint& c, bool warning = false) {
    return where(name, c.at, c.instance, c.ant, warning) + ": " + c.what;
}

// Ends the reading of an input on a fault of it, at the place of the item
// at fault.
[[noreturn]] inline void fault(const input& in, place at, int ant, const std::string& what) {
    throw std::runtime_error(said(in.name, {at, in.instance, ant, what}));
}

constexpr bool same(place a, place b) { return a.line == b.line && a.column == b.column; }
constexpr bool before(place a, place b) { return a.line < b.line || (a.line == b.line && a.column < b.column); }

// Digits as written: count of them, leading zeros included, for the value.
inline std::string digits_text(long long count, long long value) {
    const std::string shown_value = std::to_string(value);
    const auto zeros = static_cast<std::size_t>(std::max(0LL, count - static_cast<long long>(shown_value.size())));
    return std::string(zeros, '0') + shown_value;
}

// A number written with a decimal point or a comma where a whole number
// belongs: the number n, the separator c and the digits after it, named as
// written. A point followed by zeros alone only marks the number as a
// decimal; three digits after a comma are a thousands separator, and one or
// two after a position's, followed by a heading (decimal_comma), a decimal
// comma; any other comma stands between two numbers. The advice never names
// a number that does not fit in 32 bits.
inline std::string not_whole(const written& n, int c, const std::string& decimals, bool decimal_comma = false) {
    const long long value = n.value < 0 ? -static_cast<long long>(n.value) : n.value;
    const std::string whole = (n.sign ? std::string(1, n.sign) : "") + digits_text(n.digits, value);
    const std::string named = std::string("the ") + n.field + " " + whole + static_cast<char>(c) + decimals;
    if (c == '.' || decimal_comma) {
        if (c == '.' && decimals.find_first_not_of('0') == std::string::npos)
            return named + " is written with a decimal point: write " + whole;
        return named + " is not a whole number";
    }
    if (decimals.size() != 3)
        return named + " is written with a comma: numbers are separated by white space, not commas";
    if (value * 1000 + std::stoll(decimals) > 2147483647LL + (n.sign == '-'))
        return named + " is written with a separator, and does not fit in 32 bits";
    return named + " is written with a separator: write " + whole + decimals;
}

// Says the default reading's first warning.
inline void warn(input& in, const complaint& c) {
    *in.err << "ants: " << said(in.name, c, true) << '\n';
    in.warning = input::warned;
}

// Says the warning that waited for the bytes after a separator: with the
// digits after it, where a run of them began right there, or without.
inline void settle(input& in, const std::string* decimals, bool decimal_comma = false) {
    const waited& w = in.wait;
    if (!decimals) return warn(in, w.plain);
    complaint c = w.hinted;
    c.what = not_whole(w.number, w.separator, *decimals, decimal_comma);
    warn(in, c);
}

// Whether one or two digits after a comma that follows a position may be a
// decimal comma: white space follows them, and the heading is still to come.
inline bool maybe_decimal_comma(const written& n, int c, const std::string& decimals, int after) {
    return c == ',' && std::strcmp(n.field, "position") == 0 && !decimals.empty() && decimals.size() <= 2 &&
           space(after);
}

// Where the digits after the separator are more than fit in 32 bits: the
// reading stops at the one that takes them out, and so do the words, with
// an ellipsis. Called with the count of digits so far and their value.
inline void settle_cut(input& in, char sign, long long count, long long value) {
    if (sign || !same(in.item, in.wait.after)) return settle(in, nullptr);
    const std::string decimals = digits_text(count, value) + "...";
    settle(in, &decimals);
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

// A number whose digits so far, count of them making magnitude, are more
// than fit in 32 bits. Kept out of number(), whose loop sees most bytes: its
// words would cost every call a frame of strings.
[[noreturn, gnu::noinline, gnu::cold]] inline void too_big(input& in, const char* field, char sign, long long count,
                                                           long long magnitude) {
    if (in.warning == input::waiting) settle_cut(in, sign, count, magnitude);
    fault(in, in.item, in.ant, std::string("the ") + field + " does not fit in 32 bits (-2147483648 to 2147483647)");
}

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
    // The stream in a local, which the refill of its buffer cannot change:
    // read from the record, it was loaded again for every digit.
    std::FILE* const file = in.file;
    do {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > most) too_big(in, field, sign, taken + 1, magnitude);
        ++taken;
        c = next_byte(file);
    } while (digit(c));
    in.at.column += taken;
    in.more = 0; // digits are ASCII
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
[[gnu::always_inline]] inline bool read_heading(input& in, char& h) {
    const int c = look(in);
    if (c == EOF) return false;
    in.item = in.at;
    take(in);
    h = static_cast<char>(c);
    return true;
}

// The input has ended: every read from here on fails.
inline bool ended(const input& in) { return in.ahead == EOF; }

// Once a number has been converted, with the first warning waiting: what was
// found right after the separator decides its words.
[[gnu::noinline]] inline void settle_after(input& in, met found) {
    waited& w = in.wait;
    if (w.heading_next) return settle(in, &w.decimals, found == met::other && (in.ahead == 'L' || in.ahead == 'R'));
    if (found == met::other && same(in.at, w.at)) return; // the separator is still to be taken
    if (found != met::number || in.last.sign || !same(in.item, w.after)) return settle(in, nullptr);
    const std::string decimals = digits_text(in.last.digits, in.last.value);
    if (maybe_decimal_comma(w.number, w.separator, decimals, in.ahead)) {
        w.decimals = decimals;
        w.heading_next = true;
        return;
    }
    settle(in, &decimals);
}

// A heading read, or the end met where one should be, with the first warning
// waiting: where it waits for a heading after a decimal comma, this decides.
[[gnu::noinline]] inline void settle_heading(input& in, int h) {
    if (in.wait.heading_next) settle(in, &in.wait.decimals, h == 'L' || h == 'R');
}

// --strict's reading of the same: white space after the digits, then a
// heading.
inline bool decimal_comma(input& in, const written& n, int c, const std::string& decimals) {
    if (!maybe_decimal_comma(n, c, decimals, look(in))) return false;
    skip_space(in);
    return look(in) == 'L' || look(in) == 'R';
}

// The digits after a separator, to name the number: all of them where the
// reading ends on this fault whatever follows (whole), else up to the one
// that takes them out of 32 bits, where the default reading, which reads
// them as a number of their own, stops.
inline std::string read_decimals(input& in, bool whole) {
    std::string all;
    long long value = 0;
    long long digits = 0;
    for (; digit(look(in)); take(in)) {
        if (whole) {
            all += static_cast<char>(in.ahead);
            continue;
        }
        value = value * 10 + (in.ahead - '0');
        ++digits;
        if (value > 2147483647LL) {
            take(in);
            return digits_text(digits, value) + "...";
        }
    }
    return whole ? all : digits_text(digits, value);
}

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

// Where byte c, held unread, stands where a number should begin, right after
// the number read last: a decimal point or a separator, said with the number
// it belongs to, where a digit follows it. Returns where that is not so,
// having read at most the byte after c.
inline bool after_number(const input& in, int c) {
    return (c == '.' || c == ',') && in.last.field && same(in.at, in.last.after);
}

inline void not_whole_typo(input& in, int c, bool whole = true) {
    if (!after_number(in, c)) return;
    take(in);
    if (digit(look(in))) fault(in, in.item, 0, not_whole(in.last, c, read_decimals(in, whole)));
}

// Where byte c stands where a number should begin (what is wanted), and one
// typo is far likelier than any other, that typo, else nothing. A heading
// letter where a header should begin says that the instance before, whose
// count was last_count, may have more entries than its count says.
inline std::string likely_typo(const input& in, int c, const std::string& wanted, bool header, int last_count) {
    if (c == '#' || c == ';') return shown(c) + " where " + wanted + " should begin: the input has no comments";
    if (header && (c == 'L' || c == 'R' || c == 'l' || c == 'r') && in.instance > 1)
        return "heading " + shown(c) + " where " + wanted + " should begin: instance " +
               std::to_string(in.instance - 1) + " may have more entries than its count of " +
               std::to_string(last_count) + " says";
    return "";
}

// What to say of byte c where a number should begin.
inline std::string no_number_words(const input& in, int c, const std::string& wanted, bool header, int last_count) {
    const std::string typo = likely_typo(in, c, wanted, header, last_count);
    return typo.empty() ? shown(c) + " where " + wanted + " should begin" : typo;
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
    // A warning that waits for what follows this very byte is said by the
    // error where a digit follows, in the same words, and before it where none
    // does.
    const bool waiting = in.warning == input::waiting && same(at, in.wait.at);
    // After a header read whole, with no entries to read, the byte stands
    // where the next instance's header should begin.
    not_whole_typo(in, c);
    if (waiting) settle(in, nullptr);
    if (in.last.field && std::strcmp(in.last.field, "ant count") == 0 && before(in.header, in.last.after))
        ++in.instance;
    const std::string typo = likely_typo(in, c, wanted, true, n);
    fault(in, at, 0, typo.empty() ? shown(c) + " where " + wanted + " should begin" : typo);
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

// Every conversion examined: with --strict (stop), the first instance that is
// not a puzzle as posed ends the reading with what is wrong, as soon as the
// bytes that show it have been read. Without it (!stop), the reading goes on
// as the conversions go, and the same words are said once, as a warning, at
// the same place; each instance that is not posed is counted.

// The instance being read is not posed.
inline void unposed(input& in) {
    if (in.unposed_last == in.instance) return;
    in.unposed_last = in.instance;
    ++in.unposed;
}

// A fault at place at, about ant ant: words() says what is wrong, and is
// called only where it is said.
template <bool stop, class words> [[gnu::noinline, gnu::cold]] void complain(input& in, place at, int ant, words what) {
    if constexpr (stop) {
        fault(in, at, ant, what());
    } else {
        unposed(in);
        if (in.warning == input::silent) warn(in, {at, in.instance, ant, what()});
    }
}

// Without --strict, a separator right after a number, whose words wait for
// the byte after it; hinted is the complaint where digits follow, plain
// where none do.
inline void wait_for_decimals(input& in, place at, int c, const complaint& hinted, const complaint& plain) {
    unposed(in);
    if (in.warning != input::silent) return;
    in.wait = {at, {at.line, at.column + 1}, static_cast<char>(c), in.last, hinted, plain, "", false};
    in.warning = input::waiting;
}

// What stood where a number was wanted and none came; last_count is the count
// of the instance before. The byte is held, not taken.
template <bool stop>
[[gnu::noinline, gnu::cold]] void no_number(input& in, met found, const char* wanted, int last_count) {
    if (found == met::sign)
        return complain<stop>(in, in.item, in.ant, [&] {
            return std::string("a sign with no digit after it where ") + wanted + " should be";
        });
    const int c = look(in);
    const place at = in.at;
    const bool header = in.ant == 0;
    if constexpr (stop) {
        // Without --strict, a header whose count is 0 or less stops at this
        // byte and names all the digits after it; else they are read as a
        // number of their own.
        not_whole_typo(in, c, header && last_count <= 0);
        fault(in, at, in.ant, no_number_words(in, c, wanted, header, last_count));
    } else {
        if (after_number(in, c) && in.warning == input::silent)
            return wait_for_decimals(in, at, c, {in.item, in.instance, 0, ""},
                                     {at, in.instance, in.ant, no_number_words(in, c, wanted, header, last_count)});
        complain<false>(in, at, in.ant, [&] { return no_number_words(in, c, wanted, header, last_count); });
    }
}

// A header. The end of the input where a length would begin is the normal end.
template <bool stop> [[gnu::always_inline]] inline void read_posed_header(input& in, int& l, int& n) {
    skip_space(in);
    in.header = in.at;
    met found = number(in, l, "length");
    if (!stop && in.warning == input::waiting) settle_after(in, found);
    if (found == met::end) return;
    if (found != met::number) {
        no_number<stop>(in, found, "a length", n);
    } else {
        if (l < 0) complain<stop>(in, in.item, 0, [&] { return "length " + std::to_string(l) + " is below 0"; });
        skip_space(in);
    }
    const int last_count = n;
    found = number(in, n, "ant count");
    if (!stop && in.warning == input::waiting) settle_after(in, found);
    if (found == met::end) return complain<stop>(in, in.at, 0, [] { return "the input ended after the length"; });
    if (found != met::number) return no_number<stop>(in, found, "the ant count", last_count);
    if (n < 1) complain<stop>(in, in.item, 0, [&] { return "ant count " + std::to_string(n) + " is below 1"; });
    skip_space(in);
    if (ended(in))
        complain<stop>(in, in.at, 0, [&] { return "the input ended after 0 of " + std::to_string(n) + " ants"; });
}

// A heading other than L or R: c, read at in.item, after a position x that
// began at position, or after a failed one.
template <bool stop> [[gnu::noinline, gnu::cold]] void wrong_heading(input& in, int c, int x, place position) {
    // A number where the heading should be: the heading was left out, and
    // this is the next entry's position, or the next header.
    if (digit(c) || c == '+' || c == '-')
        return complain<stop>(in, in.last.after, in.ant,
                              [&] { return "the ant at position " + std::to_string(x) + " has no heading (L or R)"; });
    const auto neither = [&] { return "heading " + shown(c) + " is neither L nor R"; };
    if ((c == '.' || c == ',') && same(in.item, in.last.after)) {
        if constexpr (stop) {
            if (digit(look(in))) {
                const std::string decimals = read_decimals(in, false);
                fault(in, position, in.ant, not_whole(in.last, c, decimals, decimal_comma(in, in.last, c, decimals)));
            }
        } else if (in.warning == input::silent) {
            return wait_for_decimals(in, in.item, c, {position, in.instance, in.ant, ""},
                                     {in.item, in.instance, in.ant, neither()});
        }
    }
    complain<stop>(in, in.item, in.ant, neither);
}

// The rest of entry in.ant of n, on a stick of length l, once its position
// has been converted (found). With the first warning waiting (waits), what
// is read may settle it: an entry that is read so is rare, and the entries
// read without are spared the checks.
template <bool stop, bool waits>
[[gnu::always_inline]] inline bool read_rest_of_entry(input& in, int& x, char& h, int n, int l, met found) {
    if (waits) settle_after(in, found);
    if (found == met::number) {
        if (x < 0 || x > l)
            complain<stop>(in, in.item, in.ant, [x = x, l] {
                return "position " + std::to_string(x) + " is off the stick (0 to " + std::to_string(l) + ")";
            });
        skip_space(in);
    } else if (found == met::end) {
        complain<stop>(in, in.at, 0, [ant = in.ant, n] {
            return "the input ended after " + std::to_string(ant - 1) + " of " + std::to_string(n) + " ants";
        });
        return false;
    } else {
        no_number<stop>(in, found, "a position", n);
    }
    const place position = in.item;
    const bool read = read_heading(in, h);
    if (waits && in.warning == input::waiting) settle_heading(in, read ? static_cast<unsigned char>(h) : EOF);
    if (!read) {
        complain<stop>(in, in.at, in.ant, [] { return "the input ended after its position"; });
        return false;
    }
    if (h == 'L' || h == 'R') return true;
    wrong_heading<stop>(in, static_cast<unsigned char>(h), x, position);
    return false;
}

template <bool stop>
[[gnu::noinline, gnu::cold]] bool read_waiting_entry(input& in, int& x, char& h, int n, int l, met found) {
    return read_rest_of_entry<stop, true>(in, x, h, n, l, found);
}

// The entry in.ant of n, on a stick of length l; true where its heading is
// L or R.
template <bool stop> [[gnu::always_inline]] inline bool read_posed_entry(input& in, int& x, char& h, int n, int l) {
    const met found = number(in, x, "position");
    if (!stop && in.warning == input::waiting) return read_waiting_entry<stop>(in, x, h, n, l, found);
    return read_rest_of_entry<stop, false>(in, x, h, n, l, found);
}

// At the end of an input read without --strict, how many instances were not
// puzzles as posed, where the first warning named only one.
inline void count_unposed(const input& in) {
    if (in.unposed > 1)
        *in.err << "ants: " << in.name << ": warning: " << in.unposed
                << " instances are not puzzles as posed; --strict stops at the first\n";
}
