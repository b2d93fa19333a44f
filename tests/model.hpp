// The model of the rules that the random streams are held to: the reader,
// byte by byte, the places that messages name, the stops and their hints,
// written out from the rules alone, apart from the program's code.
#pragma once

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "model_words.hpp"

namespace model_of {

// The reader, byte by byte, with the place of the next byte: lines from 1 by
// LF, columns from 1, a tab on to the next column after a multiple of 8, and
// a character of UTF-8 one column: its first byte, and the bytes after it
// that the table allows, up to the first it does not, as one.
class model {
public:
    // The input's bytes, and its name as messages give it.
    model(const std::string& bytes, std::string name) : bytes_(bytes), name_(std::move(name)) {}

    result run() {
        result r;
        try {
            read(r.out);
        } catch (const stop& s) {
            r.err = "ants: " + name_ + ":" + s.message + "\n";
            r.status = 1;
        }
        return r;
    }

private:
    struct place {
        long long line = 1, column = 1;
    };
    // A number as written, for the hints.
    struct number_read {
        std::string field;
        std::string text; // sign and digits as they stand
        place begins;
        std::size_t ends; // the index of the byte after its last digit
    };

    const std::string& bytes_;
    std::string name_;
    std::size_t i_ = 0;
    std::size_t character_end_ = 0; // of the character whose first byte was read last
    place at_;
    long long instance_ = 1;
    long long ant_ = 0; // the entry being read, from 1; 0 in a header
    std::optional<number_read> last_;
    bool count_read_ = false;       // in the header read last
    std::size_t header_starts_ = 0; // the index of its first byte

    int peek(std::size_t ahead = 0) const {
        return i_ + ahead < bytes_.size() ? static_cast<unsigned char>(bytes_[i_ + ahead]) : EOF;
    }
    // Where the character that begins with the byte next ends.
    std::size_t character_end() const {
        for (const sequence& s : well_formed) {
            if (peek() < s.first_low || peek() > s.first_high) continue;
            std::size_t k = 1;
            for (int low = s.second_low, high = s.second_high; k < s.length && peek(k) >= low && peek(k) <= high;
                 low = 0x80, high = 0xbf)
                ++k;
            return i_ + k;
        }
        return i_ + 1;
    }
    // The character that begins with the byte next as messages show it: a
    // whole one of UTF-8 as itself, its code point and its name (none of the
    // strays is one that shows nothing), or by its code point and class
    // where it has no name, as private use and noncharacters have none; any
    // other byte by its value.
    std::string next_shown() const {
        const std::size_t length = character_end() - i_;
        const auto whole = [&](const sequence& s) {
            return peek() >= s.first_low && peek() <= s.first_high && s.length == length;
        };
        if (length < 2 || std::none_of(std::begin(well_formed), std::end(well_formed), whole)) return shown(peek());
        unsigned code = static_cast<unsigned>(peek()) & (0xffU >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) code = code << 6 | (static_cast<unsigned>(peek(k)) & 0x3fU);
        char text[16];
        std::snprintf(text, sizeof text, "U+%04X", code);
        const std::map<unsigned, std::string> names{{0x0200, "LATIN CAPITAL LETTER A WITH DOUBLE GRAVE"},
                                                    {0x0800, "SAMARITAN LETTER ALAF"},
                                                    {0x231a, "WATCH"},
                                                    {0x1f41c, "ANT"},
                                                    // the mark's first two bytes, then the stray 81
                                                    {0xfec1, "ARABIC LETTER TAH ISOLATED FORM"}};
        if (code == 0x10ffff) return std::string(text) + " (a noncharacter)";
        if (code >= 0xe000 && code <= 0xf8ff) return std::string(text) + " (a private-use character)";
        return "'" + bytes_.substr(i_, length) + "' (" + text + " " + names.at(code) + ")";
    }
    void advance() {
        const int c = peek();
        if (i_ < character_end_) {
            ++i_;
            return; // on in a character
        }
        character_end_ = character_end();
        ++i_;
        if (c == '\n') {
            ++at_.line;
            at_.column = 1;
        } else if (c == '\t') {
            do ++at_.column;
            while (at_.column % 8 != 1);
        } else {
            ++at_.column;
        }
    }
    bool done() const { return i_ >= bytes_.size(); }
    void skip_white() {
        while (white(peek())) advance();
    }

