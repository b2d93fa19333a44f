// Advice: the words a message says of a fault, as pure functions of what was
// wanted there and the bytes read from the fault on. No stream, no input
// record, no I/O: a test, the page or a fuzzer can ask them of any text. The
// rules (posed.hpp) say where a fault is, feed the bytes, and say the words.
//
// Where more bytes would change the words, advise() says not yet; once the
// bytes have ended, it always speaks.
//
// Uses utf8.hpp.
#pragma once

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "utf8.hpp"

// A byte as a message shows it: printable ones quoted, others by value.
// Ctrl-Z is named, since on Windows it ends what is typed, and here it does
// not.
inline std::string shown(int c) {
    char text[48];
    if (c >= 0x21 && c <= 0x7e)
        std::snprintf(text, sizeof text, "'%c'", c);
    else if (c == 0x1a)
        std::snprintf(text, sizeof text, "byte 0x1a (Ctrl-Z, the end of input on Windows)");
    else
        std::snprintf(text, sizeof text, "byte 0x%02x", static_cast<unsigned>(c));
    return text;
}

// Characters typed by mistake for one that ants reads, by ranges of code
// points: what they are, and what to write instead.
struct mistaken {
    char32_t first;
    char32_t last;
    const char* name;
    const char* advice;
};

constexpr mistaken mistaken_characters[] = {
    {0x2212, 0x2212, "a minus sign", ": write -"},
    {0x2010, 0x2015, "a dash", ": write -"},
    {0xfe63, 0xfe63, "a dash", ": write -"},
    {0xff0d, 0xff0d, "a dash", ": write -"},
    {0xff10, 0xff19, "a full-width digit", ": write "}, // and the digit
    {0xa0, 0xa0, "a no-break space", ": write a plain space"},
    {0x202f, 0x202f, "a narrow no-break space", ": write a plain space"},
    {0x3000, 0x3000, "a full-width space", ": write a plain space"},
    {0x2018, 0x2019, "a curly quote", ""},
    {0x201c, 0x201d, "a curly quote", ""},
    {0xfeff, 0xfeff, "a byte-order mark, as where two files are joined", ""},
};

// Spaces and marks that show nothing are named by code point alone.
constexpr bool invisible(char32_t u) {
    return u <= 0xa0 || u == 0xad || (u >= 0x2000 && u <= 0x200f) || (u >= 0x2028 && u <= 0x202f) ||
           (u >= 0x205f && u <= 0x206f) || u == 0x3000 || u == 0xfeff;
}

// A character outside ASCII as a person sees it, rather than by its first
// byte: itself where it shows, its code point, and a name for those that are
// typed by mistake for one that ants reads; with what to write instead.
struct character_words {
    std::string shown;
    std::string advice;
};

inline character_words described(std::string_view bytes) {
    if (!whole_character(bytes)) return {shown(static_cast<unsigned char>(bytes[0])), ""};
    const char32_t u = code_point(bytes);
    const auto* known = std::find_if(std::begin(mistaken_characters), std::end(mistaken_characters),
                                     [u](const mistaken& m) { return u >= m.first && u <= m.last; });
    const bool named = known != std::end(mistaken_characters);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(u));
    std::string text = invisible(u) ? code : "'" + std::string(bytes) + "' (" + code;
    if (named) text += (invisible(u) ? " (" : ", ") + std::string(known->name);
    if (named || !invisible(u)) text += ")";
    std::string advice = named ? known->advice : "";
    if (named && known->first == 0xff10) advice += static_cast<char>('0' + (u - 0xff10));
    return {text, advice};
}

// A file saved as UTF-16, and how it shows (why).
inline std::string utf16_words(const std::string& why) {
    return "the input is UTF-16 (" + why +
           "), and ants reads ASCII or UTF-8: save it as UTF-8 (in Notepad: Save As, Encoding UTF-8) or write it "
           "with Set-Content -Encoding ascii (in PowerShell)";
}

// What the reading wanted where it met a fault.
enum class wanted { length, count, position, heading };

inline std::string wanted_words(wanted w) {
    switch (w) {
    case wanted::length: return "a length";
    case wanted::count: return "the ant count";
    case wanted::position: return "a position";
    case wanted::heading: break;
    }
    return "a heading";
}

