// Advice: the words a message says of a fault, as pure functions of what was
// wanted there and the bytes read from the fault on. No stream, no input
// record, no I/O: a test, the page or a fuzzer can ask them of any text. The
// reading (posed.hpp) says where a fault is, feeds the bytes, and says the
// words; the rules they speak of are those of rules.hpp.
//
// A hint says what a person wrote, and what to write so as to get the puzzle
// they meant; where two readings are likely, it names both. Where more bytes
// would change the words, advise() says not yet; once the bytes have ended,
// it always speaks.
//
// The words for a heading in a word, for a number in another notation and for
// the layout of the input are in words.hpp, notation.hpp and layout.hpp.
//
// Uses bytes.hpp, rules.hpp, spot.hpp, named.hpp, separated.hpp, words.hpp,
// notation.hpp, layout.hpp and utf8.hpp.
#pragma once

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "bytes.hpp"
#include "layout.hpp"
#include "named.hpp"
#include "notation.hpp"
#include "rules.hpp"
#include "separated.hpp"
#include "spot.hpp"
#include "utf8.hpp"
#include "words.hpp"

// Marks that combine with the number or the heading right before them (a
// variation selector and a keycap after a digit, an accent on a heading),
// from seen[0] on: named by code point and name, never shown, and to be
// deleted, all of them. None yet where more may follow.
inline std::optional<advice> marks_after(const spot& s, std::string_view seen, bool ended) {
    constexpr int most_named = 4;
    std::string codes;
    std::string names;
    int marks = 0;
    for (std::size_t i = 0;; ++marks) {
        if (i == seen.size() && !ended) return std::nullopt;
        const character_bytes c = i < seen.size() ? character_at(seen, i) : character_bytes{};
        if (c.cut && !ended) return std::nullopt;
        const char32_t u = c.size > 1 ? code_point(seen.substr(i, c.size)) : 0;
        if (!combining_mark(u)) break;
        if (marks < most_named) {
            codes += (marks > 0 ? " " : "") + code_words(u);
            names += (marks > 0 ? ", " : "") + name_of(u);
        }
        i += c.size;
    }
    const std::string what = s.after_heading ? "the heading " + std::string(1, s.heading)
                                             : std::string("the ") + s.number_field + " " + s.number;
    return advice{subject::fault, codes + (marks > most_named ? " ..." : "") + " (" + names + ") after " + what +
                                      (marks == 1 ? " combines with it: delete it" : " combine with it: delete them")};
}

// A character outside ASCII begun by seen[0], named whole once it is, or by
// its first byte where it is broken off or begins none, in the words that
// say() makes of that name; right after a number, a space that groups its
// digits as thousands; right after a number or a heading, marks that
// combine with it.
template <class words> std::optional<advice> character(const spot& s, std::string_view seen, bool ended, words say) {
    std::size_t i = 1;
    while (i < seen.size() && !whole_character(seen.substr(0, i)) && continues(seen.substr(0, i), byte_at(seen, i)))
        ++i;
    if (i == seen.size() && !whole_character(seen.substr(0, i)) && !ended) return std::nullopt;
    if (s.touching && space_character(seen.substr(0, i)))
        if (const ruling r = grouped_by_space(s, seen, i, ended); r.applies) return r.said;
    if ((s.touching || s.after_heading) && whole_character(seen.substr(0, i)) &&
        combining_mark(code_point(seen.substr(0, i))))
        return marks_after(s, seen, ended);
    named_words n = named(seen.substr(0, i), s.field == wanted::heading, byte_at(seen, i));
    // A digit that a character stands for is put to the rules of its field.
    if (s.field != wanted::heading && digit(byte_at(n.write, 0)))
        n.advice = ": " + write_number(s, field_name(s.field), n.write);
    if (n.write == "-") {
        // A minus sign before digits makes a number the rules refuse; a dash
        // before anything else stands between items, to be deleted.
        if (i == seen.size() && !ended) return std::nullopt;
        n.advice = !digit(byte_at(seen, i)) ? ": delete it" : std::string(": ") + at_least(field_name(s.field));
    }
    return advice{subject::fault, say(n.shown) + n.advice};
}

