// Scanning: ants' input read into numbers and headings exactly as the
// conversions "%d " and "%c" take them, and what a failed conversion leaves.
// It only marks what it met (a number, a byte that cannot begin one, a lone
// sign, a number past 32 bits, the end) and where, as offsets into the
// input: the rules of a puzzle and the words of messages are elsewhere
// (posed.hpp, message.hpp).
//
// It reads the input's own buffer (source.hpp) in place: the loops over white
// space and digits stop at the first byte that is neither, which the zero
// after the bytes read is, and only then ask whether the buffer has ended.
//
// Uses bytes.hpp and source.hpp.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <ostream>
#include <string>

#include "bytes.hpp"
#include "source.hpp"

// A number as it was written: its field, its sign (or none), its count of
// digits with leading zeros, its value and the offset just after its last
// digit.
struct written {
    const char* field = nullptr;
    char sign = 0;
    long long digits = 0;
    int value = 0;
    long long after = -1;
};

// A number that its field refuses, kept until the fault of the separator
// after it, whose digits may make it another number: its field, its value,
// the length a position is held to, and the offset right after its digits.
struct refusal {
    const char* field = nullptr;
    long long value = 0;
    long long limit = 0;
    long long after = -1;
};

// What the reading keeps of what it has read, for a message about a fault
// to weigh: the heading of the entry before this header, the instance's
// length read last, and a number refused right before a separator.
struct kept {
    int heading = -1;
    int length = 0;
    refusal refused;
};

// An input being read: where the reader stands in its bytes, its name and
// where its messages go; the instance and the ant being read; the offsets of
// what a message may point at, whose places the bytes keep (source::more);
// and what the reading keeps for a message. The reader's place in the bytes
// is kept here, in the record the reading works on, so that the loops keep
// it in registers.
struct input {
    const unsigned char* next = nullptr; // the next byte not taken
    const unsigned char* end = nullptr;  // the end of the bytes read, where a zero stands
    long long bias = 0;                  // a byte's offset is this plus its address
    source* bytes = nullptr;
    std::string name = "standard input"; // as messages name it
    std::ostream* err = &std::cerr;
    long long instance = 1;
    int ant = 0;             // the entry being read, from 1; 0 in a header
    long long item = -1;     // where the item read last began
    long long header = -1;   // where the header read last began
    long long position = -1; // where the position of the entry being read began
    long long count = -1;    // where the ant count read last began
    long long start = 0;     // where its places begin: after a byte-order mark
    written last;            // the number read last
    kept before;

    // Reads from bytes, from where the last reader of them left off.
    void read(source& from) {
        bytes = &from;
        next = from.next();
        end = from.end();
        bias = from.bias();
        start = at();
        from.places_begin_at(start);
    }

    [[nodiscard]] std::array<long long, 6> offsets() const {
        return {item, header, position, count, before.refused.after, last.after};
    }
    [[nodiscard]] long long offset_of(const unsigned char* p) const {
        return bias + static_cast<long long>(reinterpret_cast<std::intptr_t>(p));
    }
    // Where the byte ahead stands, or the next one.
    [[nodiscard]] long long at() const { return offset_of(next); }
    [[nodiscard]] place place_of(long long offset) const { return bytes->place_of(offset); }
};

// The variables that the conversions write, kept from one instance to the
// next: a conversion that fails leaves its variable as it was, so that the
// missing entries of an instance cut short repeat its last one.
struct variables {
    int l = 0;  // the length
    int n = 0;  // the ant count
    int x = 0;  // the position read last
    char h = 0; // the heading read last
};

// More bytes, with the places of what the input record points at kept; false
// at the end of the input. Out of line, so that the loops' pointers stay in
// their registers on the way to it.
[[gnu::noinline]] inline bool refill(input& in) { return in.bytes->more(in.next, in.end, in.bias, in.offsets()); }

// The byte that comes next, left where it is; EOF at the end of the input.
// Once the input has ended nothing more is read, as a terminal's end of input
// is given once.
inline int look(input& in) {
    if (in.next == in.end && !refill(in)) return EOF;
    return *in.next;
}

// Takes the byte looked at.
inline void take(input& in) { ++in.next; }

// The input has ended: every read from here on fails.
inline bool ended(const input& in) { return in.next == in.end && in.bytes->ended(); }

// White space skipped; the byte after it, or EOF.
[[gnu::always_inline]] inline int skip_space(input& in) {
    const unsigned char* p = in.next;
    for (;;) {
        while (space_byte(*p)) ++p;
        if (p != in.end) break;
        in.next = p;
        if (!refill(in)) return EOF;
        p = in.next;
    }
    in.next = p;
    return *p;
}

// What stood where a number should begin.
enum class met {
    number, // a number, now in the variable
    other,  // a character that cannot begin one, left unread
    sign,   // a sign with no digit after it; the sign is taken
    end,    // the end of the input
};

// A number that an int cannot hold, whose digits end the reading of the
// input at the one that takes it out, in every mode: where it began, its
// instance, ant and field. Thrown as it is, out of the loops that see most
// bytes, and said where the reading ends.
struct number_too_big {
    long long at = 0;
    long long instance = 0;
    int ant = 0;
    const char* field = nullptr;
};

