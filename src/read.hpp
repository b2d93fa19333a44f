// The reader of ants' input, shared by both solvers: numbers and headings
// exactly as the conversions "%d " and "%c" take them, what a failed
// conversion leaves, the faults that end the reading of an input, and the
// warnings that the default reading gives where --strict would stop.
//
// It reads the stream's buffer a byte at a time instead of through scanf, so
// that every byte passes through here: white space included, which gives the
// line and column of each item, and the byte that shows a fault, which is
// acted on before the next one is waited for.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <iterator>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>

// The stream's own buffer, without the lock that guards it against threads
// this program does not have.
inline int next_byte(std::FILE* file) {
#if defined(_WIN32)
    return _getc_nolock(file);
#elif defined(__unix__) || defined(__APPLE__)
    return getc_unlocked(file);
#else
    return std::getc(file);
#endif
}

// Where a byte stands, as editors count: lines by LF from 1, columns from 1
// in characters of UTF-8, a tab moving on to the next of the stops every
// eight columns.
struct place {
    long long line = 1;
    long long column = 1;
};

// Nothing has been looked at beyond the bytes taken.
constexpr int unread = -2;

// A number as it was written, for messages that name it: its field, its sign
// (or none), its count of digits with leading zeros, its value and the place
// just after its last digit.
struct written {
    const char* field = nullptr;
    char sign = 0;
    long long digits = 0;
    int value = 0;
    place after;
};

// A message about the input before it is said: the place it points at, the
// instance and the ant it is about (0 for none), and what is wrong.
struct complaint {
    place at;
    long long instance = 1;
    int ant = 0;
    std::string what;
};

// The default reading's first warning, where its words depend on bytes that
// reading has not read yet: a decimal point or a separator, and whether
// digits follow it; the rest of a character outside ASCII; the rest of a
// heading written as a word; whether a number where a heading should be
// begins a header and its first entry. It is said once the reading has read
// them anyway: each byte of a character or a word is looked at where a number
// fails on it, and taken as a heading, in turn.
struct waited {
    enum { separated, character, word, fewer } kind = separated;
    place at;    // the separator's place
    place after; // where digits after it would begin
    char separator = 0;
    written number;   // the number written before it
    complaint hinted; // said where digits follow, what added then
    complaint plain;  // said where none do
    // One or two digits after a position's comma, and white space: whether
    // a heading follows decides between a decimal comma and a comma between
    // two numbers.
    std::string decimals;
    bool heading_next = false;
    // A character or a word: its bytes taken so far, where the next one
    // stands, and the words around the character's name. After a number
    // where a heading should be: the bytes from it on, white space as one
    // space; the position before it, and the words after them.
    std::string run;
    place next;
    std::string before;
    std::string after_name;
};

// An input being read: where it comes from, where the reader stands in it,
// and what is being read, for messages, and where they go.
struct input {
    std::FILE* file = stdin;
    std::string name = "standard input"; // as messages name it
    std::ostream* err = &std::cerr;
    // The byte looked at and not taken, left for whatever reads next, as a
    // conversion leaves the byte that stopped it; EOF once the input has
    // ended, which stays the end; or unread.
    int ahead = unread;
    place at;     // where that byte stands, or the next one when none is held
    place item;   // where the item read last began
    place header; // where the header read last began
    // The character taken last, where it may go on: how many continuation
    // bytes it still expects, and the range the next one must be in.
    int more = 0;
    int low = 0x80;
    int high = 0xbf;
    long long instance = 1;
    int ant = 0;  // the entry being read, from 1; 0 in a header
    written last; // the number read last
    // Without --strict: how many instances were not puzzles as posed, the
    // last of them, and where the first one's warning stands.
    long long unposed = 0;
    long long unposed_last = 0;
    enum { silent, waiting, warned } warning = silent;
    waited wait; // while the warning is waiting
    // The heading of the entry before this header, for a word that begins
    // with it.
    int heading = 0;
    // The input began with a byte-order mark's first byte, and the bytes
    // after it are gone: that byte begins no character to be named.
    bool cut_mark = false;
};

// A file's name as cat quotes it in a message about opening or reading it:
// as it is where a shell would read it so, else between single quotes, with
// a single quote and control characters (a newline) written as $'...' does.
inline std::string quoted(const std::string& name) {
    const auto plain = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 0x80 ||
               std::strchr("_./,:+@%=^-", c);
    };
    if (!name.empty() && std::all_of(name.begin(), name.end(), plain)) return name;
    const auto control = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    if (name.find('\'') != std::string::npos && name.find_first_of("$`\\\"!") == std::string::npos &&
        std::none_of(name.begin(), name.end(), control))
        return '"' + name + '"';
    std::string text = "'";
    for (const unsigned char c : name) {
        if (c == '\'') {
            text += "'\\''";
        } else if (control(c)) {
            char escaped[8];
            if (c == '\n' || c == '\t')
                std::snprintf(escaped, sizeof escaped, "\\%c", c == '\n' ? 'n' : 't');
            else
                std::snprintf(escaped, sizeof escaped, "\\%03o", c);
            text += std::string("'$'") + escaped + "''";
        } else {
            text += static_cast<char>(c);
        }
    }
    text += "'";
    // '' left where an escape ends the name says nothing.
    if (text.size() > 2 && text.compare(text.size() - 2, 2, "''") == 0) text.erase(text.size() - 2);
    return text;
}

// A failed read ends the run at once. Left alone, it may look like the end of
// the input, so that the run ends as if all were well.
inline void check_input(const input& in) {
    if (std::ferror(in.file))
        throw std::system_error(errno, std::generic_category(), in.file == stdin ? in.name : quoted(in.name));
}

// The byte that comes next, left where it is. Once the input has ended nothing
// more is read, as a terminal's end of input is given once.
[[gnu::always_inline]] inline int look(input& in) {
    if (in.ahead == unread) {
        in.ahead = next_byte(in.file);
        if (in.ahead == EOF) check_input(in);
    }
    return in.ahead;
}

