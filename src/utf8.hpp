// Unicode's table of well-formed UTF-8 sequences, which has no overlong form,
// no surrogate and nothing past U+10FFFF. Scanning counts a column for each
// character by it, and advice names the characters it reads whole.
//
// Uses nothing of the program's.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The length of the character that byte c begins (0 where none does), and
// the range of the byte after that first one. Every byte after the second
// is 80 to BF.
constexpr std::size_t utf8_length(int c) {
    return c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
}
constexpr int utf8_low(int first) { return first == 0xe0 ? 0xa0 : first == 0xf0 ? 0x90 : 0x80; }
constexpr int utf8_high(int first) { return first == 0xed ? 0x9f : first == 0xf4 ? 0x8f : 0xbf; }

// Whether byte c goes on with the character begun by bytes.
constexpr bool continues(std::string_view bytes, int c) {
    if (bytes.empty()) return false;
    const int first = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() >= utf8_length(first)) return false;
    return bytes.size() == 1 ? c >= utf8_low(first) && c <= utf8_high(first) : c >= 0x80 && c <= 0xbf;
}

constexpr bool whole_character(std::string_view bytes) {
    return !bytes.empty() && bytes.size() == utf8_length(static_cast<unsigned char>(bytes[0]));
}

// The character that begins text at i, as far as text goes: its length in
// bytes where it is whole (1 for a byte of ASCII); 0 where the bytes there
// begin none, or one broken off by a byte that cannot go on with it; and
// whether text ends inside it (cut), where the bytes after it may make it
// whole.
struct character_bytes {
    std::size_t size = 0;
    bool cut = false;
};

constexpr character_bytes character_at(std::string_view text, std::size_t i) {
    const int c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) return {1, false};
    const std::size_t n = utf8_length(c);
    if (n == 0) return {};
    std::size_t k = 1;
    while (k < n && i + k < text.size() && continues(text.substr(i, k), static_cast<unsigned char>(text[i + k]))) ++k;
    if (k == n) return {n, false};
    return {0, i + k == text.size()};
}

// The code point of a whole character.
constexpr char32_t code_point(std::string_view bytes) {
    char32_t u = static_cast<unsigned char>(bytes[0]) & (0x7fU >> bytes.size());
    for (std::size_t i = 1; i < bytes.size(); ++i) u = u << 6 | (static_cast<unsigned char>(bytes[i]) & 0x3fU);
    return u;
}

// Code point u in UTF-8.
inline std::string utf8_of(char32_t u) {
    std::string bytes;
    if (u < 0x80) {
        bytes += static_cast<char>(u);
    } else if (u < 0x800) {
        bytes += static_cast<char>(0xc0 | (u >> 6));
        bytes += static_cast<char>(0x80 | (u & 0x3f));
    } else if (u < 0x10000) {
        bytes += static_cast<char>(0xe0 | (u >> 12));
        bytes += static_cast<char>(0x80 | ((u >> 6) & 0x3f));
        bytes += static_cast<char>(0x80 | (u & 0x3f));
    } else {
        bytes += static_cast<char>(0xf0 | (u >> 18));
        bytes += static_cast<char>(0x80 | ((u >> 12) & 0x3f));
        bytes += static_cast<char>(0x80 | ((u >> 6) & 0x3f));
        bytes += static_cast<char>(0x80 | (u & 0x3f));
    }
    return bytes;
}
