// Advice on how the input is laid out, where that is not the format's: a
// header row of names over the numbers, as a spreadsheet writes one; the
// headings of an instance on one line and their positions on another;
// semicolons between entries. The format itself is said in the words of
// format_words, so that a message states what it is rather than what the
// input lacks.
//
// Uses bytes.hpp, rules.hpp, spot.hpp, named.hpp and words.hpp.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "bytes.hpp"
#include "named.hpp"
#include "rules.hpp"
#include "spot.hpp"
#include "words.hpp"

// What the format is, as a message says it.
constexpr const char* format_words = "the first line of an instance is its length and its ant count";
constexpr const char* entry_format_words = "each line after an instance's first is an ant's position and heading";

// Whether a number begins at seen[i]: a digit, or a sign before one; none yet
// where the bytes seen do not tell.
inline std::optional<bool> number_at(std::string_view seen, std::size_t i, bool ended) {
    const std::size_t d = byte_at(seen, i) == '-' || byte_at(seen, i) == '+' ? i + 1 : i;
    if (d >= seen.size()) return ended ? std::optional<bool>(false) : std::nullopt;
    return digit(byte_at(seen, d));
}

// The names on the line that begins seen, each a letter first, then letters,
// points, hyphens or underscores, between white space, commas or
// semicolons: how many, whether each is of one letter, and where the line
// ends (a line feed, where white space is one byte); not a row where
// anything else stands on it, as soon as it does. None yet where the line
// may go on.
struct names_line {
    bool row = true;
    int names = 0;
    bool one_letter_each = true;
    std::size_t end = 0;
};

// Where the name begun at seen[i] ends; none yet where it may go on.
inline std::optional<std::size_t> name_end(std::string_view seen, std::size_t i, bool ended) {
    for (std::size_t more = 1; more > 0; i += more) {
        const std::optional<std::size_t> part = word_part(seen, i, ended, true);
        if (!part) return std::nullopt;
        const int b = byte_at(seen, i);
        more = *part > 0 || !(b == '_' || b == '-') ? *part : 1;
    }
    return i;
}

inline std::optional<names_line> names_at(std::string_view seen, bool ended) {
    names_line line;
    std::size_t i = 0;
    while (line.row && i < seen.size() && seen[i] != '\n') {
        const std::size_t first = i;
        const std::optional<std::size_t> lead = seen[i] == '.' ? 0 : word_part(seen, i, ended, false);
        if (!lead) return std::nullopt;
        const std::optional<std::size_t> end = *lead > 0 ? name_end(seen, i + *lead, ended) : i;
        if (!end || (*end == seen.size() && !ended)) return std::nullopt;
        i = *end;
        line.row = *lead > 0 && (i == seen.size() || space(seen[i]) || seen[i] == ',' || seen[i] == ';');
        ++line.names;
        line.one_letter_each = line.one_letter_each && characters_in(seen.substr(first, i - first)) == 1;
        while (i < seen.size() && (seen[i] == ' ' || seen[i] == ',' || seen[i] == ';')) ++i;
    }
    if (line.row && i == seen.size() && !ended) return std::nullopt;
    line.end = i;
    return line;
}

// A header row where an instance's first line or its first entry should
// begin: a line of two or more names (a letter first, then letters, points,
// hyphens or underscores; no digits, which the reading without --strict
// reads as numbers) between white space, commas or semicolons, not all of
// them single letters (q R is an entry with a slip beside the 1, L R two
// headings), with a line after it that begins with a number (length count /
// 10 1). A letter where the first length should begin says what the format
// is; elsewhere it is told plainly.
inline ruling header_row(const spot& s, std::string_view seen, bool ended) {
    const bool length = s.field == wanted::length && s.instance == 1;
    const bool entry = s.field == wanted::position && s.ant == 1 && s.fault_line > s.count_line;
    if (!length && !entry) return passes();
    const std::optional<names_line> line = names_at(seen, ended);
    if (!line) return wait();
    if (line->row && line->names >= 2 && !line->one_letter_each) {
        const std::optional<bool> then_number = number_at(seen, line->end + 1, ended);
        if (!then_number) return wait();
        const std::string names(seen.substr(0, seen.find_last_not_of(" ,;", line->end - 1) + 1));
        if (*then_number)
            return says({subject::fault, "'" + as_named(names) + "' where " + wanted_words(s.field) +
                                             " should begin: ants reads no header row; " +
                                             (length ? format_words : entry_format_words)});
    }
    if (length && ascii_letter(byte_at(seen, 0)))
        return says({subject::fault, shown(seen[0]) + " where a length should begin: " + format_words});
    return passes();
}