// Unicode's table of well-formed UTF-8 sequences, which has no overlong
// form, no surrogate and nothing past U+10FFFF: the length of the character
// that byte c begins (0 where none does), and the range of the byte after
// that first one. Every byte after the second is 80 to BF.
constexpr std::size_t utf8_length(int c) {
    return c >= 0xc2 && c <= 0xdf ? 2 : c >= 0xe0 && c <= 0xef ? 3 : c >= 0xf0 && c <= 0xf4 ? 4 : 0;
}
constexpr int utf8_low(int first) { return first == 0xe0 ? 0xa0 : first == 0xf0 ? 0x90 : 0x80; }
constexpr int utf8_high(int first) { return first == 0xed ? 0x9f : first == 0xf4 ? 0x8f : 0xbf; }

// Byte c, not ASCII, taken. A character of UTF-8 is one column, whatever its
// length; a byte that is not part of a well-formed one is a column of its own,
// as an editor shows it as a replacement character.
[[gnu::noinline]] inline void take_utf8(input& in, int c) {
    if (in.more > 0 && c >= in.low && c <= in.high) {
        --in.more;
        in.low = 0x80;
        in.high = 0xbf;
        return;
    }
    ++in.at.column;
    in.more = utf8_length(c) > 0 ? static_cast<int>(utf8_length(c)) - 1 : 0;
    in.low = utf8_low(c);
    in.high = utf8_high(c);
}

// Takes the byte looked at, and moves on past it. An ASCII byte breaks any
// character that was going on.
inline void take(input& in) {
    const int c = in.ahead;
    in.ahead = unread;
    if (c >= 0x80) return take_utf8(in, c);
    in.more = 0;
    if (c == '\n') {
        ++in.at.line;
        in.at.column = 1;
    } else if (c == '\t') {
        in.at.column = (in.at.column - 1) / 8 * 8 + 9;
    } else {
        ++in.at.column;
    }
}

// White space as the C locale has it.
constexpr bool space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr bool digit(int c) { return c >= '0' && c <= '9'; }

// The loops that see most bytes keep the place in locals, which the calls
// that refill the stream's buffer cannot touch. Inlined into every reader:
// as a call of its own it costs a tenth of the run's instructions. White
// space is ASCII, and breaks any character of UTF-8 before it: one store
// after the loop says so for all of it.
[[gnu::always_inline]] inline void skip_space(input& in) {
    int c = look(in);
    if (!space(c)) return;
    long long line = in.at.line;
    long long column = in.at.column;
    do {
        if (c == '\n') {
            ++line;
            column = 1;
        } else if (c == '\t') {
            column = (column - 1) / 8 * 8 + 9;
        } else {
            ++column;
        }
        c = next_byte(in.file);
    } while (space(c));
    in.at = {line, column};
    in.more = 0;
    in.ahead = c;
    if (c == EOF) check_input(in);
}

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

// Whether byte c goes on with the UTF-8 character begun by bytes.
inline bool continues(const std::string& bytes, int c) {
    if (bytes.empty()) return false;
    const int first = static_cast<unsigned char>(bytes[0]);
    if (bytes.size() >= utf8_length(first)) return false;
    return bytes.size() == 1 ? c >= utf8_low(first) && c <= utf8_high(first) : c >= 0x80 && c <= 0xbf;
}

// Whether byte c, held where the reader stands, begins a character to be
// read whole and named.
inline bool begins_character(const input& in, int c) { return utf8_length(c) && !in.cut_mark; }

inline bool whole_character(const std::string& bytes) {
    return !bytes.empty() && bytes.size() == utf8_length(static_cast<unsigned char>(bytes[0]));
}

// A character outside ASCII as a person sees it, rather than by its first
// byte: itself where it shows, its code point, and a name for those that are
// typed by mistake for one that ants reads; with what to write instead.
struct character_words {
    std::string shown;
    std::string advice;
};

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

inline character_words described(const std::string& bytes) {
    if (!whole_character(bytes)) return {shown(static_cast<unsigned char>(bytes[0])), ""};
    char32_t u = static_cast<unsigned char>(bytes[0]) & (0x7fU >> bytes.size());
    for (std::size_t i = 1; i < bytes.size(); ++i) u = u << 6 | (static_cast<unsigned char>(bytes[i]) & 0x3fU);
    const auto* known = std::find_if(std::begin(mistaken_characters), std::end(mistaken_characters),
                                     [u](const mistaken& m) { return u >= m.first && u <= m.last; });
    const bool named = known != std::end(mistaken_characters);
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(u));
    std::string text = invisible(u) ? code : "'" + bytes + "' (" + code;
    if (named) text += (invisible(u) ? " (" : ", ") + std::string(known->name);
    if (named || !invisible(u)) text += ")";
    std::string advice = named ? known->advice : "";
    if (named && known->first == 0xff10) advice += static_cast<char>('0' + (u - 0xff10));
    return {text, advice};
}

// Where a message about the input points: NAME:LINE:COLUMN, as compilers
// and editors write it, and the instance and, where one is at fault, the ant
// (both counted from 1). A warning says so after the place.
inline std::string where(const std::string& name, place at, long long instance, int ant, bool warning = false) {
    std::string text = name + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " +
                       (warning ? "warning: " : "") + "instance " + std::to_string(instance);
    if (ant > 0) text += ", ant " + std::to_string(ant);
    return text;
}

inline std::string where(const input& in, place at, int ant) { return where(in.name, at, in.instance, ant); }

inline std::string said(const std::string& name, const complaint& c, bool warning = false) {
    return where(name, c.at, c.instance, c.ant, warning) + ": " + c.what;
}