// Where byte c stands where a number should begin, and one typo is far
// likelier than any other, that typo, else nothing. A heading letter where a
// header should begin says that the instance before may have more entries
// than its count says. (Letters where the first header or entry should
// begin are told by header_row().)
inline std::string likely_typo(const spot& s, int c) {
    const std::string wanted = wanted_words(s.field);
    const bool header = s.field != wanted::position;
    if (c == '#' || c == ';') return shown(c) + " where " + wanted + " should begin: the input has no comments";
    if (header && heading_letter(c) && s.instance > 1)
        return "heading " + shown(c) + " where " + wanted + " should begin: instance " +
               std::to_string(s.instance - 1) + " may have more entries than its count of " + std::to_string(s.count) +
               " says";
    return "";
}

// What to say of byte c where a number should begin, where nothing more is
// known of it.
inline std::string no_number_words(const spot& s, int c) {
    const std::string typo = likely_typo(s, c);
    return typo.empty() ? shown(c) + " where " + wanted_words(s.field) + " should begin" : typo;
}

// Whether the number that ends right before seen[i] has a heading of its
// own on its line (3L, 3 L): after a space, not where a number follows that
// heading in turn, as the next entry written heading first (R 3 L 5); yes,
// no, or none yet.
inline std::optional<bool> own_heading(std::string_view seen, std::size_t i, bool ended) {
    const std::size_t at = byte_at(seen, i) == ' ' ? i + 1 : i;
    const int h = byte_at(seen, at);
    if (at >= seen.size() && !ended) return std::nullopt;
    if (!heading_letter(h)) return false;
    if (at == i) return true;
    const std::size_t next = byte_at(seen, at + 1) == ' ' ? at + 2 : at + 1;
    if (next >= seen.size() && !ended) return std::nullopt;
    return !digit(byte_at(seen, next));
}

// A heading L or R where a position should be, then a number: an entry
// written heading first (R 3); for the first entry, or else a header with no
// count, whose count is the first position (10 / 1 R). The lines tell which:
// a count on a line of its own, or after the length with the entries on
// lines below; where all stand on one line, both are named. Where the number
// has a heading of its own on its line (R 3 L), the first is a heading
// typed twice or out of place, and no entry is written heading first: for
// the first entry, the header has no count unless the lines say it has. With
// no number after it, the first entry's heading says the header has no count.
inline ruling heading_first(const spot& s, std::string_view seen, bool ended) {
    const char c = seen[0];
    const std::size_t from = space(byte_at(seen, 1)) ? 2 : 1; // the number after it, where one is
    std::size_t i = from;
    const bool negative = byte_at(seen, i) == '-';
    if (byte_at(seen, i) == '-' || byte_at(seen, i) == '+') ++i;
    const std::size_t digits = i;
    // Digits past 32 bits are no number: the reading without --strict stops
    // at the one that takes them out, and so do these words.
    i = within_32_bits(seen, i, negative);
    const bool then_number = !digit(byte_at(seen, i)) && i > digits && heading_posed(c) && !s.after_heading;
    if (i >= seen.size() && !ended) return wait();
    const std::optional<bool> own = then_number ? own_heading(seen, i, ended) : false;
    if (!own) return wait();
    const std::string entry(seen.substr(from, i - from));
    const bool count_stands = s.fault_line > s.count_line; // the entries on lines below it
    if (then_number && !*own && (s.ant > 1 || count_stands))
        return says({subject::fault, "the entry " + std::string(1, c) + " " + entry +
                                         " is written heading first: " + write_entry(s, entry, c)});
    if (s.ant != 1) return passes();
    // Not a header row either: the entry is there, with a heading too many.
    if (*own && count_stands) return says({subject::fault, shown(c) + " where a position should begin"});
    if (!then_number || *own || (s.fault_line == s.count_line && s.count_line > s.length_line))
        return says({subject::header,
                     "the header has a length but no ant count: " + s.number + " " + c + " reads as an ant's entry"});
    return says({subject::fault, shown(c) + " where a position should begin: the header may have no ant count (" +
                                     s.number + " " + c + " reads as an ant's entry), or the entries be written " +
                                     "heading first (" + c + " " + entry + ": " + write_entry(s, entry, c) + ")"});
}

