// Advice on a number written in another notation than its digits, right
// after them: scientific notation, as numpy and spreadsheets write it
// (1.000000000000000000e+01, 1E+01), told with its value; a letter O for a
// zero among the digits (1O); a length and a count joined by an x, as a size
// is written (10x3). What to write is a number the rules take, or the words
// say why not.
//
// Uses bytes.hpp, rules.hpp, spot.hpp, separated.hpp and words.hpp.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "bytes.hpp"
#include "rules.hpp"
#include "separated.hpp"
#include "spot.hpp"
#include "words.hpp"

// The digits of a number in scientific notation, whole and fraction, times
// ten to the power exponent: the digits of its value, or none where it is
// not whole. Past the digits written, a value takes at most 64 zeros more:
// it does not fit, however many more there are.
inline std::optional<std::string> scientific_value(const std::string& whole, const std::string& fraction,
                                                   long long exponent) {
    const std::string digits = whole + fraction;
    if (digits.find_first_not_of('0') == std::string::npos) return "0";
    const long long point = static_cast<long long>(whole.size()) + exponent;
    if (point <= 0) return std::nullopt;
    std::string value = digits.substr(0, static_cast<std::size_t>(std::min<long long>(point, 1LL << 20)));
    if (value.size() < digits.size() && digits.find_first_not_of('0', value.size()) != std::string::npos)
        return std::nullopt;
    value.append(static_cast<std::size_t>(std::min<long long>(point - static_cast<long long>(value.size()), 64)), '0');
    return value.substr(value.find_first_not_of('0'));
}

// The exponent of a number in scientific notation, at seen[i] on: e or E,
// a sign or none, and digits, read as the reading without --strict reads
// them, up to the one that takes them out of 32 bits; none where there is
// none, and none yet where more bytes would tell.
struct exponent_read {
    enum { none, waiting, found } state = none;
    std::size_t digits_at = 0; // where its digits begin
    digit_run power;
    long long value = 0; // past any that a number within 32 bits needs, where it is cut
};

inline exponent_read exponent_at(const spot& s, std::string_view seen, std::size_t i, bool ended) {
    exponent_read read;
    exponent_read waiting;
    waiting.state = exponent_read::waiting;
    if (byte_at(seen, i) != 'e' && byte_at(seen, i) != 'E') return read;
    std::size_t k = i + 1;
    const bool negative = byte_at(seen, k) == '-';
    if (byte_at(seen, k) == '-' || byte_at(seen, k) == '+') ++k;
    if (k >= seen.size() && !ended) return waiting;
    if (!digit(byte_at(seen, k))) return read;
    read.digits_at = k;
    read.power = digits_at(seen, k, s.whole_digits);
    if (k == seen.size() && !ended && !read.power.cut) return waiting;
    constexpr long long past_any = 1000000;
    for (const char d : read.power.digits) read.value = std::min(read.value * 10 + (d - '0'), past_any);
    if (read.power.cut) read.value = past_any;
    if (negative) read.value = -read.value;
    read.state = exponent_read::found;
    return read;
}

// A number in scientific notation: right after the digits of the number
// before, a point and digits or none, then an exponent. The digits after the
// point are read as the reading without --strict reads them too; cut at 32
// bits, they are told as the separator's.
inline ruling scientific(const spot& s, std::string_view seen, bool ended) {
    std::size_t i = 0;
    std::string fraction;
    if (seen[0] == '.') {
        i = 1;
        const digit_run run = digits_at(seen, i, s.whole_digits);
        if (run.cut) return passes();
        fraction = run.digits;
        if (i == seen.size() && !ended) return wait();
    }
    const exponent_read e = exponent_at(s, seen, i, ended);
    if (e.state == exponent_read::waiting) return wait();
    if (e.state == exponent_read::none) return passes();
    const char sign = s.number[0] == '-' || s.number[0] == '+' ? s.number[0] : '\0';
    const std::optional<std::string> value = scientific_value(sign ? s.number.substr(1) : s.number, fraction, e.value);
    std::string words = std::string("the ") + s.number_field + " " + s.number +
                        std::string(seen.substr(0, e.digits_at)) + e.power.digits + (e.power.cut ? "..." : "") +
                        " is written in scientific notation: ";
    if (!value)
        words += "it is not a whole number";
    else if (value->size() > 20)
        words += std::string("its value ") + does_not_fit;
    else
        words += write_or_why(s, (sign == '-' && *value != "0" ? "-" : "") + *value);
    return says({subject::before, words});
}

// A letter O or o right after the digits of the number before, with more
// of them and digits after it or none, and no letter after them: a zero
// (1O, 2OO). Each run of digits among them is a number as the reading takes
// it, which stops past 32 bits.
inline ruling o_for_zero(const spot& s, std::string_view seen, bool ended) {
    std::string digits = s.number;
    std::size_t i = 0;
    for (int b = byte_at(seen, i); digit(b) || b == 'O' || b == 'o'; b = byte_at(seen, ++i)) {
        if (digit(b) && !digit(seen[i - 1]) && digit(byte_at(seen, within_32_bits(seen, i)))) return passes();
        digits += digit(b) ? static_cast<char>(b) : '0';
    }
    const std::optional<bool> more = runs_on_at(seen, i, ended);
    if (!more) return wait();
    if (*more) return passes();
    return says({subject::before, std::string("the ") + s.number_field + " " + s.number +
                                      std::string(seen.substr(0, i)) +
                                      " is written with a letter O for a zero: " + write_or_why(s, digits)});
}

// An x (or a multiplication sign) between a length and a count, with no
// white space about it (10x3): a separator, not a word to delete, which
// would make them one number.
inline ruling length_by_count(const spot& s, std::string_view seen, bool ended) {
    if (s.field != wanted::count || !s.touching) return passes();
    constexpr std::string_view times = "\xc3\x97"; // U+00D7 MULTIPLICATION SIGN
    std::size_t i = 0;
    if (seen[0] == 'x' || seen[0] == 'X')
        i = 1;
    else if (seen.substr(0, 2) == times)
        i = 2;
    else if (seen.size() < 2 && seen[0] == times[0] && !ended)
        return wait();
    else
        return passes();
    if (i >= seen.size() && !ended) return wait();
    if (!digit(byte_at(seen, i))) return passes();
    const std::size_t end = within_32_bits(seen, i);
    if (digit(byte_at(seen, end))) return passes();
    if (end == seen.size() && !ended) return wait();
    const std::string written_count(seen.substr(i, end - i));
    const std::string why = why_refused(count_name, written_count, 0);
    return says({subject::before, "the header " + s.number + std::string(seen.substr(0, end)) + " has '" +
                                      std::string(seen.substr(0, i)) + "' between its length and its ant count: " +
                                      (why.empty() ? "write " + s.number + " " + written_count
                                                   : std::string(count_name) + " " + written_count + " " + why)});
}