// Ends the reading of an input on a fault of it, at the place of the item
// at fault.
[[noreturn]] inline void fault(const input& in, place at, int ant, const std::string& what) {
    throw std::runtime_error(said(in.name, {at, in.instance, ant, what}));
}

constexpr bool same(place a, place b) { return a.line == b.line && a.column == b.column; }
constexpr bool before(place a, place b) { return a.line < b.line || (a.line == b.line && a.column < b.column); }

// Digits as written: count of them, leading zeros included, for the value.
inline std::string digits_text(long long count, long long value) {
    const std::string shown_value = std::to_string(value);
    const auto zeros = static_cast<std::size_t>(std::max(0LL, count - static_cast<long long>(shown_value.size())));
    return std::string(zeros, '0') + shown_value;
}

// A number as it was written: its sign, and its digits with leading zeros.
inline std::string as_written(const written& n) {
    const long long value = n.value < 0 ? -static_cast<long long>(n.value) : n.value;
    return (n.sign ? std::string(1, n.sign) : "") + digits_text(n.digits, value);
}

// A number written with a decimal point or a comma where a whole number
// belongs: the number n, the separator c and the digits after it, named as
// written. A point followed by zeros alone only marks the number as a
// decimal; groups of three digits after commas are thousands separators, and
// one or two after a position's, followed by a heading (decimal_comma), a
// decimal comma; any other comma stands between two numbers. The advice
// never names a number that does not fit in 32 bits.
inline std::string not_whole(const written& n, int c, const std::string& decimals, bool decimal_comma = false) {
    const std::string whole = as_written(n);
    const std::string named = std::string("the ") + n.field + " " + whole + static_cast<char>(c) + decimals;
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
        (joined.size() - significant > 10 || std::stoll(joined.substr(significant)) > 2147483647LL + (n.sign == '-')))
        return named + " is written with a separator, and does not fit in 32 bits";
    return named + " is written with a separator: write " + joined;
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

// Says the default reading's first warning.
inline void warn(input& in, const complaint& c) {
    *in.err << "ants: " << said(in.name, c, true) << '\n';
    in.warning = input::warned;
}

// How far text, the bytes from a number where a heading should be on, with
// white space as one space, goes towards a count, a position and a heading:
// the next header's count and its first entry. Numbers read as the reading
// without --strict reads them: the count's digits after its first, which
// were read as the heading, as a number of their own; past 32 bits, not.
enum class shape { partial, whole, other };

inline shape header_and_entry(const std::string& t) {
    std::size_t i = 0;
    long long rest = 0;
    for (; i < t.size() && digit(t[i]); ++i)
        if (i > 0 && (rest = rest * 10 + (t[i] - '0')) > 2147483647LL) return shape::other;
    if (i == t.size()) return shape::partial;
    if (t[i++] != ' ') return shape::other;
    if (i == t.size()) return shape::partial;
    const bool negative = t[i] == '-';
    if ((t[i] == '+' || t[i] == '-') && ++i == t.size()) return shape::partial;
    if (!digit(t[i])) return shape::other;
    long long position = 0;
    for (; i < t.size() && digit(t[i]); ++i)
        if ((position = position * 10 + (t[i] - '0')) > 2147483647LL + negative) return shape::other;
    if (i == t.size() || (t[i] == ' ' && ++i == t.size())) return shape::partial;
    return t[i] == 'L' || t[i] == 'R' ? shape::whole : shape::other;
}

inline std::string fewer_words(const waited& w) {
    return w.before + " " + w.run.substr(0, w.run.find(' ')) + " reads as a header" + w.after_name;
}

// Whether byte c, where the next byte of a waiting character or word
// stands, goes on with it; and whether it is whole, or long enough to name.
inline bool goes_on(const waited& w, int c) {
    return w.kind == waited::word ? word_byte(c) : w.run.empty() || continues(w.run, c);
}

inline bool run_done(const waited& w) {
    return w.kind == waited::word ? w.run.size() > longest_word : whole_character(w.run);
}

// Says the warning that waited for a character's or a word's bytes.
inline void settle_run(input& in) {
    const waited& w = in.wait;
    complaint c = w.hinted;
    if (w.kind == waited::word) {
        if (!is_word(w.run)) return warn(in, w.plain);
        c.what = word_words(w.run);
    } else if (w.kind == waited::fewer) {
        if (header_and_entry(w.run) != shape::whole) return warn(in, w.plain);
        c.what = fewer_words(w);
    } else {
        if (w.run.empty()) return warn(in, w.plain);
        const character_words d = described(w.run);
        c.what = w.before + d.shown + w.after_name + d.advice;
    }
    warn(in, c);
}

// Says the warning that waited for the bytes after a separator: with the
// digits after it, where a run of them began right there, or without; after
// groups of three, with those.
inline void settle(input& in, const std::string* decimals, bool decimal_comma = false) {
    const waited& w = in.wait;
    if (w.kind != waited::separated) return settle_run(in);
    // Groups of three, and no digits after the comma after them: the groups.
    const std::string groups = w.decimals.empty() ? "" : w.decimals.substr(0, w.decimals.size() - 1);
    if (!decimals && !w.heading_next && !groups.empty()) decimals = &groups;
    if (!decimals) return warn(in, w.plain);
    complaint c = w.hinted;
    c.what = not_whole(w.number, w.separator, *decimals, decimal_comma);
    warn(in, c);
}

// Whether one or two digits after a comma that follows a position may be a
// decimal comma: white space follows them, and the heading is still to come.
inline bool maybe_decimal_comma(const written& n, int c, const std::string& decimals, int after) {
    return c == ',' && std::strcmp(n.field, "position") == 0 && !decimals.empty() && decimals.size() <= 2 &&
           space(after);
}

