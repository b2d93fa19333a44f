// Bytes as the C locale classes them, which is how the conversions "%d " and
// "%c" see them: white space, digits and the letters of ASCII. The scanner,
// the rules and advice all ask here.
//
// Uses nothing of the program's.
#pragma once

constexpr bool space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool digit(int c) { return c >= '0' && c <= '9'; }
constexpr bool ascii_letter(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
