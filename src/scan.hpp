// Scanning: ants' input read a byte at a time, into numbers and headings
// exactly as the conversions "%d " and "%c" take them, and what a failed
// conversion leaves. It only marks what it met (a number, a byte that cannot
// begin one, a lone sign, the end) and where: the rules of a puzzle and the
// words of messages are elsewhere (posed.hpp, advice.hpp).
//
// It reads the stream's buffer instead of going through scanf, so that every
// byte passes through here: white space included, which gives the line and
// column of each item, and the byte that shows a fault, which is acted on
// before the next one is waited for. A reader that wants to see each byte as
// it comes (a warning that waits for the bytes after a fault) passes a
// watcher, which is told of every byte fetched; the readings that pass none
// compile to the plain loops.
//
// Uses bytes.hpp and utf8.hpp.
#pragma once

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <ostream>
#include <string>
#include <system_error>
#include <type_traits>

#include "bytes.hpp"
#include "utf8.hpp"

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

// The bytes that the stream's buffer holds, taken in place where the C
// library lets a program see them: glibc's getc_unlocked is a macro that
// reads two pointers of the stream, and a loop that reads those pointers
// itself keeps them in registers, where a call of getc_unlocked loads and
// stores them for every byte. The stream is called only to refill its
// buffer, and its pointer is put back as the loop leaves, thrown out of or
// not, so that the stream stands exactly where a byte at a time would have
// left it. Elsewhere every byte comes through next_byte.
#if defined(__GLIBC__)
// The byte after the buffer's end, which refills it. Out of line, so that
// the loops' pointers never leave their registers on the way to it.
[[gnu::noinline]] inline int refill(std::FILE* file, const unsigned char* taken_to) {
    file->_IO_read_ptr = reinterpret_cast<char*>(const_cast<unsigned char*>(taken_to));
    return next_byte(file);
}

class in_place {
public:
    explicit in_place(std::FILE* file)
        : file_(file), next_(reinterpret_cast<const unsigned char*>(file->_IO_read_ptr)),
          end_(reinterpret_cast<const unsigned char*>(file->_IO_read_end)) {}
    in_place(const in_place&) = delete;
    in_place& operator=(const in_place&) = delete;
    ~in_place() { file_->_IO_read_ptr = reinterpret_cast<char*>(const_cast<unsigned char*>(next_)); }

    [[gnu::always_inline]] int next() {
        if (next_ < end_) return *next_++;
        const int c = refill(file_, next_);
        next_ = reinterpret_cast<const unsigned char*>(file_->_IO_read_ptr);
        end_ = reinterpret_cast<const unsigned char*>(file_->_IO_read_end);
        return c;
    }

    // The digits that begin the next eight bytes, where the buffer holds
    // eight, all converted at once (most numbers of the input have nine
    // digits, and this takes all but the first): taken, and put after those
    // of value; how many, or -1 where the buffer holds fewer bytes.
    [[gnu::always_inline]] int eight_digits(long long& value) {
        if constexpr (std::endian::native != std::endian::little) return -1;
        if (end_ - next_ < 8) return -1;
        std::uint64_t word = 0;
        std::memcpy(&word, next_, 8);
        // Zero in each byte that is a digit: its high half 3, and still 3
        // with 6 added, which carries out of 9. A byte that carries out of
        // the byte itself is not a digit, and moves only bytes after it.
        constexpr std::uint64_t high = 0xf0f0f0f0f0f0f0f0U;
        constexpr std::uint64_t threes = 0x3030303030303030U;
        const std::uint64_t other = ((word & high) ^ threes) | (((word + 0x0606060606060606U) & high) ^ threes);
        const int digits = other == 0 ? 8 : std::countr_zero(other) / 8;
        if (digits == 0) return 0;
        // The digits moved up to the top, as if led by zeros, and summed in
        // pairs, fours and eights: the first byte is the highest digit.
        word <<= 8 * (8 - digits);
        word = (word & 0x0f0f0f0f0f0f0f0fU) * 2561 >> 8;
        word = (word & 0x00ff00ff00ff00ffU) * 6553601 >> 16;
        word = (word & 0x0000ffff0000ffffU) * 42949672960001 >> 32;
        value = value * tens[digits] + static_cast<long long>(word);
        next_ += digits;
        return digits;
    }

private:
    static constexpr long long tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