// Where the digits after the separator are more than fit in 32 bits: the
// reading stops at the one that takes them out, and so do the words, with
// an ellipsis. Called with the count of digits so far and their value.
inline void settle_cut(input& in, char sign, long long count, long long value) {
    // After a position's comma and one or two digits, this is a number where
    // the heading would follow a decimal comma.
    if (in.wait.kind == waited::separated && in.wait.heading_next) return settle(in, &in.wait.decimals, false);
    if (sign || !same(in.item, in.wait.after)) return settle(in, nullptr);
    const std::string decimals = in.wait.decimals + digits_text(count, value) + "...";
    settle(in, &decimals);
}

// Says why the reading of an input ended before its end; called from a
// handler. An instance whose storage could not be had is named with the place
// of its header, and with the n ants that its header declares.
inline void say_fault(const input& in, int n) {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        *in.err << "ants: " << where(in, in.header, 0) << ": out of memory for " << n << " ants\n";
    } catch (const std::exception& e) {
        *in.err << "ants: " << e.what() << '\n';
    }
}

// What stood where a number should begin.
enum class met {
    number, // a number, now in the variable
    other,  // a character that cannot begin one, left unread
    sign,   // a sign with no digit after it; the sign is taken
    end,    // the end of the input
};

// A number whose digits so far, count of them making magnitude, are more
// than fit in 32 bits. Kept out of number(), whose loop sees most bytes: its
// words would cost every call a frame of strings.
[[noreturn, gnu::noinline, gnu::cold]] inline void too_big(input& in, const char* field, char sign, long long count,
                                                           long long magnitude) {
    if (in.warning == input::waiting) settle_cut(in, sign, count, magnitude);
    fault(in, in.item, in.ant, std::string("the ") + field + " does not fit in 32 bits (-2147483648 to 2147483647)");
}

// An optionally signed decimal number and the white space before it, as "%d"
// reads them, and failing where that fails: the variable keeps its value, and
// the byte that stopped the conversion stays unread (a sign before it is
// taken, as scanf cannot put two bytes back). The white space after it is
// left, so that a fault that the number shows by itself is said before more
// input is waited for.
//
// Unlike "%d", whose result is undefined for a number that an int cannot hold
// (glibc wraps it round into one nobody wrote), this is exact for numbers of
// any length: one outside the 32-bit range ends the run with a message that
// names the field, as soon as a digit takes it out.
inline met number(input& in, int& v, const char* field) {
    skip_space(in);
    int c = look(in);
    if (c == EOF) return met::end;
    if (!digit(c) && c != '-' && c != '+') return met::other;
    in.item = in.at;
    const char sign = digit(c) ? '\0' : static_cast<char>(c);
    const bool negative = c == '-';
    if (sign) {
        take(in);
        c = look(in);
        if (!digit(c)) return met::sign;
    }
    const long long most = negative ? 2147483648LL : 2147483647LL;
    long long magnitude = 0;
    long long taken = 0; // digits, one column each
    // The stream in a local, which the refill of its buffer cannot change:
    // read from the record, it was loaded again for every digit.
    std::FILE* const file = in.file;
    do {
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > most) too_big(in, field, sign, taken + 1, magnitude);
        ++taken;
        c = next_byte(file);
    } while (digit(c));
    in.at.column += taken;
    in.more = 0; // digits are ASCII
    in.ahead = c;
    if (c == EOF) check_input(in);
    v = static_cast<int>(negative ? -magnitude : magnitude);
    in.last = {field, sign, taken, v, in.at};
    return met::number;
}

// "%d ": a number, and after a number the white space that follows it, so
// that a header followed by nothing but white space meets the end of the input.
inline met read_number(input& in, int& v, const char* field) {
    const met found = number(in, v, field);
    if (found == met::number) skip_space(in);
    return found;
}

// "%c": the next byte, whatever it is; false at the end of the input, where h
// keeps its value. Nothing is skipped after it: the next number skips the white
// space itself, and waiting here for a byte that is not white space would hold
// the answer back until the next instance begins.
[[gnu::always_inline]] inline bool read_heading(input& in, char& h) {
    const int c = look(in);
    if (c == EOF) return false;
    in.item = in.at;
    take(in);
    h = static_cast<char>(c);
    return true;
}

// The input has ended: every read from here on fails.
inline bool ended(const input& in) { return in.ahead == EOF; }

// Bytes read after a number where a heading should be, from place at on:
// taken up to place after, or only looked at (after none). They decide
// whether the number begins a header and its first entry, or not.
inline void go_on_towards_header(input& in, const std::string& bytes, place at, std::optional<place> after) {
    waited& w = in.wait;
    std::string text = w.run + (same(at, w.next) ? "" : " ") + bytes;
    const shape s = header_and_entry(text);
    if (s == shape::partial && !after) return;
    if (s != shape::other) w.run = std::move(text);
    if (after) w.next = *after;
    if (s != shape::partial) settle_run(in);
}

// Once a number has been converted, with the first warning waiting: what was
// found right after the separator decides its words.
[[gnu::noinline]] inline void settle_after(input& in, met found) {
    waited& w = in.wait;
    if (w.kind == waited::fewer) {
        if (found == met::number) return go_on_towards_header(in, as_written(in.last), in.item, in.last.after);
        if (found == met::other)
            return go_on_towards_header(in, std::string(1, static_cast<char>(in.ahead)), in.at, {});
        return settle_run(in);
    }
    if (w.kind != waited::separated) {
        if (found == met::other && same(in.at, w.next) && goes_on(w, in.ahead)) return;
        return settle_run(in);
    }
    if (w.heading_next) return settle(in, &w.decimals, found == met::other && (in.ahead == 'L' || in.ahead == 'R'));
    if (found == met::other && same(in.at, w.at)) return; // the separator is still to be taken
    if (found != met::number || in.last.sign || !same(in.item, w.after)) return settle(in, nullptr);
    const std::string digits = digits_text(in.last.digits, in.last.value);
    // A group of three and another comma right after it: the groups go on.
    if (w.separator == ',' && digits.size() == 3 && in.ahead == ',') {
        w.decimals += digits + ",";
        w.at = in.at;
        w.after = {in.at.line, in.at.column + 1};
        return;
    }
    const std::string decimals = w.decimals + digits;
    if (maybe_decimal_comma(w.number, w.separator, decimals, in.ahead)) {
        w.decimals = decimals;
        w.heading_next = true;
        return;
    }
    settle(in, &decimals);
}

