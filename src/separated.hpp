// Advice on a number written with a separator right after its digits: a
// decimal point or comma, thousands grouped by commas, points or spaces (and
// by commas as India groups them, 10,00,000), a comma or a semicolon between
// two numbers. Where two readings are likely,
// both are named, each with what to write; what to write is always a number
// the rules take, or the words say why not.
//
// Uses bytes.hpp, rules.hpp, spot.hpp and named.hpp.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bytes.hpp"
#include "named.hpp"
#include "rules.hpp"
#include "spot.hpp"

// The digits at seen[i] on, and i past them: all of them where they are named
// whole, else up to the one that takes them out of 32 bits (cut), where the
// reading without --strict, which reads them as a number, stops.
struct digit_run {
    std::string digits;
    bool cut = false;
};

inline digit_run digits_at(std::string_view seen, std::size_t& i, bool whole) {
    const std::size_t from = i;
    if (whole) {
        while (digit(byte_at(seen, i))) ++i;
        return {std::string(seen.substr(from, i - from)), false};
    }
    i = within_32_bits(seen, i);
    const bool cut = digit(byte_at(seen, i));
    return {std::string(seen.substr(from, i - from + (cut ? 1 : 0))), cut};
}

// The groups of digits after the separator at seen[0] (the separator.size()
// bytes there): one, and more where each before the next has three digits
// and the same separator follows it (thousands). None yet where more bytes
// would change them.
struct groups_read {
    std::vector<std::string> groups;
    bool cut = false;
    std::size_t end = 0; // where the bytes after them begin
};

inline std::optional<groups_read> groups_after(const spot& s, std::string_view seen, std::string_view separator,
                                               bool ended) {
    groups_read read;
    for (std::size_t i = separator.size();;) {
        if (i >= seen.size() && !ended) return std::nullopt;
        if (!digit(byte_at(seen, i))) return read;
        const digit_run run = digits_at(seen, i, s.whole_digits);
        read.groups.push_back(run.digits);
        read.end = i;
        read.cut = run.cut;
        if (run.cut) return read;
        if (i == seen.size() && !ended) return std::nullopt;
        if (run.digits.size() != 3 || seen.substr(i, separator.size()) != separator) {
            if (i + separator.size() > seen.size() && !ended && separator.substr(0, seen.size() - i) == seen.substr(i))
                return std::nullopt;
            return read;
        }
        if (i + separator.size() >= seen.size() && !ended) return std::nullopt;
        if (!digit(byte_at(seen, i + separator.size()))) return read;
        i += separator.size();
    }
}

inline std::string joined(const std::vector<std::string>& groups, std::string_view between = "") {
    std::string text;
    for (std::size_t g = 0; g < groups.size(); ++g) text += (g > 0 ? std::string(between) : "") + groups[g];
    return text;
}

// Where a heading L or R follows the digits at seen[i] (directly, or after
// white space), which makes a comma after a position a decimal one; none yet
// where nothing follows so far.
inline std::optional<bool> heading_follows(std::string_view seen, std::size_t i, bool ended) {
    if (space(byte_at(seen, i))) ++i;
    if (i >= seen.size()) return ended ? std::optional<bool>(false) : std::nullopt;
    return heading_posed(seen[i]);
}

// The words for one group of digits after a separator c, where the number
// before is written_as: one of three may be thousands or decimals, both named;
// others after a point are decimals; after a comma, decimals or the second of
// two numbers, both named, but after a position, where the heading decides.
inline std::optional<advice> one_group(const spot& s, char c, const std::string& written_as,
                                       const std::string& decimals, std::string_view after, bool ended) {
    const auto about = [](const std::string& words) { return advice{subject::before, words}; };
    const bool zeros = decimals.find_first_not_of('0') == std::string::npos;
    const std::string as_decimal = zeros ? write_or_why(s, s.number) : "it is not a whole number";
    const std::string thousands = write_or_why(s, s.number + decimals);
    if (decimals.size() == 3 && c == '.')
        return about(written_as + " is written with a point: as a decimal point, " + as_decimal +
                     "; as a thousands separator, " + thousands);
    if (decimals.size() == 3)
        return about(written_as + " is written with a comma: as a thousands separator, " + thousands +
                     "; as a decimal comma, " + as_decimal);
    if (c == '.')
        return about(zeros ? written_as + " is written with a decimal point: " + as_decimal
                           : written_as + " is not a whole number");
    if (s.field == wanted::heading) {
        const std::optional<bool> decimal = heading_follows(after, 0, ended);
        if (!decimal) return std::nullopt;
        if (!*decimal)
            return about(written_as + " is written with a comma: numbers are separated by white space, not commas");
        return about(zeros ? written_as + " is written with a decimal comma: " + as_decimal
                           : written_as + " is not a whole number");
    }
    const std::string why = why_refused(s.number_field, s.number, s.length);
    return about(written_as + " is written with a comma: as a decimal comma, " + as_decimal +
                 "; between two numbers, " +
                 (why.empty() ? "write white space for it: " + s.number + " " + decimals : s.number + " " + why));
}

// Digits grouped as India groups them, after a number of one or two digits:
// groups of two, then one of three, each after a comma (10,00,000 and
// 1,00,00,000): the groups, where they are; none where they are not, and
// none yet where more bytes would tell.
struct indian_groups {
    bool found = false;
    std::vector<std::string> groups;
};

