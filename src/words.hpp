// Advice on words where a number or a heading should be: a heading that runs
// on in letters of any script (5 Right, 6 Sağ), named whole as written; a
// word or a unit between a position and its heading, or after a number; a
// number written in English words (Ten, One). Pure functions of the spot and
// the bytes seen, as advice.hpp's are: none yet where more bytes would change
// the words.
//
// Uses bytes.hpp, rules.hpp, spot.hpp and utf8.hpp.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "bytes.hpp"
#include "rules.hpp"
#include "spot.hpp"
#include "utf8.hpp"

// What stands at seen[i] as part of a word: the length in bytes of a letter
// of any script or a point (and of a mark, where marks may go on the word);
// 0 where something else stands, or nothing; none yet where the bytes seen
// end inside a character.
inline std::optional<std::size_t> word_part(std::string_view seen, std::size_t i, bool ended, bool marks) {
    if (i >= seen.size()) return ended ? std::optional<std::size_t>(0) : std::nullopt;
    const character_bytes c = character_at(seen, i);
    if (c.cut && !ended) return std::nullopt;
    if (c.size == 0) return 0;
    const char32_t u = c.size == 1 ? static_cast<unsigned char>(seen[i]) : code_point(seen.substr(i, c.size));
    return runs_on(u) || (marks && combining_mark(u)) ? c.size : 0;
}

// Whether a heading at seen[i - 1] runs on in what stands at seen[i]; none
// yet where the bytes seen do not tell.
inline std::optional<bool> runs_on_at(std::string_view seen, std::size_t i, bool ended) {
    const std::optional<std::size_t> part = word_part(seen, i, ended, false);
    if (!part) return std::nullopt;
    return *part > 0;
}

constexpr std::size_t longest_word = 24; // in characters: a word is named with an ellipsis beyond

inline std::size_t characters_in(std::string_view text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char b) { return (static_cast<unsigned char>(b) & 0xc0) != 0x80; }));
}

inline std::string as_named(const std::string& run) {
    if (characters_in(run) <= longest_word) return run;
    std::size_t end = 0;
    for (std::size_t n = 0; n <= longest_word; ++end)
        if ((static_cast<unsigned char>(run[end]) & 0xc0) != 0x80) ++n;
    return run.substr(0, end - 1) + "...";
}

inline std::string word_words(const std::string& run) {
    std::string plain;
    for (const char c : run.substr(0, run.find_last_not_of('.') + 1))
        plain += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const char* write = plain == "right" || plain == "r" ? "R" : plain == "left" || plain == "l" ? "L" : "R or L";
    return "heading '" + as_named(run) + "' is a word: write " + write;
}

// Units that a number may be written with.
inline bool unit(const std::string& word) {
    constexpr std::string_view units[] = {"m",   "cm",   "mm",     "km",      "dm",  "in", "ft",   "yd",   "s",
                                          "sec", "secs", "second", "seconds", "min", "u",  "unit", "units"};
    return std::find(std::begin(units), std::end(units), word) != std::end(units);
}

// The word that run (a heading, a character) begins, with the characters
// after it at seen[i] on, and i past them: up to one more than a message
// names. What runs on is a letter of any script or a point, and after that,
// marks too. None yet where it may go on.
inline std::optional<std::string> word_at(std::string run, std::string_view seen, std::size_t& i, bool ended) {
    for (std::size_t taken = 1; taken <= longest_word; ++taken) {
        const std::optional<std::size_t> part = word_part(seen, i, ended, taken > 1);
        if (!part) return std::nullopt;
        if (*part == 0) break;
        run.append(seen.substr(i, *part));
        i += *part;
    }
    return run;
}

// Where the word that ends at seen[i] is followed, on its line, by white space
// and a lone heading L or R, that heading; 0 where it is not, and none yet
// where it may be.
inline std::optional<char> heading_after_word(std::string_view seen, std::size_t i, bool ended) {
    if (i >= seen.size()) return ended ? std::optional<char>(0) : std::nullopt;
    if (seen[i] != ' ') return 0;
    if (i + 1 == seen.size()) return ended ? std::optional<char>(0) : std::nullopt;
    const char h = seen[i + 1];
    if (!heading_posed(h)) return 0;
    const std::optional<bool> more = runs_on_at(seen, i + 2, ended);
    if (!more) return std::nullopt;
    return *more ? 0 : h;
}