// What advice needs to know of a fault besides its bytes: what was wanted,
// what stood right before it, and where in the input it is.
struct spot {
    wanted field = wanted::length;
    std::string number;            // the number read last, as written; empty where none was
    const char* number_field = ""; // its field: "length", "ant count" or "position"
    int number_value = 0;
    bool touching = false;      // the fault's first byte comes right after the number's last digit
    bool after_heading = false; // the fault's first byte comes right after a heading, which a word may run on from
    char heading = 0;           // that heading
    bool whole_digits = false;  // the reading ends here: digits after a separator are named whole
    long long instance = 1;
    int ant = 0;
    int count = 0; // the instance's count; where a header was wanted, the count of the instance before
    // Where the number before is one its field refuses (a length below 0),
    // the words for it as it stands, said where no digit follows the
    // separator after it.
    std::string refused;
};

// Which item a message is about: the fault's first byte; the number or the
// heading right before it; the place right after that number; the header.
enum class subject { fault, before, after_number, header };

struct advice {
    subject about = subject::fault;
    std::string words;
};

// A number written with a decimal point or a comma where a whole number
// belongs: the number (as written, of its field), the separator c and the
// digits after it. A point followed by zeros alone only marks the number as
// a decimal; groups of three digits after commas are thousands separators,
// and a decimal comma (decimal_comma) is a decimal; any other comma stands
// between two numbers. The advice never names a number that does not fit in
// 32 bits.
inline std::string not_whole(const spot& s, int c, const std::string& decimals, bool decimal_comma = false) {
    const std::string& whole = s.number;
    const std::string named = std::string("the ") + s.number_field + " " + whole + static_cast<char>(c) + decimals;
    if (c == '.' || decimal_comma) {
        if (c == '.' && decimals.find_first_not_of('0') == std::string::npos)
            return named + " is written with a decimal point: write " + whole;
        return named + " is not a whole number";
    }
    std::string joined = whole;
    for (std::size_t group = 0; group <= decimals.size(); group += 4) {
        if (decimals.size() - group < 3 || (decimals.size() - group > 3 && decimals[group + 3] != ','))
            return named + " is written with a comma: numbers are separated by white space, not commas";
        joined += decimals.substr(group, 3);
    }
    const std::size_t significant = joined.find_first_not_of("+-0");
    if (significant != std::string::npos &&
        (joined.size() - significant > 10 ||
         std::stoll(joined.substr(significant)) > 2147483647LL + (whole.front() == '-')))
        return named + " is written with a separator, and does not fit in 32 bits";
    return named + " is written with a separator: write " + joined;
}