    std::FILE* file_;
    const unsigned char* next_;
    const unsigned char* end_;
};
#else
class in_place {
public:
    explicit in_place(std::FILE* file) : file_(file) {}
    int next() { return next_byte(file_); }
    static int eight_digits(long long& /*value*/) { return -1; }

private:
    std::FILE* file_;
};
#endif

// Where a byte stands, as editors count: lines by LF from 1, columns from 1
// in characters of UTF-8, a tab moving on to the next of the stops every
// eight columns.
struct place {
    long long line = 1;
    long long column = 1;
};

constexpr bool same(place a, place b) { return a.line == b.line && a.column == b.column; }
constexpr bool before(place a, place b) { return a.line < b.line || (a.line == b.line && a.column < b.column); }

// Nothing has been looked at beyond the bytes taken.
constexpr int unread = -2;

// A number as it was written: its field, its sign (or none), its count of
// digits with leading zeros, its value and the place just after its last
// digit.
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
    // The character taken last, where it may go on: how many continuation
    // bytes it still expects, and the range the next one must be in.
    int more = 0;
    int low = 0x80;
    int high = 0xbf;
    long long instance = 1;
    int ant = 0;  // the entry being read, from 1; 0 in a header
    written last; // the number read last
};

// A failed read ends the reading at once. Left alone, it may look like the
// end of the input, so that the run ends as if all were well.
struct read_failed : std::system_error {
    using std::system_error::system_error;
};

inline void check_input(const input& in) {
    if (std::ferror(in.file)) throw read_failed(errno, std::generic_category());
}

// A number that an int cannot hold, whose digits ended the reading at the one
// that took it out: the place where it began, its instance, ant and field.
// Thrown as it is.
struct number_too_big {
    place at;
    long long instance = 0;
    int ant = 0;
    const char* field = nullptr;
};

// No one to tell of the bytes fetched.
struct unwatched {
    void operator()(int /*byte*/) const {}
};

template <class watch> constexpr bool watched = !std::is_same_v<watch, unwatched>;

// Byte c fetched: a watcher is told of it, once a failed read has been said.
template <class watch> [[gnu::always_inline]] inline void fetched(const input& in, int c, watch& seen) {
    if constexpr (watched<watch>) {
        if (c == EOF) check_input(in);
        seen(c);
    }
}

// The byte that comes next, left where it is. Once the input has ended
// nothing more is read, as a terminal's end of input is given once.
template <class watch> [[gnu::always_inline]] inline int look(input& in, watch seen) {
    if (in.ahead == unread) {
        in.ahead = next_byte(in.file);
        if (in.ahead == EOF) check_input(in);
        fetched(in, in.ahead, seen);
    }
    return in.ahead;
}

// Byte c, not ASCII, taken. A character of UTF-8 is one column, whatever its
// length; a byte that is not part of a well-formed one is a column of its own,
// as an editor shows it as a replacement character.
[[gnu::noinline]] inline void take_utf8(input& in, int c) {
    if (in.more > 0 && c >= in.low && c <= in.high) {
        --in.more;
        in.low = 0x80;
        in.high = 0xbf;
        return;
    }
    ++in.at.column;
    in.more = utf8_length(c) > 0 ? static_cast<int>(utf8_length(c)) - 1 : 0;
    in.low = utf8_low(c);
    in.high = utf8_high(c);
}