// Whether a comma and a digit stand at seen[i]; none yet where the bytes seen
// end before they tell.
inline std::optional<bool> comma_then_digit(std::string_view seen, std::size_t i, bool ended) {
    if (byte_at(seen, i) != ',') return i >= seen.size() && !ended ? std::nullopt : std::optional<bool>(false);
    if (i + 1 >= seen.size() && !ended) return std::nullopt;
    return digit(byte_at(seen, i + 1));
}

inline std::optional<indian_groups> grouped_as_in_india(const spot& s, std::string_view seen, bool ended) {
    const std::size_t lead = s.number.find_first_not_of("+-");
    if (seen[0] != ',' || lead == std::string::npos || s.number.size() - lead > 2) return indian_groups{};
    indian_groups read;
    for (std::size_t i = 1;;) {
        std::size_t end = i;
        while (digit(byte_at(seen, end))) ++end;
        const std::optional<bool> more = comma_then_digit(seen, end, ended);
        if (!more) return std::nullopt;
        read.groups.emplace_back(seen.substr(i, end - i));
        // The last group is of three, with no comma and digit after it, as
        // a fourth group of three would be thousands again; those before it
        // of two.
        if (end - i == 3 && read.groups.size() > 1) {
            read.found = !*more;
            return read;
        }
        if (end - i != 2 || !*more) return indian_groups{};
        i = end + 1;
    }
}

// A point or a comma (seen[0]) right after the number before: that number not
// whole, or written with a separator, where digits follow; where none do, the
// number as its field refuses it (refused), or else plain.
inline std::optional<advice> separated(const spot& s, std::string_view seen, bool ended, const std::string& plain) {
    const char c = seen[0];
    const auto about = [](const std::string& words) { return advice{subject::before, words}; };
    const std::optional<indian_groups> india = grouped_as_in_india(s, seen, ended);
    if (!india) return std::nullopt;
    if (india->found)
        return about(std::string("the ") + s.number_field + " " + s.number + "," + joined(india->groups, ",") +
                     " is written with a separator: " + write_or_why(s, s.number + joined(india->groups)));
    const auto read = groups_after(s, seen, seen.substr(0, 1), ended);
    if (!read) return std::nullopt;
    const auto& groups = read->groups;
    if (groups.empty()) return s.refused.empty() ? advice{subject::fault, plain} : about(s.refused);
    const std::string written_as = std::string("the ") + s.number_field + " " + s.number + c +
                                   joined(groups, std::string(1, c)) + (read->cut ? "..." : "");
    const std::string between =
        written_as + " is written with a comma: numbers are separated by white space, not commas";
    if (read->cut) return about(c == '.' ? written_as + " is not a whole number" : between);
    if (groups.size() == 1) return one_group(s, c, written_as, groups[0], seen.substr(read->end), ended);
    const bool of_three = std::all_of(groups.begin(), groups.end(), [](const std::string& g) { return g.size() == 3; });
    if (of_three)
        return about(written_as + " is written with a separator: " + write_or_why(s, s.number + joined(groups)));
    return about(c == '.' ? written_as + " is not a whole number" : between);
}

// A character of white space right after the number before (seen[0] on, size
// bytes long), then digits: groups of three, each after the same character,
// are thousands, as print writes them (10 000); other digits make two
// numbers, and the character is told as any other.
inline ruling grouped_by_space(const spot& s, std::string_view seen, std::size_t size, bool ended) {
    const std::string_view grouping = seen.substr(0, size);
    const auto read = groups_after(s, seen, grouping, ended);
    if (!read) return wait();
    bool of_three = !read->groups.empty() && !read->cut;
    for (const std::string& g : read->groups) of_three = of_three && g.size() == 3;
    if (!of_three) return passes();
    const std::string named_number =
        std::string("the ") + s.number_field + " " + s.number + std::string(grouping) + joined(read->groups, grouping);
    return says({subject::before, named_number + " groups its digits with " + named(grouping, false).shown + ": " +
                                      write_or_why(s, s.number + joined(read->groups))});
}

// A semicolon or a comma right after the number before, then a number: two
// numbers in a row of a spreadsheet's export, where a comma is the decimal
// mark (10;2), or of a list written by hand, with white space after it where
// a number should begin (10; 2, 10, 2), but for three digits after a comma.
// Digits right after a comma are told by separated(), and so is a number
// before it that the rules refuse.
inline ruling listed(const spot& s, std::string_view seen, bool ended) {
    const char c = seen[0];
    if (seen.size() < 2 && !ended) return wait();
    const std::size_t from = byte_at(seen, 1) == ' ' && s.field != wanted::heading ? 2 : 1;
    if (c == ',' && (from == 1 || !s.refused.empty())) return passes();
    const std::size_t i = from + (byte_at(seen, from) == '-' || byte_at(seen, from) == '+' ? 1 : 0);
    if (i >= seen.size() && !ended) return wait();
    if (!digit(byte_at(seen, i))) return passes();
    if (c == ',' && i == from) {
        // Three digits may be thousands with a space too many (10, 000):
        // two readings that the plain words leave open.
        std::size_t end = i;
        while (digit(byte_at(seen, end))) ++end;
        if (end >= seen.size() && !ended) return wait();
        if (end - i == 3) return passes();
    }
    return says({subject::fault, shown(c) + " after the " + s.number_field + " " + s.number +
                                     ": numbers are separated by white space, not " +
                                     (c == ';' ? "semicolons" : "commas")});
}