    [[noreturn]] void fail(place p, long long ant, const std::string& what) const {
        std::string text =
            std::to_string(p.line) + ":" + std::to_string(p.column) + ": instance " + std::to_string(instance_);
        if (ant > 0) text += ", ant " + std::to_string(ant);
        throw stop{text + ": " + what};
    }

    // "%d ": true with v set, or false with v as it was; the byte that stops
    // it is left, but a sign before it is taken.
    bool number(long long& v, const std::string& field) {
        skip_white();
        const int c = peek();
        if (!digit(c) && c != '-' && c != '+') return false;
        const place begins = at_;
        std::string text;
        if (!digit(c)) {
            text += static_cast<char>(c);
            advance();
            if (!digit(peek())) return false;
        }
        long long magnitude = 0;
        while (digit(peek())) {
            magnitude = std::min(magnitude * 10 + (peek() - '0'), 1LL << 40);
            text += static_cast<char>(peek());
            advance();
        }
        const bool negative = text[0] == '-';
        if (magnitude > (negative ? 2147483648LL : 2147483647LL))
            fail(begins, ant_, "the " + field + " does not fit in 32 bits (-2147483648 to 2147483647)");
        v = negative ? -magnitude : magnitude;
        last_ = number_read{field, text, begins, i_};
        skip_white();
        return true;
    }

    // "%c": any byte.
    bool heading(char& h) {
        if (done()) return false;
        h = static_cast<char>(peek());
        advance();
        return true;
    }