// A heading that may be a word, begun by first, with its letters after it at
// seen[i] on: a word, about the subject given; a word or a unit between a
// position and its heading (1 cm R), to be deleted; else plain.
inline std::optional<advice> worded(const std::string& first, std::string_view seen, std::size_t i, bool ended,
                                    subject about, const std::string& plain, bool before_heading = false) {
    const std::optional<std::string> run = word_at(first, seen, i, ended);
    if (!run) return std::nullopt;
    if (before_heading && characters_in(*run) <= longest_word) {
        const std::optional<char> h = heading_after_word(seen, i, ended);
        if (!h) return std::nullopt;
        if (*h)
            return advice{about, "heading '" + *run + "' is " + (unit(*run) ? "a unit" : "a word") +
                                     " before the heading " + *h + ": delete it"};
    }
    if (!is_word(*run)) return advice{subject::fault, plain};
    return advice{about, word_words(*run)};
}

// A word right after a number where the next one should begin, and a number
// after it: a unit, or a word, to be deleted (10 cm, 2 ants).
inline ruling word_after_number(const spot& s, std::string_view seen, bool ended) {
    std::size_t i = 1;
    const std::optional<std::string> run = word_at(std::string(1, seen[0]), seen, i, ended);
    if (!run) return wait();
    // A lone heading letter after a number is a heading out of place, which
    // the typos tell.
    if (run->find('.') != std::string::npos || characters_in(*run) > longest_word ||
        (run->size() == 1 && heading_letter(seen[0])))
        return passes();
    if (space(byte_at(seen, i))) ++i;
    if (i >= seen.size() && !ended) return wait();
    const int next = byte_at(seen, i);
    if (!digit(next) && next != '-' && next != '+') return passes();
    return says({subject::fault, "'" + *run + "' after the " + s.number_field + " " + s.number + " is " +
                                     (unit(*run) ? "a unit" : "a word") + ": delete it"});
}

// The numbers that English writes in words, as a phone's keyboard or
// dictation writes them (Ten, one, twenty-one): zero to nineteen, the tens,
// and a ten and a unit joined by a hyphen, each in lower case, by its value.
inline std::string english_number(int value) {
    constexpr std::string_view units[] = {
        "zero", "one",    "two",    "three",    "four",     "five",    "six",     "seven",     "eight",    "nine",
        "ten",  "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
    constexpr std::string_view tens[] = {"twenty", "thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
    if (value < 20) return std::string(units[value]);
    const std::string ten(tens[value / 10 - 2]);
    return value % 10 == 0 ? ten : ten + "-" + std::string(units[value % 10]);
}
constexpr int english_numbers = 100;

// A number written in English words where a number should begin (Ten 3,
// One R): the word ends where no letter or hyphen goes on with it, and is
// told with its number, or why the rules refuse that number. Letters that
// begin no such word pass at once.
inline ruling number_words(const spot& s, std::string_view seen, bool ended) {
    std::string word;
    std::size_t i = 0;
    for (int b = byte_at(seen, 0); ascii_letter(b) || (b == '-' && i > 0); b = byte_at(seen, ++i))
        word += static_cast<char>(b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b);
    int value = -1;
    bool begun = false;
    for (int v = 0; v < english_numbers; ++v) {
        const std::string written = english_number(v);
        begun = begun || written.compare(0, word.size(), word) == 0;
        if (written == word) value = v;
    }
    if (!begun) return passes();
    if (i == seen.size() && !ended) return wait();
    const std::optional<bool> more = runs_on_at(seen, i, ended);
    if (!more) return wait();
    if (*more || value < 0) return passes();
    const std::string why = why_refused(field_name(s.field), value, s.length);
    return says(
        {subject::fault, "'" + std::string(seen.substr(0, i)) + "' where " + wanted_words(s.field) +
                             " should begin: a number written in words; " +
                             (why.empty() ? "write " + std::to_string(value) : std::to_string(value) + " " + why)});
}