[[noreturn, gnu::noinline, gnu::cold]] inline void too_big(const input& in, const char* field) {
    throw number_too_big{in.item, in.instance, in.ant, field};
}

// The digits that begin the eight bytes at p, all converted at once (most
// numbers of the input have nine digits, and this takes all but the first),
// and put after those of value; how many. The bytes after the end of those
// read are zero, and stop the digits.
[[gnu::always_inline]] inline int eight_digits(const unsigned char* p, long long& value) {
    static constexpr long long tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    std::uint64_t word = 0;
    std::memcpy(&word, p, 8);
    if constexpr (std::endian::native != std::endian::little) word = __builtin_bswap64(word);
    // Each byte less '0': a digit is then 0 to 9, and any other byte has its
    // high bit set, or sets it with 0x76 added. A byte below '0' borrows
    // from the bytes after it, and one above 0x89 carries into them, which
    // matter no more.
    const std::uint64_t less = word - 0x3030303030303030U;
    const std::uint64_t other = (less | (less + 0x7676767676767676U)) & 0x8080808080808080U;
    const int digits = other == 0 ? 8 : std::countr_zero(other) / 8;
    if (digits == 0) return 0;
    // The digits moved up to the top, as if led by zeros, and summed in
    // pairs, then fours and fours at once: the first byte is the highest
    // digit.
    word = less << (8 * (8 - digits));
    word = word * 10 + (word >> 8);
    constexpr std::uint64_t pairs = 0x000000ff000000ffU;
    word = ((word & pairs) * (100 + (1000000ULL << 32)) + ((word >> 16) & pairs) * (1 + (10000ULL << 32))) >> 32;
    value = value * tens[digits] + static_cast<long long>(word);
    return digits;
}

// Digits from p on, after taken of them that make magnitude, up to most:
// where the buffer ends inside them, it is refilled and they go on. Where
// they stop, and what they make; a digit that takes the number past most
// ends the reading, left unread.
struct digits_read {
    const unsigned char* stop;
    long long magnitude;
    long long taken;
};

[[gnu::noinline]] inline digits_read digits_across(input& in, const unsigned char* p, long long magnitude,
                                                   long long taken, long long most, const char* field) {
    for (;;) {
        for (; digit(*p); ++p, ++taken) {
            magnitude = magnitude * 10 + (*p - '0');
            if (magnitude > most) {
                in.next = p;
                too_big(in, field);
            }
        }
        if (p != in.end) return {p, magnitude, taken};
        in.next = p;
        if (!refill(in)) return {in.next, magnitude, taken};
        p = in.next;
    }
}

// What stands where a number should begin, where it is no digit: the end, a
// byte that cannot begin one, or a sign, with a number after it or not. Out
// of the way of the numbers that begin with a digit.
[[gnu::noinline]] inline met signed_number(input& in, int& v, const char* field, int c) {
    if (c == EOF) return met::end;
    if (c != '-' && c != '+') return met::other;
    in.item = in.at();
    take(in);
    const int first = look(in);
    if (!digit(first)) return met::sign;
    const digits_read d = digits_across(in, in.next, 0, 0, c == '-' ? 2147483648LL : 2147483647LL, field);
    in.next = d.stop;
    v = static_cast<int>(c == '-' ? -d.magnitude : d.magnitude);
    in.last = {field, static_cast<char>(c), d.taken, v, in.at()};
    return met::number;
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
// at the digit that takes it out.
[[gnu::always_inline]] inline met number(input& in, int& v, const char* field) {
    const int c = skip_space(in);
    if (!digit(c)) return signed_number(in, v, field, c);
    const unsigned char* p = in.next;
    in.item = in.offset_of(p);
    long long magnitude = c - '0';
    long long taken = 1;
    ++p;
    // Nine digits cannot leave the range: only those after them are checked.
    const int eight = eight_digits(p, magnitude);
    p += eight;
    taken += eight;
    if (digit(*p) || p == in.end) {
        const digits_read d = digits_across(in, p, magnitude, taken, 2147483647LL, field);
        p = d.stop;
        magnitude = d.magnitude;
        taken = d.taken;
    }
    in.next = p;
    v = static_cast<int>(magnitude);
    in.last = {field, 0, taken, v, in.offset_of(p)};
    return met::number;
}

// "%d ": a number, and after a number the white space that follows it, so
// that a header followed by nothing but white space meets the end of the input.
[[gnu::always_inline]] inline met read_number(input& in, int& v, const char* field) {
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
    in.item = in.at();
    take(in);
    h = static_cast<char>(c);
    return true;
}

// A header as the format reads it, each conversion unexamined: one that fails
// keeps its variable.
inline void read_header(input& in, int& l, int& n) {
    skip_space(in);
    in.header = in.at();
    read_number(in, l, "length");
    read_number(in, n, "ant count");
}

// An entry as the format reads it, a conversion at a time, unexamined: false,
// as nothing says whether its heading is L or R.
[[gnu::noinline]] inline bool read_entry(input& in, int& x, char& h) {
    read_number(in, x, "position");
    read_heading(in, h);
    return false;
}
