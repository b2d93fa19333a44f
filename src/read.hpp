// The reading rules of ants, shared by both solvers: numbers and headings as
// formatted scanning reads them, what a failed conversion leaves, and the
// faults that end a run. Included by a.cpp, of which it is a part.
#pragma once

#include <cerrno>
#include <climits>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>

// A failed read ends the run at once. Left alone, it may set no end-of-file
// and leave nothing to read, so that the loop never ends, or be followed by
// the end of the input, so that the run ends as if all were well. Only right
// after the read does errno still hold its reason: a number conversion resets it.
inline void check_input() {
    if (std::ferror(stdin)) throw std::system_error(errno, std::generic_category(), "standard input");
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

// Ends the run on a fault of the input, named by the instance and, where one
// is at fault, the ant (both counted from 1).
[[noreturn]] inline void fault(long long instance, int ant, const std::string& what) {
    std::string at = "standard input: instance " + std::to_string(instance);
    if (ant > 0) at += ", ant " + std::to_string(ant);
    throw std::runtime_error(at + ": " + what);
}

// What stood where a number should begin.
enum class met {
    number, // a number, now in the variable
    other,  // a character that cannot begin one, left unread
    sign,   // a sign with no digit after it; the sign is taken
    end,    // the end of the input
};

// Reads an optionally signed decimal number and the white space before and
// after it, as the conversion "%d " does, and fails where that fails: the
// variable keeps its value, and the character that stopped the conversion
// stays unread (a sign before it is taken).
//
// Unlike "%d ", whose result is undefined for a number that an int cannot
// hold (glibc wraps it round into one nobody wrote), this is exact for numbers
// of any length: one outside the 32-bit range ends the run with a message that
// names the field. So the digits come in as text, in short chunks, and are
// converted here: no conversion is ever handed a number that its type cannot
// hold. Digits first, as most numbers have no sign: one call then reads the
// common number whole.
inline met read_number(int& v, const char* field, long long instance, int ant) {
    // Eleven digits at first, which cannot overflow 64 bits, and eight at a
    // time after that, onto a magnitude still within 32 bits, which cannot either.
    char digits[12];
    int wide = 11; // as in the format of the chunk just read
    int to = 0;    // characters taken up to the end of the digits
    int after = 0; // and up to the end of the white space after them
    int got = std::scanf(" %11[0-9]%n %n", digits, &to, &after);
    check_input();
    bool negative = false;
    if (got != 1) {
        if (got == EOF) return met::end;
        char sign[2];
        if (std::scanf("%1[-+]", sign) != 1) return met::other;
        negative = sign[0] == '-';
        got = std::scanf("%11[0-9]%n %n", digits, &to, &after);
        check_input();
        if (got != 1) return met::sign;
    }
    constexpr long long most = -static_cast<long long>(INT_MIN);
    long long magnitude = 0; // leading zeros leave it at 0
    for (;;) {
        const char* d = digits;
        for (; *d; ++d) magnitude = magnitude * 10 + (*d - '0');
        // A full chunk with nothing skipped after it may go on.
        if (magnitude > most || d - digits < wide || after != to) break;
        wide = 8;
        got = std::scanf("%8[0-9]%n %n", digits, &to, &after);
        check_input();
        if (got != 1) break; // the character after the last digit, left unread
    }
    if (magnitude > (negative ? most : INT_MAX))
        fault(instance, ant, std::string("the ") + field + " does not fit in 32 bits (-2147483648 to 2147483647)");
    v = static_cast<int>(negative ? -magnitude : magnitude);
    return met::number;
}

// The first character that is not white space, as the number before it has
// skipped all of that; false at the end of the input, where h keeps its value.
// Nothing is skipped after it: the next number skips the white space itself,
// and waiting here for a character that is not white space would hold the
// answer back until the next instance begins.
//
// No read of its own can fail: the number before it has left the character
// unread, or met an error (and ended the run) or the end of the input (which
// stays the end).
inline bool read_heading(char& h) { return std::scanf("%c", &h) == 1; }

// A header and an entry as the format reads them, each conversion unexamined:
// one that fails keeps its variable.
inline void read_header(int& l, int& n, long long instance) {
    read_number(l, "length", instance, 0);
    read_number(n, "ant count", instance, 0);
}

inline void read_entry(int& x, char& h, long long instance, int i) {
    read_number(x, "position", instance, i);
    read_heading(h);
}

// A count of zero or less reads no ant entry, and only an entry's heading
// conversion consumes a character that cannot begin a number.  Facing one, every
// later header fails on it alike and the loop would spin without end.
inline void check_header(int n) {
    if (n > 0) return;
    const int c = std::getc(stdin);
    if (c == EOF) return; // end or error: the next read takes it from here
    std::ungetc(c, stdin);
    const bool moves_on = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == ' ' || (c >= '\t' && c <= '\r');
    if (moves_on) return;
    throw std::runtime_error("standard input: " + shown(c) + " where a length or an ant count should begin");
}

// A UTF-8 byte-order mark, which some editors put first, is not part of the
// input. Input that begins with its first byte but not the whole mark stops at
// that byte, since no header can begin with it: only that byte must be read again.
inline void skip_bom() {
    const int c = std::getc(stdin);
    if (c == EOF) return check_input();
    if (c != 0xef) {
        std::ungetc(c, stdin);
        return;
    }
    const int second = std::getc(stdin);
    if (second == 0xbb && std::getc(stdin) == 0xbf) return;
    std::ungetc(c, stdin);
}

// With --strict, every conversion is examined and each instance must be a
// puzzle as posed: the first that is not ends the run with what is wrong.

// What stood where a number was wanted and none came.
[[noreturn]] inline void no_number(met found, const char* wanted, long long instance, int ant) {
    if (found == met::sign)
        fault(instance, ant, "a sign with no digit after it where " + std::string(wanted) + " should be");
    const int c = std::getc(stdin);
    check_input();
    fault(instance, ant, shown(c) + " where " + wanted + " should begin");
}

// A header. The end of the input where a length would begin is the normal end.
inline void read_posed_header(int& l, int& n, long long instance) {
    met found = read_number(l, "length", instance, 0);
    if (found == met::end) return;
    if (found != met::number) no_number(found, "a length", instance, 0);
    if (l < 0) fault(instance, 0, "length " + std::to_string(l) + " is below 0");
    found = read_number(n, "ant count", instance, 0);
    if (found == met::end) fault(instance, 0, "the input ended after the length");
    if (found != met::number) no_number(found, "the ant count", instance, 0);
    if (n < 1) fault(instance, 0, "ant count " + std::to_string(n) + " is below 1");
    if (std::feof(stdin)) fault(instance, 0, "the input ended after 0 of " + std::to_string(n) + " ants");
}

// Entry i (from 1) of n, on a stick of length l.
inline void read_posed_entry(int& x, char& h, long long instance, int i, int n, int l) {
    const met found = read_number(x, "position", instance, i);
    if (found == met::end)
        fault(instance, 0, "the input ended after " + std::to_string(i - 1) + " of " + std::to_string(n) + " ants");
    if (found != met::number) no_number(found, "a position", instance, i);
    if (x < 0 || x > l)
        fault(instance, i, "position " + std::to_string(x) + " is off the stick (0 to " + std::to_string(l) + ")");
    if (!read_heading(h)) fault(instance, i, "the input ended after its position");
    if (h != 'L' && h != 'R')
        fault(instance, i, "heading " + shown(static_cast<unsigned char>(h)) + " is neither L nor R");
}
