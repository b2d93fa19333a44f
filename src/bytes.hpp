// Bytes as the C locale classes them, which is how the conversions "%d " and
// "%c" see them: white space, digits and the letters of ASCII. The scanner,
// the rules and advice all ask here.
//
// Uses nothing of the program's.
#pragma once

constexpr bool space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The same for a byte of the input, by a table: one load and one test, where
// the loops over white space would compare each byte twice.
struct byte_table {
    bool of[256] = {};
};
constexpr byte_table spaces = [] {
    byte_table t;
    for (int c = 0; c < 256; ++c) t.of[c] = space(c);
    return t;
}();
constexpr bool space_byte(unsigned char c) { return spaces.of[c]; }
constexpr bool digit(int c) { return c >= '0' && c <= '9'; }
constexpr bool ascii_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