// Letters that look like digits where a position should begin, then a
// heading: l or I for 1, O or o for 0 (l R, 1O L).
inline ruling letters_for_digits(const spot& s, std::string_view seen, bool ended) {
    std::size_t i = 0;
    std::string digits;
    bool any_letter = false;
    for (int b = byte_at(seen, i); digit(b) || b == 'l' || b == 'I' || b == 'O' || b == 'o'; b = byte_at(seen, ++i)) {
        any_letter = any_letter || !digit(b);
        // Each run of digits between the letters is a number as the reading
        // takes it, which stops past 32 bits.
        if (digit(b) && (i == 0 || !digit(byte_at(seen, i - 1))) && digit(byte_at(seen, within_32_bits(seen, i))))
            return passes();
        digits += b == 'l' || b == 'I' ? '1' : b == 'O' || b == 'o' ? '0' : static_cast<char>(b);
    }
    if (!any_letter || digits.size() > 10) return passes();
    const std::size_t heading = byte_at(seen, i) == ' ' ? i + 1 : i;
    if (heading + 1 >= seen.size() && !ended) return wait();
    const int h = byte_at(seen, heading);
    const std::optional<bool> word = runs_on_at(seen, heading + 1, ended);
    if (!word) return wait();
    if (!heading_posed(h) || *word) return passes();
    return says({subject::fault, "'" + std::string(seen.substr(0, i)) +
                                     "' where a position should begin: letters for digits; " +
                                     write_number(s, position_name, digits)});
}

// A comment begun with //, where a number should begin.
inline ruling slashes(const spot& s, std::string_view seen, bool ended) {
    if (seen.size() < 2 && !ended) return wait();
    if (byte_at(seen, 1) != '/') return passes();
    return says({subject::fault, "'/' where " + wanted_words(s.field) + " should begin: the input has no comments"});
}

// What may stand where a position should begin: letters for digits, or a
// heading, of an entry written heading first or after a header with no count,
// or the first of a line of headings with the positions on the next.
inline ruling at_a_position(const spot& s, std::string_view seen, bool ended) {
    const int c = byte_at(seen, 0);
    if (ruling r = letters_for_digits(s, seen, ended); r.applies) return r;
    if (heading_letter(c))
        if (ruling r = headings_then_positions(s, seen, ended); r.applies) return r;
    if (heading_posed(c) || (s.ant == 1 && heading_letter(c))) return heading_first(s, seen, ended);
    return passes();
}

// What may stand right after the digits of a number: scientific notation, a
// letter O for a zero, an x between a length and a count, a separator, or a
// list's semicolon or comma.
inline ruling touching_a_number(const spot& s, std::string_view seen, bool ended, const std::string& plain) {
    const int c = byte_at(seen, 0);
    if (c == '.' || c == 'e' || c == 'E')
        if (ruling r = scientific(s, seen, ended); r.applies) return r;
    if (c == 'O' || c == 'o')
        if (ruling r = o_for_zero(s, seen, ended); r.applies) return r;
    if (ruling r = length_by_count(s, seen, ended); r.applies) return r;
    if (c == ';' || c == ',')
        if (ruling r = listed(s, seen, ended); r.applies) return r;
    if (c == '.' || c == ',') return {true, separated(s, seen, ended, plain)};
    return passes();
}