// A heading read, or the end met where one should be, with the first warning
// waiting: where it waits for a heading after a decimal comma, this decides;
// where it waits for a character's or a word's bytes, this is the next one.
[[gnu::noinline]] inline void settle_heading(input& in, int h) {
    waited& w = in.wait;
    if (w.kind == waited::fewer) {
        if (h == EOF) return settle_run(in);
        return go_on_towards_header(in, std::string(1, static_cast<char>(h)), in.item, in.at);
    }
    if (w.kind != waited::separated) {
        if (h == EOF || !same(in.item, w.next) || !goes_on(w, h)) return settle_run(in);
        w.run += static_cast<char>(h);
        w.next = in.at;
        if (run_done(w)) settle_run(in);
        return;
    }
    if (w.heading_next) settle(in, &w.decimals, h == 'L' || h == 'R');
}

// Before a number is read with a character or a word waiting: the byte it
// looks at first, which it would look at next anyway, may end them, and is
// not to be waited past.
[[gnu::noinline]] inline void settle_before(input& in) {
    const waited& w = in.wait;
    if (w.kind != waited::separated && w.kind != waited::fewer && !(same(in.at, w.next) && goes_on(w, look(in))))
        settle_run(in);
}

// --strict's reading of the same: white space after the digits, then a
// heading.
inline bool decimal_comma(input& in, const written& n, int c, const std::string& decimals) {
    if (!maybe_decimal_comma(n, c, decimals, look(in))) return false;
    skip_space(in);
    return look(in) == 'L' || look(in) == 'R';
}

// The digits after a separator, to name the number: all of them where the
// reading ends on this fault whatever follows (whole), else up to the one
// that takes them out of 32 bits, where the default reading, which reads
// them as a number of their own, stops.
inline std::string read_decimals(input& in, bool whole, int separator) {
    std::string all;
    for (;;) {
        std::string group;
        long long value = 0;
        long long digits = 0;
        for (; digit(look(in)); take(in)) {
            if (whole) {
                group += static_cast<char>(in.ahead);
                continue;
            }
            value = value * 10 + (in.ahead - '0');
            ++digits;
            if (value > 2147483647LL) {
                take(in);
                return all + digits_text(digits, value) + "...";
            }
        }
        if (!whole) group = digits_text(digits, value);
        all += group;
        // Groups of three go on after another comma, as thousands do.
        if (separator != ',' || group.size() != 3 || look(in) != ',') return all;
        take(in);
        if (!digit(look(in))) return all;
        all += ',';
    }
}

// The rest of a character outside ASCII whose first byte c has been taken,
// for a reading that stops on it.
inline std::string read_character(input& in, int c) {
    std::string bytes(1, static_cast<char>(c));
    while (continues(bytes, look(in))) {
        bytes += static_cast<char>(in.ahead);
        take(in);
    }
    return bytes;
}

// The rest of a heading written as a word, begun by c, for a reading that
// stops on it: at most one letter more than it names.
inline std::string read_word(input& in, int c) {
    std::string run(1, static_cast<char>(c));
    while (run.size() <= longest_word && word_byte(look(in))) {
        run += static_cast<char>(in.ahead);
        take(in);
    }
    return run;
}

// A file saved as UTF-16 stops its reading where it begins, saying how it
// shows (why) and how to save it as ants reads it.
[[noreturn]] inline void utf16(const input& in, const std::string& why) {
    fault(in, place{}, 0,
          "the input is UTF-16 (" + why +
              "), and ants reads ASCII or UTF-8: save it as UTF-8 (in Notepad: Save As, Encoding UTF-8) or write it "
              "with Set-Content -Encoding ascii (in PowerShell)");
}

// A file saved as UTF-16 without the mark that says so: a NUL byte beside
// the first character, where no header can begin, so that every reading
// stops on it; then an ASCII character and another NUL.
inline bool utf16_spot(const input& in, int c) {
    return c == 0 && in.instance == 1 && in.ant == 0 &&
           (same(in.at, place{}) ||
            (same(in.at, place{1, 2}) && in.last.field && in.last.digits == 1 && !in.last.sign));
}

inline void check_utf16(input& in) {
    take(in);
    const int next = look(in);
    if (next == 0 || next > 0x7e || (next < 0x20 && !space(next))) return;
    take(in);
    if (look(in) != 0) return;
    utf16(in, "its characters have NUL bytes between them");
}

// A header and an entry as the format reads them, each conversion unexamined:
// one that fails keeps its variable.
inline void read_header(input& in, int& l, int& n) {
    skip_space(in);
    in.header = in.at;
    read_number(in, l, "length");
    read_number(in, n, "ant count");
}

inline void read_entry(input& in, int& x, char& h) {
    read_number(in, x, "position");
    read_heading(in, h);
}

// Where byte c, held unread, stands where a number should begin, right after
// the number read last: a decimal point or a separator, said with the number
// it belongs to, where a digit follows it. Returns where that is not so,
// having read at most the byte after c.
inline bool after_number(const input& in, int c) {
    return (c == '.' || c == ',') && in.last.field && same(in.at, in.last.after);
}

inline void not_whole_typo(input& in, int c, bool whole = true) {
    if (!after_number(in, c)) return;
    take(in);
    if (digit(look(in))) fault(in, in.item, 0, not_whole(in.last, c, read_decimals(in, whole, c)));
}