constexpr bool space_byte(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool digit_byte(int c) { return c >= '0' && c <= '9'; }
constexpr bool heading_letter(int c) { return c == 'L' || c == 'R' || c == 'l' || c == 'r'; }
constexpr int byte_at(std::string_view seen, std::size_t i) {
    return i < seen.size() ? static_cast<unsigned char>(seen[i]) : -1;
}

// The digits at seen[i] on, and i past them: all of them where they are named
// whole, else up to the one that takes them out of 32 bits (cut), where the
// reading without --strict, which reads them as a number, stops.
struct digit_run {
    std::string digits;
    bool cut = false;
};

inline digit_run digits_at(std::string_view seen, std::size_t& i, bool whole) {
    digit_run run;
    long long value = 0;
    for (; digit_byte(byte_at(seen, i)); ++i) {
        run.digits += seen[i];
        if (whole) continue;
        value = value * 10 + (seen[i] - '0');
        if (value > 2147483647LL) {
            run.cut = true;
            break;
        }
    }
    return run;
}

// White space at seen[i], one byte as it is seen, after one or two digits
// after a position's comma: whether a heading L or R follows, which makes the
// comma a decimal one; none yet where nothing follows so far.
inline std::optional<bool> heading_after(std::string_view seen, std::size_t i, bool ended) {
    if (i + 1 == seen.size() && !ended) return std::nullopt;
    const int heading = byte_at(seen, i + 1);
    return heading == 'L' || heading == 'R';
}

// A separator right after a number, seen[0], and the digits after it: the
// number not whole (about the number), where digits follow it, else plain.
// The digits are named whole where the reading ends at the separator, else
// up to the one that takes them out of 32 bits, with an ellipsis. Groups of
// three go on after another comma, as thousands do; one or two digits after
// a position's comma, then white space and a heading L or R, are a decimal
// comma.
inline std::optional<advice> separated(const spot& s, std::string_view seen, bool ended, const std::string& plain) {
    const char c = seen[0];
    const auto written_so = [&](const std::string& decimals, bool decimal_comma = false) {
        return advice{subject::before, not_whole(s, c, decimals, decimal_comma)};
    };
    std::string groups; // digits of three and a comma, each
    for (std::size_t i = 1;; ++i) {
        if (i == seen.size() && !ended) return std::nullopt;
        if (!digit_byte(byte_at(seen, i))) {
            if (!groups.empty()) return written_so(groups.substr(0, groups.size() - 1));
            return s.refused.empty() ? advice{subject::fault, plain} : advice{subject::before, s.refused};
        }
        const digit_run run = digits_at(seen, i, s.whole_digits);
        if (run.cut) return written_so(groups + run.digits + "...");
        if (i == seen.size() && !ended) return std::nullopt;
        if (c == ',' && run.digits.size() == 3 && byte_at(seen, i) == ',') {
            groups += run.digits + ",";
            continue;
        }
        const std::string decimals = groups + run.digits;
        if (c != ',' || s.field != wanted::heading || decimals.size() > 2 || !space_byte(byte_at(seen, i)))
            return written_so(decimals);
        const std::optional<bool> decimal_comma = heading_after(seen, i, ended);
        if (!decimal_comma) return std::nullopt;
        return written_so(decimals, *decimal_comma);
    }
}

// A heading written as a word runs on in letters, or ends in a point (R.).
// Headings run together (RL) are not a word.
constexpr bool word_byte(int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '.'; }
constexpr std::size_t longest_word = 24; // named with an ellipsis beyond
inline bool is_word(const std::string& run) {
    return run.size() > 1 && run.find_first_not_of("LRlr") != std::string::npos;
}

inline std::string word_words(const std::string& run) {
    const std::string named = run.size() > longest_word ? run.substr(0, longest_word) + "..." : run;
    std::string plain;
    for (const char c : run.substr(0, run.find_last_not_of('.') + 1))
        plain += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    const char* write = plain == "right" || plain == "r" ? "R" : plain == "left" || plain == "l" ? "L" : "R or L";
    return "heading '" + named + "' is a word: write " + write;
}

// The letters of a heading that may be a word, begun by first, with seen
// from place i on: a word (about the subject given), else plain.
inline std::optional<advice> worded(char first, std::string_view seen, std::size_t i, bool ended, subject about,
                                    const std::string& plain) {
    std::string run(1, first);
    while (run.size() <= longest_word) {
        if (i == seen.size() && !ended) return std::nullopt;
        if (!word_byte(byte_at(seen, i))) break;
        run += seen[i++];
    }
    if (!is_word(run)) return advice{subject::fault, plain};
    return advice{about, word_words(run)};
}

// A character outside ASCII begun by seen[0], named whole once it is, or by
// its first byte where it is broken off; its words between before and after.
inline std::optional<advice> character(std::string_view seen, bool ended, const std::string& before,
                                       const std::string& after) {
    std::size_t i = 1;
    while (i < seen.size() && !whole_character(seen.substr(0, i)) && continues(seen.substr(0, i), byte_at(seen, i)))
        ++i;
    if (i == seen.size() && !whole_character(seen.substr(0, i)) && !ended) return std::nullopt;
    const character_words d = described(seen.substr(0, i));
    return advice{subject::fault, before + d.shown + after + d.advice};
}

// How far text, the bytes from a number where a heading should be on, with
// white space as one space, goes towards a count, a position and a heading:
// the next header's count and its first entry. Numbers read as the reading
// without --strict reads them: the count's digits after its first, which
// were read as the heading, as a number of their own; past 32 bits, not.
enum class shape { partial, whole, other };

inline shape header_and_entry(std::string_view t) {
    std::size_t i = 0;
    long long rest = 0;
    for (; i < t.size() && digit_byte(t[i]); ++i)
        if (i > 0 && (rest = rest * 10 + (t[i] - '0')) > 2147483647LL) return shape::other;
    if (i == t.size()) return shape::partial;
    if (t[i++] != ' ') return shape::other;
    if (i == t.size()) return shape::partial;
    const bool negative = t[i] == '-';
    if ((t[i] == '+' || t[i] == '-') && ++i == t.size()) return shape::partial;
    if (!digit_byte(t[i])) return shape::other;
    long long position = 0;
    for (; i < t.size() && digit_byte(t[i]); ++i)
        if ((position = position * 10 + (t[i] - '0')) > 2147483647LL + negative) return shape::other;
    if (i == t.size() || (t[i] == ' ' && ++i == t.size())) return shape::partial;
    return t[i] == 'L' || t[i] == 'R' ? shape::whole : shape::other;
}

// Where byte c stands where a number should begin, and one typo is far
// likelier than any other, that typo, else nothing. A heading letter where a
// header should begin says that the instance before may have more entries
// than its count says.
inline std::string likely_typo(const spot& s, int c) {
    const std::string wanted = wanted_words(s.field);
    const bool header = s.field != wanted::position;
    if (c == '#' || c == ';') return shown(c) + " where " + wanted + " should begin: the input has no comments";
    if (header && heading_letter(c) && s.instance > 1)
        return "heading " + shown(c) + " where " + wanted + " should begin: instance " +
               std::to_string(s.instance - 1) + " may have more entries than its count of " + std::to_string(s.count) +
               " says";
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter && s.instance == 1 && (header ? s.field == wanted::length : s.ant == 1))
        return shown(c) + " where " + wanted + " should begin: the input has no header row, and begins with a number";
    return "";
}