// What may stand where a number should begin, where it is a letter of ASCII:
// a number in words, a header row, or a word or a unit after a number.
inline ruling a_letter(const spot& s, std::string_view seen, bool ended) {
    if (ruling r = number_words(s, seen, ended); r.applies) return r;
    if (ruling r = header_row(s, seen, ended); r.applies) return r;
    if (s.after_number) return word_after_number(s, seen, ended);
    return passes();
}

// A byte where a number should begin: a heading where a position should be,
// letters for digits, a heading before it running on in a word, something
// right after the digits of the number before, a character outside ASCII, a
// word, a semicolon between entries, a comment, or a typo.
inline std::optional<advice> no_number(const spot& s, std::string_view seen, bool ended) {
    const int c = byte_at(seen, 0);
    const std::string plain = no_number_words(s, c);
    if (s.field == wanted::position)
        if (const ruling r = at_a_position(s, seen, ended); r.applies) return r.said;
    if (s.after_heading && may_run_on(c)) {
        const std::optional<bool> word = runs_on_at(seen, 0, ended);
        if (!word) return std::nullopt;
        if (*word) return worded(std::string(1, s.heading), seen, 0, ended, subject::before, plain);
    }
    if (s.touching)
        if (const ruling r = touching_a_number(s, seen, ended, plain); r.applies) return r.said;
    if (c >= 0x80)
        return character(s, seen, ended, [&](const std::string& name) {
            return name + " where " + wanted_words(s.field) + " should begin";
        });
    if (ascii_letter(c))
        if (const ruling r = a_letter(s, seen, ended); r.applies) return r.said;
    if (c == ';')
        if (const ruling r = between_entries(s, seen, ended); r.applies) return r.said;
    if (c == '/')
        if (const ruling r = slashes(s, seen, ended); r.applies) return r.said;
    return advice{subject::fault, plain};
}

// How far text, the bytes from a number where a heading should be on, with
// white space as one space, goes towards a count, a position and a heading:
// the next header's count and its first entry. Numbers read as the reading
// without --strict reads them: the count's digits after its first, which
// were read as the heading, as a number of their own; past 32 bits, not.
enum class shape { partial, whole, other };

inline shape header_and_entry(std::string_view t) {
    std::size_t i = 0;
    if (digit(byte_at(t, 0))) {
        i = within_32_bits(t, 1);
        if (digit(byte_at(t, i))) return shape::other;
    }
    if (i == t.size()) return shape::partial;
    if (!space(t[i++])) return shape::other;
    if (i == t.size()) return shape::partial;
    const bool negative = t[i] == '-';
    if ((t[i] == '+' || t[i] == '-') && ++i == t.size()) return shape::partial;
    if (!digit(t[i])) return shape::other;
    i = within_32_bits(t, i, negative);
    if (digit(byte_at(t, i))) return shape::other;
    if (i == t.size() || (space(t[i]) && ++i == t.size())) return shape::partial;
    return heading_posed(t[i]) ? shape::whole : shape::other;
}

// The first entry's heading is a digit in a file that begins with one number
// alone on its line, then a line of two (3 / 10 2 / 1 R): the layout of files
// that begin with a count of instances. Read without that line, the entry
// that follows (a position and a heading) is on the stick.
inline ruling count_of_instances(const spot& s, std::string_view seen, bool ended) {
    if (s.instance != 1 || s.ant != 1 || s.count_line <= s.length_line || s.position_line != s.count_line)
        return passes();
    std::size_t i = 0;
    long long x = 0;
    for (; digit(byte_at(seen, i)) && x <= s.count; ++i) x = x * 10 + (seen[i] - '0');
    if (space(byte_at(seen, i))) ++i;
    if (i + 1 >= seen.size() && !ended) return wait();
    const int h = byte_at(seen, i);
    const std::optional<bool> word = runs_on_at(seen, i + 1, ended);
    if (!word) return wait();
    if (!heading_posed(h) || *word || x > s.count || s.number_value < 1) return passes();
    return says({subject::header, "the input begins with " + std::to_string(s.length) +
                                      " alone on its line, as files with a count of instances do: ants reads no such "
                                      "count; delete that line"});
}