// Where byte c stands where a number should begin (what is wanted), and one
// typo is far likelier than any other, that typo, else nothing. A heading
// letter where a header should begin says that the instance before, whose
// count was last_count, may have more entries than its count says.
inline std::string likely_typo(const input& in, int c, const std::string& wanted, bool header, int last_count) {
    if (c == '#' || c == ';') return shown(c) + " where " + wanted + " should begin: the input has no comments";
    if (header && (c == 'L' || c == 'R' || c == 'l' || c == 'r') && in.instance > 1)
        return "heading " + shown(c) + " where " + wanted + " should begin: instance " +
               std::to_string(in.instance - 1) + " may have more entries than its count of " +
               std::to_string(last_count) + " says";
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (letter && in.instance == 1 && (header ? wanted == "a length" : in.ant == 1))
        return shown(c) + " where " + wanted + " should begin: the input has no header row, and begins with a number";
    return "";
}

// What to say of byte c where a number should begin.
inline std::string no_number_words(const input& in, int c, const std::string& wanted, bool header, int last_count) {
    const std::string typo = likely_typo(in, c, wanted, header, last_count);
    return typo.empty() ? shown(c) + " where " + wanted + " should begin" : typo;
}

// A count of zero or less reads no ant entry, and only an entry's heading
// consumes a byte that cannot begin a number.  Facing one, every later header
// fails on it alike and the loop would spin without end.
inline void check_header(input& in, int n) {
    if (n > 0) return;
    const int c = look(in);
    if (c == EOF || digit(c) || c == '+' || c == '-' || space(c)) return;
    const std::string wanted = "a length or an ant count";
    const place at = in.at;
    // A warning that waits for what follows this very byte is said by the
    // error where a digit follows, in the same words, and before it where none
    // does.
    if (in.warning == input::waiting && in.wait.kind == waited::fewer) {
        go_on_towards_header(in, std::string(1, static_cast<char>(c)), at, {});
        if (in.warning == input::waiting) settle_run(in);
    }
    const bool waiting =
        in.warning == input::waiting && same(at, in.wait.kind == waited::separated ? in.wait.at : in.wait.next);
    // After a header read whole, with no entries to read, the byte stands
    // where the next instance's header should begin.
    not_whole_typo(in, c);
    if (utf16_spot(in, c)) check_utf16(in);
    // A character outside ASCII is named whole, in the warning that waits
    // for its bytes and in the error.
    std::string words = shown(c);
    const bool character = begins_character(in, c);
    if (character) {
        take(in);
        const std::string bytes = read_character(in, c);
        if (waiting && in.wait.kind == waited::character) in.wait.run = bytes;
        const character_words d = described(bytes);
        words = d.shown + " where " + wanted + " should begin" + d.advice;
    }
    if (waiting) settle(in, nullptr);
    if (in.last.field && std::strcmp(in.last.field, "ant count") == 0 && before(in.header, in.last.after))
        ++in.instance;
    const std::string typo = likely_typo(in, c, wanted, true, n);
    fault(in, at, 0, !typo.empty() ? typo : character ? words : words + " where " + wanted + " should begin");
}

// A UTF-8 byte-order mark, which some editors put first, is not part of the
// input, nor of its columns. Input that begins with its first byte but not the
// whole mark stops at that byte, since no header can begin with it: the bytes
// after it are never read again. A UTF-16 mark says why no header can begin.
inline void skip_bom(input& in) {
    const int first = look(in);
    if (first == 0xff || first == 0xfe) {
        in.ahead = unread;
        if (look(in) == (first ^ 1))
            utf16(in, std::string("it begins with bytes ") + (first == 0xff ? "ff fe" : "fe ff"));
        in.ahead = first;
        return;
    }
    if (first != 0xef) return;
    in.ahead = unread;
    if (look(in) == 0xbb) {
        in.ahead = unread;
        if (look(in) == 0xbf) {
            in.ahead = unread;
            return;
        }
    }
    in.ahead = 0xef;
    in.cut_mark = true;
}

// Every conversion examined: with --strict (stop), the first instance that is
// not a puzzle as posed ends the reading with what is wrong, as soon as the
// bytes that show it have been read. Without it (!stop), the reading goes on
// as the conversions go, and the same words are said once, as a warning, at
// the same place; each instance that is not posed is counted.

// The instance being read is not posed.
inline void unposed(input& in) {
    if (in.unposed_last == in.instance) return;
    in.unposed_last = in.instance;
    ++in.unposed;
}

// A fault at place at, about ant ant: words() says what is wrong, and is
// called only where it is said.
template <bool stop, class words> [[gnu::noinline, gnu::cold]] void complain(input& in, place at, int ant, words what) {
    if constexpr (stop) {
        fault(in, at, ant, what());
    } else {
        unposed(in);
        if (in.warning == input::silent) warn(in, {at, in.instance, ant, what()});
    }
}

// Without --strict, a separator right after a number, whose words wait for
// the byte after it; hinted is the complaint where digits follow, plain
// where none do.
inline void wait_for_decimals(input& in, place at, int c, const complaint& hinted, const complaint& plain) {
    unposed(in);
    if (in.warning != input::silent) return;
    waited w;
    w.at = at;
    w.after = {at.line, at.column + 1};
    w.separator = static_cast<char>(c);
    w.number = in.last;
    w.hinted = hinted;
    w.plain = plain;
    in.wait = w;
    in.warning = input::waiting;
}

// Without --strict, the first byte of a character outside ASCII or of a
// heading written as a word, whose words wait for the bytes after it: run
// holds those taken, the next stands at next. hinted is the complaint with
// the words to come, plain the one where none come.
inline void wait_for_run(input& in, waited w, const complaint& hinted, const complaint& plain) {
    unposed(in);
    if (in.warning != input::silent) return;
    w.hinted = hinted;
    w.plain = plain;
    in.wait = w;
    in.warning = input::waiting;
}