    // A header of no ants, before a byte that no number can begin: the run
    // stops there, saying the likeliest typo, in the words that the field the
    // conversions were reading gives: the next instance's length after a
    // header read whole, the count after a length (or a sign) taken in this
    // header, else the length.
    void header_that_nothing_consumes(long long n) {
        const int c = peek();
        if (c == EOF || digit(c) || c == '+' || c == '-' || white(c)) return;
        const place here = at_;
        // a separator right after a count, which is below 1 here, or after a
        // length below 0, with no digit after it: that number as it stands
        if ((c == '.' || c == ',') && last_ && last_->ends == i_ && !digit(peek(1))) {
            const long long value = std::stoll(last_->text);
            if (last_->field == "ant count")
                fail(last_->begins, 0, "ant count " + std::to_string(value) + " is below 1");
            if (value < 0) fail(last_->begins, 0, "length " + std::to_string(value) + " is below 0");
        }
        // a point or a separator right after the number read last, and a digit after it
        if ((c == '.' || c == ',') && last_ && last_->ends == i_ && digit(peek(1)))
            fail(last_->begins, 0, separated(c));
        // a NUL beside the first character, then an ASCII one and a NUL:
        // UTF-16 written without its mark
        if (c == 0 && instance_ == 1 && here.line == 1 &&
            (here.column == 1 || (here.column == 2 && last_ && last_->text.size() == 1 && digit(last_->text[0]))) &&
            peek(1) > 0 && peek(1) < 0x7f && (peek(1) >= ' ' || white(peek(1))) && peek(2) == 0)
            fail({}, 0,
                 "the input is UTF-16 (its characters have NUL bytes between them), and ants reads ASCII or UTF-8: "
                 "save it as UTF-8 (in Notepad: Save As, Encoding UTF-8) or write it with Set-Content -Encoding ascii "
                 "(in PowerShell)");
        // after a header read whole, the byte stands where the next one begins
        if (count_read_) ++instance_;
        const bool length = count_read_ || header_starts_ == i_;
        const std::string wanted = length ? " where a length should begin" : " where the ant count should begin";
        // a semicolon or a comma between two numbers, as a spreadsheet
        // exports them (10;2) or a list is written by hand (10; 2, 10, 2):
        // blanks after it, on its line, or none after a semicolon
        if ((c == ';' || c == ',') && last_ && last_->ends == i_) {
            std::size_t k = 1;
            bool new_line = false;
            for (; white(peek(k)); ++k) new_line = new_line || peek(k) == '\n';
            const std::size_t sign = peek(k) == '-' || peek(k) == '+' ? 1 : 0;
            std::size_t digits = 0;
            while (digit(peek(k + sign + digits))) ++digits;
            // but three digits after a comma and a blank may be thousands
            const bool thousands = c == ',' && sign == 0 && digits == 3;
            if (!new_line && (k > 1 || c == ';') && digits > 0 && !thousands)
                fail(here, 0,
                     shown(c) + " after the " + last_->field + " " + last_->text +
                         ": numbers are separated by white space, not " + (c == ';' ? "semicolons" : "commas"));
        }
        if (c == '#' || c == ';') fail(here, 0, shown(c) + wanted + ": the input has no comments");
        // a word after a number, with nothing but white space between, and a
        // number after it: to delete; a lone heading letter is no such word
        if (last_ && letter(c) &&
            std::all_of(bytes_.begin() + static_cast<std::ptrdiff_t>(last_->ends),
                        bytes_.begin() + static_cast<std::ptrdiff_t>(i_),
                        [](char b) { return white(static_cast<unsigned char>(b)); })) {
            std::size_t k = i_;
            std::string word;
            while (k < bytes_.size() && (letter(static_cast<unsigned char>(bytes_[k])) || bytes_[k] == '.') &&
                   word.size() <= 24)
                word += bytes_[k++];
            while (k < bytes_.size() && white(static_cast<unsigned char>(bytes_[k]))) ++k;
            const int next = k < bytes_.size() ? static_cast<unsigned char>(bytes_[k]) : EOF;
            const bool lone_heading = word.size() == 1 && (c == 'L' || c == 'R' || c == 'l' || c == 'r');
            const std::vector<std::string> units{"m",   "cm",   "mm",     "km",      "dm",  "in", "ft",   "yd",   "s",
                                                 "sec", "secs", "second", "seconds", "min", "u",  "unit", "units"};
            if (!lone_heading && word.size() <= 24 && word.find('.') == std::string::npos &&
                (digit(next) || next == '-' || next == '+'))
                fail(here, 0,
                     "'" + word + "' after the " + last_->field + " " + last_->text + " is " +
                         (std::find(units.begin(), units.end(), word) != units.end() ? "a unit" : "a word") +
                         ": delete it");
        }
        if ((c == 'L' || c == 'R' || c == 'l' || c == 'r') && instance_ > 1)
            fail(here, 0,
                 "heading " + shown(c) + wanted + ": instance " + std::to_string(instance_ - 1) +
                     " may have more entries than its count of " + std::to_string(n) + " says");
        // a letter where the first length should begin: a header row, a line
        // of two or more names (not all of one letter) over a line that begins
        // with a number; or else the format, said
        if (letter(c) && instance_ == 1 && length) {
            const std::size_t end = std::min(bytes_.find('\n', i_), bytes_.size());
            std::vector<std::string> names;
            bool row = true;
            for (std::size_t k = i_; row && k < end;) {
                if (white(static_cast<unsigned char>(bytes_[k])) || bytes_[k] == ',' || bytes_[k] == ';') {
                    ++k;
                    continue;
                }
                std::string name;
                row = letter(static_cast<unsigned char>(bytes_[k]));
                while (row && k < end &&
                       (letter(static_cast<unsigned char>(bytes_[k])) || digit(static_cast<unsigned char>(bytes_[k])) ||
                        std::string("._-").find(bytes_[k]) != std::string::npos))
                    name += bytes_[k++];
                row = row && (k == end || white(static_cast<unsigned char>(bytes_[k])) || bytes_[k] == ',' ||
                              bytes_[k] == ';');
                names.push_back(name);
            }
            std::size_t next = end;
            while (next < bytes_.size() && white(static_cast<unsigned char>(bytes_[next]))) ++next;
            const std::size_t sign = next < bytes_.size() && (bytes_[next] == '-' || bytes_[next] == '+') ? 1 : 0;
            const bool number_after =
                next + sign < bytes_.size() && digit(static_cast<unsigned char>(bytes_[next + sign]));
            const bool one_letter_each =
                std::all_of(names.begin(), names.end(), [](const std::string& name) { return name.size() == 1; });
            std::string line = bytes_.substr(i_, end - i_);
            while (!line.empty() && white(static_cast<unsigned char>(line.back()))) line.pop_back();
            if (row && names.size() >= 2 && !one_letter_each && number_after)
                fail(here, 0,
                     "'" + line + "'" + wanted +
                         ": ants reads no header row; the first line of an instance is its length and its ant count");
            fail(here, 0, shown(c) + wanted + ": the first line of an instance is its length and its ant count");
        }
        fail(here, 0, next_shown() + wanted);
    }