// The headings of the instance's entries, one after another, from seen[i]
// on to the end of their line, each L, R, l or r with white space or nothing
// between: how many, the first, and where the line ends; a count of 0 where
// anything else stands on that line, as soon as it does. None yet where the
// line may go on.
struct headings_line {
    int count = 0;
    char first = 0;
    std::size_t end = 0; // where the line ends
};

inline std::optional<headings_line> headings_at(std::string_view seen, std::size_t i, bool ended) {
    headings_line line;
    for (; i < seen.size() && seen[i] != '\n'; ++i) {
        if (seen[i] == ' ') continue;
        if (!heading_letter(seen[i])) return headings_line{};
        if (line.count++ == 0) line.first = seen[i];
    }
    if (i == seen.size() && !ended) return std::nullopt;
    line.end = i;
    return line;
}

// The numbers on the line from seen[i] on, each as the reading takes it,
// within 32 bits: how many, the first, and where the line ends; a count of 0
// where anything else stands on it, as soon as it does, or a number that
// does not fit (the reading without --strict stops at its digit past 32
// bits). None yet where the line may go on.
struct numbers_line {
    int count = 0;
    std::string first;
    std::size_t end = 0;
};

inline std::optional<numbers_line> numbers_at(std::string_view seen, std::size_t i, bool ended) {
    numbers_line line;
    while (i < seen.size() && seen[i] != '\n') {
        if (seen[i] == ' ') {
            ++i;
            continue;
        }
        const std::size_t from = i;
        const bool negative = seen[i] == '-';
        if (seen[i] == '-' || seen[i] == '+') ++i;
        const std::size_t last = within_32_bits(seen, i, negative);
        if (last == seen.size() && !ended) return std::nullopt;
        if (last == i || digit(byte_at(seen, last)) || (last < seen.size() && !space(seen[last])))
            return numbers_line{};
        if (line.count++ == 0) line.first = std::string(seen.substr(from, last - from));
        i = last;
    }
    if (i == seen.size() && !ended) return std::nullopt;
    line.end = i;
    return line;
}

constexpr const char* one_to_a_line = "the entries go one to a line, position first";

// The instance's first entry as the format writes it, where the rules take
// its position: " (1 R)"; else why not.
inline std::string example_entry(const spot& s, const std::string& position, char heading) {
    const std::string why = position_refused(s, position);
    return why.empty() ? " (" + position + " " + heading + ")" : "; " + why;
}

// The headings of an instance on one line and their positions on the next,
// where its first position should begin (10 3 / R L L / 1 5 9).
inline ruling headings_then_positions(const spot& s, std::string_view seen, bool ended) {
    if (s.ant != 1) return passes();
    const std::optional<headings_line> headings = headings_at(seen, 0, ended);
    if (!headings) return wait();
    if (headings->count < 2 || headings->end == seen.size()) return passes();
    const std::optional<numbers_line> positions = numbers_at(seen, headings->end + 1, ended);
    if (!positions) return wait();
    if (positions->count < 1) return passes();
    return says({subject::fault, shown(seen[0]) + " where a position should begin: the headings are on one line and " +
                                     "the positions on the next; " + one_to_a_line +
                                     example_entry(s, positions->first, headings->first)});
}

// The positions of an instance on one line and their headings on the next,
// where its first heading should be, after the first position (10 3 / 1 5 9
// / R L L).
inline ruling positions_then_headings(const spot& s, std::string_view seen, bool ended) {
    if (s.ant != 1) return passes();
    const std::optional<numbers_line> positions = numbers_at(seen, 0, ended);
    if (!positions) return wait();
    if (positions->count < 1 || positions->end == seen.size()) return passes();
    const std::optional<headings_line> headings = headings_at(seen, positions->end + 1, ended);
    if (!headings) return wait();
    if (headings->count < 2) return passes();
    return says({subject::before, "the positions are on one line and the headings on the next; " +
                                      std::string(one_to_a_line) + example_entry(s, s.number, headings->first)});
}

// A semicolon between entries, or between an instance's last entry and the
// next header (1 R; 5 L; 9 L): after a heading (not after a header of no
// ants, whose count is the item before it), with a number after it, white
// space between or none.
inline ruling between_entries(const spot& s, std::string_view seen, bool ended) {
    const bool between = (s.field == wanted::position && s.ant > 1) || (s.field == wanted::length && s.instance > 1);
    if (!between || s.after_number) return passes();
    const std::optional<bool> then_number = number_at(seen, space(byte_at(seen, 1)) ? 2 : 1, ended);
    if (!then_number) return wait();
    if (!*then_number) return passes();
    const std::string after = s.after_heading ? "';' after the heading " + std::string(1, s.heading)
                                              : "';' where " + wanted_words(s.field) + " should begin";
    return says({subject::fault, after + ": entries are separated by white space, not semicolons"});
}