// A character outside ASCII whose first byte is c, with the words around its
// name in w, and the bytes of it taken so far: --strict reads the rest at
// once, the default reading as it reads them anyway.
template <bool stop> void odd_character(input& in, int c, waited w, const complaint& about, const complaint& plain) {
    w.kind = waited::character;
    if constexpr (stop) {
        if (w.run.empty()) take(in);
        const character_words d = described(read_character(in, c));
        throw std::runtime_error(
            said(in.name, {about.at, about.instance, about.ant, w.before + d.shown + w.after_name + d.advice}));
    } else {
        wait_for_run(in, w, about, plain);
    }
}

// A heading that may be written as a word, begun by first, whose next byte
// stands at next: --strict reads it at once, and returns where it is no
// word; the default reading waits for its letters.
template <bool stop>
bool heading_word(input& in, int first, place next, const complaint& about, const complaint& plain) {
    if constexpr (stop) {
        const std::string run = read_word(in, first);
        if (!is_word(run)) return false;
        throw std::runtime_error(said(in.name, {about.at, about.instance, about.ant, word_words(run)}));
    } else {
        waited w;
        w.kind = waited::word;
        w.run = std::string(1, static_cast<char>(first));
        w.next = next;
        wait_for_run(in, w, about, plain);
        return true;
    }
}

// What stood where a number was wanted and none came; last_count is the count
// of the instance before. The byte is held, not taken.
//
// Where the heading read last, right before it, runs on in a word, the word
// is at fault, and the ant whose heading it is. Where a heading stands where
// the first position should, the count before it is the position, and the
// header has no count.
template <bool stop>
[[gnu::noinline, gnu::cold]] void no_number(input& in, met found, const char* wanted, int last_count, int heading) {
    if (found == met::sign)
        return complain<stop>(in, in.item, in.ant, [&] {
            return std::string("a sign with no digit after it where ") + wanted + " should be";
        });
    const int c = look(in);
    const place at = in.at;
    const bool header = in.ant == 0;
    const auto plain = [&] { return no_number_words(in, c, wanted, header, last_count); };
    if (utf16_spot(in, c)) {
        check_utf16(in);
        // Not UTF-16: the reading stops on the NUL all the same.
        complain<stop>(in, at, 0, plain);
        fault(in, at, 0, shown(c) + " where a length or an ant count should begin");
    }
    if (in.ant == 1 && (c == 'L' || c == 'R' || c == 'l' || c == 'r'))
        return complain<stop>(in, in.header, 0, [&] {
            return "the header has a length but no ant count: " + as_written(in.last) + " " + static_cast<char>(c) +
                   " reads as an ant's entry";
        });
    const bool after_heading = (in.ant > 1 || (header && in.instance > 1 && std::strcmp(wanted, "a length") == 0)) &&
                               same(at, place{in.item.line, in.item.column + 1});
    const complaint here{at, in.instance, in.ant, ""};
    if (after_heading && word_byte(c) &&
        heading_word<stop>(in, heading, at,
                           {in.item, header ? in.instance - 1 : in.instance, header ? last_count : in.ant - 1, ""},
                           {at, in.instance, in.ant, plain()}))
        return;
    if (begins_character(in, c)) {
        waited w;
        w.next = at;
        w.after_name = std::string(" where ") + wanted + " should begin";
        return odd_character<stop>(in, c, w, here, {at, in.instance, in.ant, plain()});
    }
    if constexpr (stop) {
        // Without --strict, a header whose count is 0 or less stops at this
        // byte and names all the digits after it; else they are read as a
        // number of their own.
        not_whole_typo(in, c, header && last_count <= 0);
        fault(in, at, in.ant, no_number_words(in, c, wanted, header, last_count));
    } else {
        if (after_number(in, c) && in.warning == input::silent)
            return wait_for_decimals(in, at, c, {in.item, in.instance, 0, ""},
                                     {at, in.instance, in.ant, no_number_words(in, c, wanted, header, last_count)});
        complain<false>(in, at, in.ant, [&] { return no_number_words(in, c, wanted, header, last_count); });
    }
}

// A header. The end of the input where a length would begin is the normal end.
template <bool stop> [[gnu::always_inline]] inline void read_posed_header(input& in, int& l, int& n) {
    if (!stop && in.warning == input::waiting) settle_before(in);
    skip_space(in);
    in.header = in.at;
    met found = number(in, l, "length");
    if (!stop && in.warning == input::waiting) settle_after(in, found);
    if (found == met::end) return;
    if (found != met::number) {
        no_number<stop>(in, found, "a length", n, in.heading);
    } else {
        if (l < 0) complain<stop>(in, in.item, 0, [&] { return "length " + std::to_string(l) + " is below 0"; });
        skip_space(in);
    }
    const int last_count = n;
    found = number(in, n, "ant count");
    if (!stop && in.warning == input::waiting) settle_after(in, found);
    if (found == met::end) return complain<stop>(in, in.at, 0, [] { return "the input ended after the length"; });
    if (found != met::number) return no_number<stop>(in, found, "the ant count", last_count, 0);
    if (n < 1) complain<stop>(in, in.item, 0, [&] { return "ant count " + std::to_string(n) + " is below 1"; });
    skip_space(in);
    if (ended(in))
        complain<stop>(in, in.at, 0, [&] { return "the input ended after 0 of " + std::to_string(n) + " ants"; });
}

// A digit c where the heading of an entry after a position should be, which
// may begin the next header's count: --strict reads on at once, and returns
// where it does not; the default reading waits for what it reads anyway.
template <bool stop> bool fewer_entries(input& in, int c, place position, int n, const complaint& no_heading) {
    waited w;
    w.kind = waited::fewer;
    w.run = std::string(1, static_cast<char>(c));
    w.next = in.at;
    w.before = as_written(in.last);
    w.after_name = ": the instance may have fewer entries than its count of " + std::to_string(n) + " says";
    if constexpr (stop) {
        // White space as one space, as the default reading sees it.
        shape s = header_and_entry(w.run);
        for (int b = look(in); s == shape::partial && b != EOF; b = look(in)) {
            if (!space(b) || w.run.back() != ' ') w.run += space(b) ? ' ' : static_cast<char>(b);
            take(in);
            s = header_and_entry(w.run);
        }
        if (s != shape::whole) return false;
        throw std::runtime_error(said(in.name, {position, in.instance, in.ant, fewer_words(w)}));
    } else {
        wait_for_run(in, w, {position, in.instance, in.ant, ""}, no_heading);
        return true;
    }
}