    // Why the rules refuse the number written as text for the field, or "".
    static std::string refusal(const std::string& field, const std::string& text) {
        const std::size_t first = text.find_first_not_of("+-0");
        if (first != std::string::npos &&
            (text.size() - first > 10 || std::stoll(text) > 2147483647LL || std::stoll(text) < -2147483648LL))
            return "does not fit in 32 bits";
        const long long value = first == std::string::npos ? 0 : std::stoll(text);
        if (field == "length" && value < 0) return "is below 0";
        if (field == "ant count" && value < 1) return "is below 1";
        return "";
    }
    static std::string write_or_why(const std::string& field, const std::string& text) {
        const std::string why = refusal(field, text);
        return why.empty() ? "write " + text : text + " " + why;
    }

    // A point or a comma c right after the number read last, and the digits
    // after it, all of them, as the reading stops here: groups of three after
    // the same separator are thousands; one group of three is thousands or
    // decimals; other digits after a point are decimals, and after a comma
    // decimals or a second number. What to write is a number the rules take,
    // or the words say why not.
    std::string separated(int c) {
        const std::string sep(1, static_cast<char>(c));
        std::vector<std::string> groups;
        advance();
        for (;;) {
            std::string group;
            while (digit(peek())) {
                group += static_cast<char>(peek());
                advance();
            }
            groups.push_back(group);
            if (group.size() != 3 || peek() != c || !digit(peek(1))) break;
            advance();
        }
        std::string decimals, joined = last_->text;
        for (const std::string& g : groups) {
            decimals += (decimals.empty() ? "" : sep) + g;
            joined += g;
        }
        const std::string& field = last_->field;
        const std::string what = "the " + field + " " + last_->text + sep + decimals;
        const bool threes =
            std::all_of(groups.begin(), groups.end(), [](const std::string& g) { return g.size() == 3; });
        if (groups.size() > 1)
            return threes     ? what + " is written with a separator: " + write_or_why(field, joined)
                   : c == '.' ? what + " is not a whole number"
                              : what + " is written with a comma: numbers are separated by white space, not commas";
        const bool zeros = decimals.find_first_not_of('0') == std::string::npos;
        const std::string as_decimal = zeros ? write_or_why(field, last_->text) : "it is not a whole number";
        if (threes && c == '.')
            return what + " is written with a point: as a decimal point, " + as_decimal +
                   "; as a thousands separator, " + write_or_why(field, joined);
        if (threes)
            return what + " is written with a comma: as a thousands separator, " + write_or_why(field, joined) +
                   "; as a decimal comma, " + as_decimal;
        if (c == '.')
            return zeros ? what + " is written with a decimal point: " + as_decimal : what + " is not a whole number";
        const std::string why = refusal(field, last_->text);
        return what + " is written with a comma: as a decimal comma, " + as_decimal + "; between two numbers, " +
               (why.empty() ? "write white space for it: " + last_->text + " " + decimals : last_->text + " " + why);
    }

    void read(std::string& out) {
        // The marks at the very start.
        const int first = peek();
        if (first == 0xff || first == 0xfe) {
            if (peek(1) == (first == 0xff ? 0xfe : 0xff))
                fail({}, 0,
                     std::string("the input is UTF-16 (it begins with bytes ") + (first == 0xff ? "ff fe" : "fe ff") +
                         "), and ants reads ASCII or UTF-8: save it as UTF-8 (in Notepad: Save As, Encoding UTF-8) or "
                         "write it with Set-Content -Encoding ascii (in PowerShell)");
            fail({}, 0, shown(first) + " where a length should begin");
        }
        if (first == 0xef) {
            if (peek(1) != 0xbb || peek(2) != 0xbf) fail({}, 0, next_shown() + " where a length should begin");
            i_ = 3;
        }
        long long l = 0, n = 0, x = 0;
        char h = 0;
        const auto header = [&] {
            ant_ = 0;
            skip_white();
            header_starts_ = i_;
            number(l, "length");
            count_read_ = number(n, "ant count");
        };
        header();
        while (!done()) {
            if (n <= 0) header_that_nothing_consumes(n);
            if (n > 0) {
                std::map<long long, std::pair<long long, long long>> ants;
                const auto add = [&](long long copies) {
                    auto& facing = ants[x];
                    (h == 'L' ? facing.first : facing.second) += copies;
                };
                // once the input has ended, every entry left repeats the last
                for (ant_ = 1; ant_ <= n; ++ant_) {
                    if (done()) {
                        add(n - ant_ + 1);
                        break;
                    }
                    number(x, "position");
                    heading(h);
                    add(1);
                }
                out += answer(l, ants);
            }
            ++instance_;
            header();
        }
    }
};

} // namespace model_of
