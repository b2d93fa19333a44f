// The rules of a puzzle as posed, each in one place: its check, and its words
// in each form that a message, a hint or a picture says them. A puzzle as
// posed is a header of a length of 0 or more and an ant count of 1 or more,
// then as many entries, each a position on the stick and a heading L or R,
// one ant to a position; every number within 32 bits.
//
// The reading (posed.hpp), advice, the pictures of --draw and the page all
// ask here: changing a rule is changing it here, then in the manual page,
// --help, README and the tests that state it.
//
// Uses ant.hpp, bytes.hpp, characters.hpp and utf8.hpp.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "ant.hpp"
#include "bytes.hpp"
#include "characters.hpp"
#include "utf8.hpp"

// The numbers of an instance, by the names that messages give them.
constexpr const char* length_name = "length";
constexpr const char* count_name = "ant count";
constexpr const char* position_name = "position";

// Every number within 32 bits, as the reading holds it. The scanner stops at
// the digit that takes a number out of them, and so do the hints that read
// digits, so that every reading gives the same words.
constexpr bool fits(long long value) { return value >= INT_MIN && value <= INT_MAX; }
constexpr const char* does_not_fit = "does not fit in 32 bits";

inline std::string too_big_words(const std::string& field) {
    return "the " + field + " " + does_not_fit + " (-2147483648 to 2147483647)";
}

// Where the digits of a number written from text[from] on end as the reading
// takes them: after the last, or at the one that takes the number out of 32
// bits (negative: after a minus sign).
constexpr std::size_t within_32_bits(std::string_view text, std::size_t from, bool negative = false) {
    const long long most = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
    long long value = 0;
    std::size_t i = from;
    for (; i < text.size() && digit(text[i]); ++i)
        if ((value = value * 10 + (text[i] - '0')) > most) break;
    return i;
}

// A length of 0 or more.
constexpr bool length_posed(long long l) { return l >= 0; }
constexpr const char* length_below = "is below 0";
constexpr const char* length_at_least = "a length is 0 or more";
constexpr const char* length_not_drawn = "a negative length is not a puzzle as posed";

// An ant count of 1 or more.
constexpr bool count_posed(long long n) { return n >= 1; }
constexpr const char* count_below = "is below 1";
constexpr const char* count_at_least = "an ant count is 1 or more";

// As many entries as the count: an input that ends first cuts its last
// instance short.
inline std::string cut_short_words(long long entries, long long count) {
    return "the input ended after " + std::to_string(entries) + " of " + std::to_string(count) + " ants";
}

// A position on the stick, from 0 to the length l.
constexpr bool on_stick(long long x, long long l) { return x >= 0 && x <= l; }
inline std::string off_the_stick(long long l) { return "is off the stick (0 to " + std::to_string(l) + ")"; }
constexpr const char* position_at_least = "a position is 0 or more";
constexpr const char* off_stick_not_drawn = "an ant off the stick is not a puzzle as posed";

// A heading L or R. People write the letters in lower case too, which face
// right, as every heading but L does.
constexpr bool heading_posed(int c) { return c == 'L' || c == 'R'; }
constexpr bool heading_letter(int c) { return heading_posed(c) || c == 'l' || c == 'r'; }

inline std::string neither_words(const std::string& shown) { return "heading " + shown + " is neither L nor R"; }
inline std::string heading_not_drawn(const std::string& shown) {
    return neither_words(shown) + ": not a puzzle as posed";
}

// A heading that runs on in a letter of any script, or in a point (5 Links,
// 5 Rückwärts, 6 Sağ, 3 R.), is a word, not a heading; so is one that runs
// on past that in letters, points and the marks that combine with them (a
// decomposed é). A mark of one script (a vowel sign of Devanagari, spacing
// or not) goes on with a word as its letters do, from its first letter on
// (दायाँ); one that any script takes (an accent, a variation selector) only
// after that. Headings run together (RL) are not a word. Letters and marks
// are told by their general category in the Unicode Character Database, a
// mark's script by its Scripts.txt.
template <std::size_t n> bool in_ranges(const code_range (&ranges)[n], char32_t u) {
    const auto* found = std::upper_bound(std::begin(ranges), std::end(ranges), u,
                                         [](char32_t code, const code_range& r) { return code < r.first; });
    return found != std::begin(ranges) && u <= (found - 1)->last;
}
inline bool letter_of_a_script(char32_t u) {
    return u < 0x80 ? ascii_letter(static_cast<int>(u)) : in_ranges(letter_ranges, u);
}
inline bool combining_mark(char32_t u) { return u >= 0x80 && in_ranges(mark_ranges, u); }
inline bool runs_on(char32_t u) {
    return letter_of_a_script(u) || u == '.' || (u >= 0x80 && in_ranges(script_mark_ranges, u));
}

// Whether byte c may begin what a heading runs on in: a letter of ASCII, a
// point, or the first byte of a character of UTF-8, which may be a letter.
// --strict looks at the byte after an instance's last heading before it
// answers it.
constexpr bool may_run_on(int c) { return ascii_letter(c) || c == '.' || utf8_length(c) > 0; }

// A run of characters that a heading began: a word where it has more than
// one character and is not headings run together.
inline bool is_word(std::string_view run) {
    const auto n = std::count_if(run.begin(), run.end(), [](char b) { return (b & 0xc0) != 0x80; });
    return n > 1 && run.find_first_not_of("LRlr") != std::string_view::npos;
}

// One ant to a position: in ants sorted by position, the first of two that
// share one, or none.
inline const ant* shared_position(const array<ant>& sorted) {
    for (std::size_t i = 1; i < sorted.size(); ++i)
        if (sorted[i].pos == sorted[i - 1].pos) return &sorted[i];
    return nullptr;
}
inline std::string shared_words(int position) { return "more than one ant at position " + std::to_string(position); }
constexpr const char* shared_not_drawn = "two ants on one position are not a puzzle as posed";

// Why the rules refuse value as the number called field (a length, an ant
// count, or a position on a stick of length l), or nothing where they take it.
inline std::string why_refused(std::string_view field, long long value, long long l) {
    if (!fits(value)) return does_not_fit;
    if (field == length_name && !length_posed(value)) return length_below;
    if (field == count_name && !count_posed(value)) return count_below;
    if (field == position_name && !on_stick(value, l)) return off_the_stick(l);
    return "";
}

// The same for a number written as text (a sign, digits, as many as may be).
inline std::string why_refused(std::string_view field, const std::string& text, long long l) {
    const std::size_t first = text.find_first_not_of("+-0");
    if (first != std::string::npos && text.size() - first > 10) return does_not_fit;
    return why_refused(field, first == std::string::npos ? 0 : std::stoll(text), l);
}

// A number that its field refuses, with why: "length -3 is below 0".
inline std::string refused_words(const std::string& field, long long value, long long l) {
    return field + " " + std::to_string(value) + " " + why_refused(field, value, l);
}

// What a field must be, for a sign that makes it negative.
inline const char* at_least(std::string_view field) {
    return field == length_name ? length_at_least : field == count_name ? count_at_least : position_at_least;
}