// A heading other than L or R: c, read at in.item, after a position x that
// began at position, or after a failed one.
//
// A number where the heading should be: the heading was left out, and this
// is the next entry's position; or, where what follows reads as a header and
// its first entry, the position and this number are the next header, and
// the instance has fewer entries than its count n says.
template <bool stop> [[gnu::noinline, gnu::cold]] void wrong_heading(input& in, int c, int x, place position, int n) {
    const complaint no_heading{in.last.after, in.instance, in.ant,
                               "the ant at position " + std::to_string(x) + " has no heading (L or R)"};
    if (digit(c) && fewer_entries<stop>(in, c, position, n, no_heading)) return;
    if (digit(c) || c == '+' || c == '-')
        return complain<stop>(in, no_heading.at, in.ant, [&] { return no_heading.what; });
    const auto neither = [&] { return "heading " + shown(c) + " is neither L nor R"; };
    const complaint here{in.item, in.instance, in.ant, ""};
    if (utf8_length(c)) {
        waited w;
        w.run = std::string(1, static_cast<char>(c));
        w.next = in.at;
        w.before = "heading ";
        w.after_name = " is neither L nor R";
        return odd_character<stop>(in, c, w, here, {in.item, in.instance, in.ant, neither()});
    }
    if (word_byte(c) && c != '.' && heading_word<stop>(in, c, in.at, here, {in.item, in.instance, in.ant, neither()}))
        return;
    if ((c == '.' || c == ',') && same(in.item, in.last.after)) {
        if constexpr (stop) {
            if (digit(look(in))) {
                const std::string decimals = read_decimals(in, false, c);
                fault(in, position, in.ant, not_whole(in.last, c, decimals, decimal_comma(in, in.last, c, decimals)));
            }
        } else if (in.warning == input::silent) {
            return wait_for_decimals(in, in.item, c, {position, in.instance, in.ant, ""},
                                     {in.item, in.instance, in.ant, neither()});
        }
    }
    complain<stop>(in, in.item, in.ant, neither);
}

// The heading of entry in.ant of n, after a position x. With the first warning
// waiting (waits), the byte read may settle it.
template <bool stop, bool waits>
[[gnu::always_inline]] inline bool read_entry_heading(input& in, int x, char& h, int n) {
    const place position = in.item;
    const bool read = read_heading(in, h);
    if (waits && in.warning == input::waiting) settle_heading(in, read ? static_cast<unsigned char>(h) : EOF);
    if (!read) {
        complain<stop>(in, in.at, in.ant, [] { return "the input ended after its position"; });
        return false;
    }
    if (h == 'L' || h == 'R') return true;
    wrong_heading<stop>(in, static_cast<unsigned char>(h), x, position, n);
    return false;
}

// The rest of entry in.ant of n, on a stick of length l, once its position
// has been converted (found). With the first warning waiting (waits), what
// is read may settle it: an entry that is read so is rare, and the entries
// read without are spared the checks. A warning that begins at the position
// may wait for the heading.
template <bool stop, bool waits>
[[gnu::always_inline]] inline bool read_rest_of_entry(input& in, int& x, char& h, int n, int l, met found) {
    if (waits) settle_after(in, found);
    if (found == met::number) {
        if (x < 0 || x > l)
            complain<stop>(in, in.item, in.ant, [x = x, l] {
                return "position " + std::to_string(x) + " is off the stick (0 to " + std::to_string(l) + ")";
            });
        skip_space(in);
    } else if (found == met::end) {
        complain<stop>(in, in.at, 0, [ant = in.ant, n] {
            return "the input ended after " + std::to_string(ant - 1) + " of " + std::to_string(n) + " ants";
        });
        return false;
    } else {
        no_number<stop>(in, found, "a position", n, static_cast<unsigned char>(h));
        if (!stop && !waits && in.warning == input::waiting) return read_entry_heading<stop, true>(in, x, h, n);
    }
    return read_entry_heading<stop, waits>(in, x, h, n);
}

template <bool stop> [[gnu::noinline, gnu::cold]] bool read_waiting_entry(input& in, int& x, char& h, int n, int l) {
    settle_before(in);
    const met found = number(in, x, "position");
    if (in.warning != input::waiting) return read_rest_of_entry<stop, false>(in, x, h, n, l, found);
    return read_rest_of_entry<stop, true>(in, x, h, n, l, found);
}

// The entry in.ant of n, on a stick of length l; true where its heading is
// L or R.
template <bool stop> [[gnu::always_inline]] inline bool read_posed_entry(input& in, int& x, char& h, int n, int l) {
    if (!stop && in.warning == input::waiting) return read_waiting_entry<stop>(in, x, h, n, l);
    const met found = number(in, x, "position");
    return read_rest_of_entry<stop, false>(in, x, h, n, l, found);
}

// The end of an input read without --strict, with the first warning still
// waiting for bytes after the last ones: it is said with what was read.
inline void end_waiting(input& in) {
    if (in.warning == input::waiting) settle(in, nullptr);
}

// At the end of an input read without --strict, how many instances were not
// puzzles as posed, where the first warning named only one.
inline void count_unposed(const input& in) {
    if (in.unposed > 1)
        *in.err << "ants: " << in.name << ": warning: " << in.unposed
                << " instances are not puzzles as posed; --strict stops at the first\n";
}