// Takes the byte looked at, and moves on past it. An ASCII byte breaks any
// character that was going on.
[[gnu::always_inline]] inline void take(input& in) {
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

// The loops that see most bytes keep the place in locals, which the calls
// that refill the stream's buffer cannot touch. Inlined into every reader:
// as a call of its own it costs a tenth of the run's instructions. White
// space is ASCII, and breaks any character of UTF-8 before it: one store
// after the loop says so for all of it.
template <class watch> [[gnu::always_inline]] inline void skip_space(input& in, watch seen) {
    int c = look(in, seen);
    if (!space(c)) return;
    long long line = in.at.line;
    long long column = in.at.column;
    {
        in_place bytes(in.file);
        do {
            if (c == '\n') {
                ++line;
                column = 1;
            } else if (c == '\t') {
                column = (column - 1) / 8 * 8 + 9;
            } else {
                ++column;
            }
            c = bytes.next();
            fetched(in, c, seen);
        } while (space(c));
    }
    in.at = {line, column};
    in.more = 0;
    in.ahead = c;
    if (c == EOF) check_input(in);
}

// What stood where a number should begin.
enum class met {
    number, // a number, now in the variable
    other,  // a character that cannot begin one, left unread
    sign,   // a sign with no digit after it; the sign is taken
    end,    // the end of the input
};

// Kept out of number(), whose loop sees most bytes.
[[noreturn, gnu::noinline, gnu::cold]] inline void too_big(const input& in, const char* field) {
    throw number_too_big{in.item, in.instance, in.ant, field};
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
// any length: one outside the 32-bit range ends the reading (number_too_big)
// as soon as a digit takes it out.
template <class watch> [[gnu::always_inline]] inline met number(input& in, int& v, const char* field, watch seen) {
    skip_space(in, seen);
    int c = look(in, seen);
    if (c == EOF) return met::end;
    if (!digit(c) && c != '-' && c != '+') return met::other;
    in.item = in.at;
    const char sign = digit(c) ? '\0' : static_cast<char>(c);
    const bool negative = c == '-';
    if (sign) {
        take(in);
        c = look(in, seen);
        if (!digit(c)) return met::sign;
    }
    const long long most = negative ? 2147483648LL : 2147483647LL;
    long long magnitude = 0;
    long long taken = 0; // digits, one column each
    {
        in_place bytes(in.file);
        magnitude = c - '0';
        taken = 1;
        // Eight digits after the first at once, where nobody watches each byte.
        if constexpr (!watched<watch>) taken += std::max(0, bytes.eight_digits(magnitude));
        c = bytes.next();
        fetched(in, c, seen);
        // Nine digits cannot leave the range: only those after them are checked.
        for (; digit(c) && taken < 9; ++taken) {
            magnitude = magnitude * 10 + (c - '0');
            c = bytes.next();
            fetched(in, c, seen);
        }
        while (digit(c)) {
            magnitude = magnitude * 10 + (c - '0');
            if (magnitude > most) too_big(in, field);
            ++taken;
            c = bytes.next();
            fetched(in, c, seen);
        }
    }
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
template <class watch> [[gnu::always_inline]] inline met read_number(input& in, int& v, const char* field, watch seen) {
    const met found = number(in, v, field, seen);
    if (found == met::number) skip_space(in, seen);
    return found;
}

// "%c": the next byte, whatever it is; false at the end of the input, where h
// keeps its value. Nothing is skipped after it: the next number skips the white
// space itself, and waiting here for a byte that is not white space would hold
// the answer back until the next instance begins.
template <class watch> [[gnu::always_inline]] inline bool read_heading(input& in, char& h, watch seen) {
    const int c = look(in, seen);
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
    skip_space(in, unwatched{});
    in.header = in.at;
    read_number(in, l, "length", unwatched{});
    read_number(in, n, "ant count", unwatched{});
}

[[gnu::always_inline]] inline void read_entry(input& in, int& x, char& h) {
    read_number(in, x, "position", unwatched{});
    read_heading(in, h, unwatched{});
}