// A character outside ASCII where a heading should be: a letter of any
// script with letters after it is a word (5 Ölçü), as an ASCII one is; any
// other is named, with what to write for it.
inline std::optional<advice> heading_character(const spot& s, std::string_view seen, bool ended) {
    std::optional<advice> named_words = character(s, seen, ended, neither_words);
    if (!named_words) return std::nullopt;
    const character_bytes c = character_at(seen, 0);
    if (c.size < 2 || !letter_of_a_script(code_point(seen.substr(0, c.size)))) return named_words;
    return worded(std::string(seen.substr(0, c.size)), seen, c.size, ended, subject::fault, named_words->words, true);
}

// A number where a heading should be: the heading was left out, and this is
// the next entry's position; or, where what follows reads as a header and
// its first entry, the position and this number are the next header, and
// the instance has fewer entries than its count says; or a count of
// instances, or the positions of the instance on one line, began the input.
inline ruling number_for_heading(const spot& s, std::string_view seen, bool ended) {
    if (ruling r = count_of_instances(s, seen, ended); r.applies) return r;
    if (ruling r = positions_then_headings(s, seen, ended); r.applies) return r;
    const shape found = header_and_entry(seen);
    if (found == shape::partial && !ended) return wait();
    if (found == shape::whole)
        return says({subject::before, s.number + " " + std::string(seen.substr(0, seen.find_first_of(" \n"))) +
                                          " reads as a header: the instance may have fewer entries than its count "
                                          "of " +
                                          std::to_string(s.count) + " says"});
    return passes();
}

// What may stand right after the digits of a position, where its heading
// should be: scientific notation, a letter O for a zero, or a list's
// semicolon.
inline ruling touching_a_position(const spot& s, std::string_view seen, bool ended) {
    const int c = byte_at(seen, 0);
    if (c == '.' || c == 'e' || c == 'E')
        if (ruling r = scientific(s, seen, ended); r.applies) return r;
    if (c == 'O' || c == 'o')
        if (ruling r = o_for_zero(s, seen, ended); r.applies) return r;
    if (c == ';') return listed(s, seen, ended);
    return passes();
}

// A heading other than L or R: a number, a character outside ASCII, a word,
// something right after the digits of the position, or a separator.
inline std::optional<advice> wrong_heading(const spot& s, std::string_view seen, bool ended) {
    const int c = byte_at(seen, 0);
    if (digit(c))
        if (const ruling r = number_for_heading(s, seen, ended); r.applies) return r.said;
    if (digit(c) || c == '+' || c == '-')
        return advice{subject::after_number,
                      "the ant at position " + std::to_string(s.number_value) + " has no heading (L or R)"};
    const std::string neither = neither_words(shown(c));
    if (s.touching)
        if (const ruling r = touching_a_position(s, seen, ended); r.applies) return r.said;
    if (c >= 0x80) return heading_character(s, seen, ended);
    if (ascii_letter(c))
        return worded(std::string(1, static_cast<char>(c)), seen, 1, ended, subject::fault, neither, true);
    if (s.touching && (c == '.' || c == ',')) return separated(s, seen, ended, neither);
    return advice{subject::fault, neither};
}

// The words for a fault at spot s, from the bytes seen from its first on
// (white space after that first as one space), or none yet where more bytes
// would change them; ended says that no more will come.
inline std::optional<advice> advise(const spot& s, std::string_view seen, bool ended) {
    return s.field == wanted::heading ? wrong_heading(s, seen, ended) : no_number(s, seen, ended);
}