// What to say of byte c where a number should begin, where nothing more is
// known of it.
inline std::string no_number_words(const spot& s, int c) {
    const std::string typo = likely_typo(s, c);
    return typo.empty() ? shown(c) + " where " + wanted_words(s.field) + " should begin" : typo;
}

// A byte where a number should begin: a sign with no digit after it, a
// heading where the first position should be (the header has no count), a
// heading before it running on in a word, a character outside ASCII, a
// separator after the number before, or a typo.
inline std::optional<advice> no_number(const spot& s, std::string_view seen, bool ended) {
    const int c = byte_at(seen, 0);
    const std::string wanted = wanted_words(s.field);
    if (c == '+' || c == '-')
        return advice{subject::fault, "a sign with no digit after it where " + wanted + " should be"};
    if (s.field == wanted::position && s.ant == 1 && heading_letter(c))
        return advice{subject::header, "the header has a length but no ant count: " + s.number + " " +
                                           static_cast<char>(c) + " reads as an ant's entry"};
    const std::string plain = no_number_words(s, c);
    if (s.after_heading && word_byte(c)) return worded(s.heading, seen, 0, ended, subject::before, plain);
    if (utf8_length(c)) return character(seen, ended, "", " where " + wanted + " should begin");
    if (s.touching && (c == '.' || c == ',')) return separated(s, seen, ended, plain);
    return advice{subject::fault, plain};
}

// A heading other than L or R. A number there: the heading was left out, and
// this is the next entry's position; or, where what follows reads as a header
// and its first entry, the position and this number are the next header, and
// the instance has fewer entries than its count says.
inline std::optional<advice> wrong_heading(const spot& s, std::string_view seen, bool ended) {
    const int c = byte_at(seen, 0);
    const std::string no_heading = "the ant at position " + std::to_string(s.number_value) + " has no heading (L or R)";
    if (digit_byte(c)) {
        const shape found = header_and_entry(seen);
        if (found == shape::partial && !ended) return std::nullopt;
        if (found == shape::whole)
            return advice{subject::before, s.number + " " + std::string(seen.substr(0, seen.find(' '))) +
                                               " reads as a header: the instance may have fewer entries than its "
                                               "count of " +
                                               std::to_string(s.count) + " says"};
    }
    if (digit_byte(c) || c == '+' || c == '-') return advice{subject::after_number, no_heading};
    const std::string neither = "heading " + shown(c) + " is neither L nor R";
    if (utf8_length(c)) return character(seen, ended, "heading ", " is neither L nor R");
    if (word_byte(c) && c != '.') return worded(static_cast<char>(c), seen, 1, ended, subject::fault, neither);
    if (s.touching && (c == '.' || c == ',')) return separated(s, seen, ended, neither);
    return advice{subject::fault, neither};
}

// The words for a fault at spot s, from the bytes seen from its first on
// (white space after that first as one space), or none yet where more bytes
// would change them; ended says that no more will come.
inline std::optional<advice> advise(const spot& s, std::string_view seen, bool ended) {
    return s.field == wanted::heading ? wrong_heading(s, seen, ended) : no_number(s, seen, ended);
}
