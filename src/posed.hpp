// The rules of a puzzle as posed: a header of a length of 0 or more and a
// count of 1 or more, then that many entries of a position on the stick and
// a heading L or R, one ant to a position. With --strict the first fault ends
// the reading; by default the reading goes on as the conversions go, and the
// same words are said once, as a warning at the same place, and the
// instances that are not posed are counted. Every reading stops where no
// header can begin (after a header of no ants) and at a file saved as UTF-16.
//
// Where the words of a fault depend on the bytes after it (the digits after a
// separator, the rest of a character or of a word), --strict reads on until
// advice can say them; the default reading keeps the bytes it reads anyway
// in a bounded window, and asks advice after each one, so that the warning
// comes before more input is waited for, and at the end with what it has.
//
// Uses scan.hpp, advice.hpp and message.hpp.
#pragma once

#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "advice.hpp"
#include "message.hpp"
#include "scan.hpp"

// Where each item that advice may speak of stands, with its instance and ant.
struct subjects {
    complaint fault, before, after_number, header;
};

// The complaint that advice a makes.
inline complaint complaint_for(const subjects& about, const advice& a) {
    complaint c = a.about == subject::before         ? about.before
                  : a.about == subject::after_number ? about.after_number
                  : a.about == subject::header       ? about.header
                                                     : about.fault;
    c.what = a.words;
    return c;
}

// The most bytes a waiting warning keeps: far more than any advice needs,
// with each run of white space kept as one byte.
constexpr std::size_t window = 256;

// Byte c added to the bytes seen after a fault: white space as one byte, a
// line feed where the run of it ends a line, else a space.
inline void add_seen(std::string& seen, int c) {
    if (!space(c)) {
        seen += static_cast<char>(c);
    } else if (seen.size() > 1 && space(seen.back())) {
        if (c == '\n') seen.back() = '\n';
    } else {
        seen += c == '\n' ? '\n' : ' ';
    }
}

// What the rules have found of an input so far: how many instances are not
// puzzles as posed and the last of them, and the first warning: not yet, said,
// or waiting for bytes, with the fault's spot, the bytes seen from it on and
// where each item it may speak of stands.
struct findings {
    long long unposed = 0;
    long long unposed_last = 0;
    enum { silent, waiting, warned } warning = silent;
    spot wait;
    std::string seen;
    subjects about;
    int heading = -1; // the heading of the entry before this header
    // A number that its field refuses, whose digits run on in a separator
    // (3,5 is not 3): the words for it as it stands, and the place after it,
    // for that separator's fault to say where no digit follows it.
    std::string refused;
    place refused_after;
    // The instance's length and the line of its count, read last, which
    // advice weighs.
    int length = 0;
    long long count_line = 0;
    // With --strict, the next header's fault, found before this instance's
    // answer and said after it.
    complaint after_answer;
};

// The instance being read is not posed.
inline void unposed(const input& in, findings& f) {
    if (f.unposed_last == in.instance) return;
    f.unposed_last = in.instance;
    ++f.unposed;
}

// Says the default reading's first warning.
inline void warn(const input& in, findings& f, const complaint& c) {
    *in.err << "ants: " << said(in.name, c, true) << '\n';
    f.warning = findings::warned;
}

// The same, in the words that advice gives.
inline void warn(const input& in, findings& f, const subjects& about, const advice& a) {
    warn(in, f, complaint_for(about, a));
}

// Byte c read while the first warning waits (EOF at the end): said as soon as
// advice can say it.
inline void see(const input& in, findings& f, int c) {
    if (f.warning != findings::waiting) return;
    const bool no_more = c == EOF || f.seen.size() >= window;
    if (!no_more) add_seen(f.seen, c);
    if (const auto a = advise(f.wait, f.seen, no_more)) warn(in, f, f.about, *a);
}

// Tells the waiting warning of each byte the scanner fetches.
inline auto watcher(const input& in, findings& f) {
    return [&in, &f](int c) { see(in, f, c); };
}

// The end of an input read without --strict, with the first warning still
// waiting: it is said with what was read.
inline void end_waiting(const input& in, findings& f) {
    if (f.warning == findings::waiting) see(in, f, EOF);
}

// A fault at place at, about ant ant: words() says what is wrong, and is
// called only where it is said.
template <bool stop, class words>
[[gnu::noinline, gnu::cold]] void complain(input& in, findings& f, place at, int ant, words what) {
    if constexpr (stop) {
        fault(in, at, ant, what());
    } else {
        unposed(in, f);
        if (f.warning == findings::silent) warn(in, f, {at, in.instance, ant, what()});
    }
}

// Reads on from the bytes seen of a fault (the last of them held or taken),
// a byte at a time, as --strict does, until advice can say its words.
inline advice read_on(input& in, const spot& s, std::string& seen) {
    for (bool no_more = false;;) {
        if (const auto a = advise(s, seen, no_more)) return *a;
        if (in.ahead != unread) take(in);
        const int c = look(in);
        no_more = c == EOF || seen.size() >= window;
        if (!no_more) add_seen(seen, c);
    }
}

// A number that its field refuses, read last: what() says why. Where a
// separator follows its digits, the fault of that separator, which the next
// conversion meets, says it: the digits after the separator may make it
// another number.
template <bool stop, class words>
[[gnu::noinline, gnu::cold]] void refused(input& in, findings& f, int ant, words what) {
    if (in.ahead == '.' || in.ahead == ',') {
        f.refused = what();
        f.refused_after = in.last.after;
        return;
    }
    complain<stop>(in, f, in.item, ant, what);
}

// A fault whose words advice gives, at spot s, from the bytes seen of it so
// far: --strict reads on until advice can say them; the default reading
// waits for the bytes it reads anyway.
template <bool stop> void advised(input& in, findings& f, const spot& s, std::string seen, const subjects& about) {
    if constexpr (stop) {
        fault(in, complaint_for(about, read_on(in, s, seen)));
    } else {
        unposed(in, f);
        if (f.warning != findings::silent) return;
        if (const auto a = advise(s, seen, false)) return warn(in, f, about, *a);
        f.wait = s;
        f.seen = std::move(seen);
        f.about = about;
        f.warning = findings::waiting;
    }
}

// A number as it was written: its sign, and its digits with leading zeros.
inline std::string as_written(const written& n) {
    const long long value = n.value < 0 ? -static_cast<long long>(n.value) : n.value;
    const std::string digits = std::to_string(value);
    const auto zeros = static_cast<std::size_t>(std::max(0LL, n.digits - static_cast<long long>(digits.size())));
    return (n.sign ? std::string(1, n.sign) : "") + std::string(zeros, '0') + digits;
}

// The spot of a fault where field was wanted, at the byte held or taken last:
// the number read last, and whether the fault follows it directly.
inline spot spot_of(const input& in, findings& f, wanted field, int count, place at) {
    spot s;
    s.field = field;
    s.instance = in.instance;
    s.ant = in.ant;
    s.count = count;
    if (in.last.field) {
        s.number = as_written(in.last);
        s.number_field = in.last.field;
        s.number_value = in.last.value;
        s.touching = same(at, in.last.after);
        s.after_number = before(in.item, in.last.after);
    }
    s.length = f.length;
    s.length_line = in.header.line;
    s.count_line = f.count_line;
    s.fault_line = at.line;
    if (!f.refused.empty() && same(at, f.refused_after)) s.refused = std::move(f.refused);
    f.refused.clear();
    return s;
}

// A file saved as UTF-16 stops its reading where it begins, saying how it
// shows and how to save it as ants reads it.
[[noreturn]] inline void utf16(const input& in, const std::string& why) { fault(in, place{}, 0, utf16_words(why)); }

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

// A UTF-8 byte-order mark, which some editors put first, is not part of the
// input, nor of its columns. Input that begins with its first byte but not the
// whole mark stops there, in every reading, since no header can begin with
// it: the character it begins is named, from the bytes already looked at and
// those after them. A UTF-16 mark says why no header can begin.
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
    std::string seen(1, static_cast<char>(first));
    for (const int mark : {0xbb, 0xbf}) {
        in.ahead = unread;
        if (look(in) != mark) break;
        seen += static_cast<char>(mark);
    }
    if (seen.size() == 3) {
        in.ahead = unread;
        return;
    }
    // Not the mark: the character that EF begins, read whole, is named; where
    // there is none, EF is the first byte of a mark whose others are gone.
    while (continues(seen, look(in))) {
        seen += static_cast<char>(in.ahead);
        in.ahead = unread;
    }
    std::string words = shown(first) + " where a length should begin";
    if (whole_character(seen)) {
        spot s;
        s.field = wanted::length;
        words = advise(s, seen, true)->words;
    }
    fault(in, place{}, 0, words);
}

// A header of no ants reads no entry, and only an entry's heading consumes a
// byte that cannot begin a number: facing one, every later header would fail
// on it alike and the loop would spin without end. The reading stops there,
// in every mode, with the words --strict gives that byte: where the next
// instance's length should begin, after a whole header; where the count
// should begin, after the length (or a sign) taken in this header; else
// where a length should begin. A warning that waits is said first, with the
// bytes read for the error.
[[noreturn, gnu::noinline, gnu::cold]] inline void no_header(input& in, findings& f, int n, int c) {
    const place at = in.at;
    if (utf16_spot(in, c)) check_utf16(in);
    subjects about;
    about.before = {in.item, in.instance, 0, ""};
    wanted field = wanted::length;
    if (in.last.field && std::strcmp(in.last.field, "ant count") == 0 && before(in.header, in.last.after))
        ++in.instance;
    else if (!same(at, in.header))
        field = wanted::count;
    about.fault = {at, in.instance, 0, ""};
    spot s = spot_of(in, f, field, n, at);
    s.whole_digits = true;
    // The count before a separator is below 1 here, and a length may be
    // below 0: said as the examined readings defer it, where no digit
    // follows, for the reading that examines nothing too.
    if (s.touching && s.refused.empty()) {
        if (std::strcmp(in.last.field, "ant count") == 0)
            s.refused = "ant count " + std::to_string(in.last.value) + " is below 1";
        else if (in.last.value < 0)
            s.refused = "length " + std::to_string(in.last.value) + " is below 0";
    }
    std::string seen(1, static_cast<char>(c));
    advice a = read_on(in, s, seen);
    if (f.warning == findings::waiting) {
        for (std::size_t i = 1; i < seen.size(); ++i) see(in, f, static_cast<unsigned char>(seen[i]));
        end_waiting(in, f);
        // Said once: where the warning has said that the input looks like
        // Windows-1252, the error does not again.
        a = *advise(s, seen, true);
    }
    fault(in, complaint_for(about, a));
}

inline void check_header(input& in, findings& f, int n) {
    if (n > 0) return;
    const int c = look(in);
    if (c == EOF || digit(c) || c == '+' || c == '-' || space(c)) return;
    no_header(in, f, n, c);
}

// The same, for a reading that examines nothing, where no warning waits.
inline void check_header(input& in, int n) {
    findings none;
    check_header(in, none, n);
}

// What stood where a number was wanted (field) and none came; count is the
// instance's count, or the count of the instance before where a header was
// wanted. The byte is held, not taken; the heading read right before it, where
// one was, may run on in a word.
template <bool stop>
[[gnu::noinline, gnu::cold]] void no_number(input& in, findings& f, met found, wanted field, int count, int heading) {
    if (found == met::sign)
        return complain<stop>(in, f, in.item, in.ant, [&] {
            return "a sign with no digit after it where " + wanted_words(field) + " should be";
        });
    const int c = look(in);
    const place at = in.at;
    if (utf16_spot(in, c)) {
        check_utf16(in);
        // Not UTF-16: the reading stops on the NUL all the same.
        fault(in, at, 0, no_number_words(spot_of(in, f, field, count, at), c));
    }
    // Where the reading ends here (a header of no ants, which no byte but a
    // number's can follow), the line that ends it says this fault, once, in
    // every mode, and names the digits after a separator whole.
    const bool header = in.ant == 0;
    if (!stop && header && count <= 0) return unposed(in, f);
    spot s = spot_of(in, f, field, count, at);
    s.whole_digits = header && count <= 0;
    subjects about;
    about.fault = {at, in.instance, in.ant, ""};
    about.header = {in.header, in.instance, 0, ""};
    about.before = {in.item, in.instance, 0, ""};
    if ((in.ant > 1 || (field == wanted::length && in.instance > 1)) &&
        same(at, place{in.item.line, in.item.column + 1})) {
        s.heading = static_cast<char>(heading);
        s.after_heading = true;
        about.before = {in.item, header ? in.instance - 1 : in.instance, header ? count : in.ant - 1, ""};
    }
    advised<stop>(in, f, s, std::string(1, static_cast<char>(c)), about);
}

// A heading other than L or R: c, read at in.item, after a position x that
// began at position, or after a failed one; n is the instance's count.
template <bool stop>
[[gnu::noinline, gnu::cold]] void wrong_heading(input& in, findings& f, int c, int x, place position, int n) {
    spot s = spot_of(in, f, wanted::heading, n, in.item);
    s.number_value = x;
    s.position_line = position.line;
    subjects about;
    about.fault = {in.item, in.instance, in.ant, ""};
    about.before = {position, in.instance, in.ant, ""};
    about.after_number = {in.last.after, in.instance, in.ant, ""};
    advised<stop>(in, f, s, std::string(1, static_cast<char>(c)), about);
}

// A reading's conversions, told to the waiting warning while one waits.
template <bool stop> met scan_number(input& in, findings& f, int& v, const char* field) {
    if (!stop && f.warning == findings::waiting) return number(in, v, field, watcher(in, f));
    return number(in, v, field);
}

template <bool stop> void scan_space(input& in, findings& f) {
    if (!stop && f.warning == findings::waiting) return skip_space(in, watcher(in, f));
    skip_space(in);
}

// A header. The end of the input where a length would begin is the normal end.
template <bool stop> [[gnu::always_inline]] inline void read_posed_header(input& in, findings& f, int& l, int& n) {
    scan_space<stop>(in, f);
    in.header = in.at;
    met found = scan_number<stop>(in, f, l, "length");
    f.length = l;
    if (found == met::end) return;
    if (found != met::number) {
        no_number<stop>(in, f, found, wanted::length, n, f.heading);
    } else {
        if (l < 0) refused<stop>(in, f, 0, [&] { return "length " + std::to_string(l) + " is below 0"; });
        scan_space<stop>(in, f);
    }
    const int last_count = n;
    found = scan_number<stop>(in, f, n, "ant count");
    if (found == met::end) return complain<stop>(in, f, in.at, 0, [] { return "the input ended after the length"; });
    if (found != met::number) return no_number<stop>(in, f, found, wanted::count, last_count, -1);
    f.count_line = in.item.line;
    if (n < 1) refused<stop>(in, f, 0, [&] { return "ant count " + std::to_string(n) + " is below 1"; });
    scan_space<stop>(in, f);
    if (ended(in))
        complain<stop>(in, f, in.at, 0, [&] { return "the input ended after 0 of " + std::to_string(n) + " ants"; });
}

// The heading of entry in.ant of n, after a position x.
template <bool stop, class watch>
[[gnu::always_inline]] inline bool read_entry_heading(input& in, findings& f, int x, char& h, int n, watch seen) {
    const place position = in.item;
    if (!read_heading(in, h, seen)) {
        complain<stop>(in, f, in.at, in.ant, [] { return "the input ended after its position"; });
        return false;
    }
    if (h == 'L' || h == 'R') return true;
    wrong_heading<stop>(in, f, static_cast<unsigned char>(h), x, position, n);
    return false;
}

// The rest of entry in.ant of n, on a stick of length l, once its position
// has been converted (found), with each byte told to seen. Where a fault of
// the position leaves the first warning waiting, the heading's byte is told
// to it.
template <bool stop, class watch>
[[gnu::always_inline]] inline bool read_rest_of_entry(input& in, findings& f, int& x, char& h, int n, int l, met found,
                                                      watch seen) {
    if (found == met::number) {
        if (x < 0 || x > l)
            refused<stop>(in, f, in.ant, [x = x, l] {
                return "position " + std::to_string(x) + " is off the stick (0 to " + std::to_string(l) + ")";
            });
        skip_space(in, seen);
    } else if (found == met::end) {
        complain<stop>(in, f, in.at, 0, [ant = in.ant, n] {
            return "the input ended after " + std::to_string(ant - 1) + " of " + std::to_string(n) + " ants";
        });
        return false;
    } else {
        no_number<stop>(in, f, found, wanted::position, n, static_cast<unsigned char>(h));
        if (!stop && !watched<watch> && f.warning == findings::waiting)
            return read_entry_heading<stop>(in, f, x, h, n, watcher(in, f));
    }
    return read_entry_heading<stop>(in, f, x, h, n, seen);
}

// An entry read while the first warning waits: rare, and kept apart from the
// entries read without, which are spared the telling.
template <bool stop>
[[gnu::noinline, gnu::cold]] bool read_watched_entry(input& in, findings& f, int& x, char& h, int n, int l) {
    const auto seen = watcher(in, f);
    const met found = number(in, x, "position", seen);
    if (f.warning != findings::waiting) return read_rest_of_entry<stop>(in, f, x, h, n, l, found, unwatched{});
    return read_rest_of_entry<stop>(in, f, x, h, n, l, found, seen);
}

// The entry in.ant of n, on a stick of length l; true where its heading is
// L or R.
template <bool stop>
[[gnu::always_inline]] inline bool read_posed_entry(input& in, findings& f, int& x, char& h, int n, int l) {
    if (!stop && f.warning == findings::waiting) return read_watched_entry<stop>(in, f, x, h, n, l);
    const met found = number(in, x, "position");
    return read_rest_of_entry<stop>(in, f, x, h, n, l, found, unwatched{});
}

// --strict, before it answers an instance of n ants whose last heading is h:
// letters or a point right after that heading (5 Links, 3 R.) make it a word,
// and the instance not posed. Where they make no word (RL), the fault is the
// next header's, kept to be said once this instance is answered.
[[gnu::noinline, gnu::cold]] inline void heading_runs_on(input& in, findings& f, char h, int n) {
    spot s;
    s.field = wanted::length;
    s.instance = in.instance + 1;
    s.count = n;
    s.after_heading = true;
    s.heading = h;
    subjects about;
    about.fault = {in.at, in.instance + 1, 0, ""};
    about.before = {in.item, in.instance, n, ""};
    std::string seen(1, static_cast<char>(look(in)));
    const advice a = read_on(in, s, seen);
    if (a.about == subject::before) fault(in, complaint_for(about, a));
    f.after_answer = complaint_for(about, a);
}

inline void check_last_heading(input& in, findings& f, char h, int n) {
    if (runs_on(look(in))) heading_runs_on(in, f, h, n);
}

// The fault kept for after the answer, said now.
[[gnu::noinline, gnu::cold]] inline void say_after_answer(const input& in, const findings& f) {
    fault(in, f.after_answer);
}

// Says why the reading of an input ended before its end; called from a
// handler. An instance whose storage could not be had is named with the place
// of its header, and with the n ants that its header declares.
inline void say_fault(const input& in, findings& f, int n) {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        *in.err << "ants: " << where(in.name, in.header, in.instance, 0) << ": out of memory for " << n << " ants\n";
    } catch (const number_too_big& e) {
        end_waiting(in, f);
        *in.err << "ants: "
                << said(in.name,
                        {e.at, e.instance, e.ant,
                         std::string("the ") + e.field + " does not fit in 32 bits (-2147483648 to 2147483647)"})
                << '\n';
    } catch (const read_failed& e) {
        *in.err << "ants: " << (in.file == stdin ? in.name : quoted(in.name)) << ": " << e.code().message() << '\n';
    } catch (const std::exception& e) {
        *in.err << "ants: " << e.what() << '\n';
    }
}

// At the end of an input read without --strict, how many instances were not
// puzzles as posed, where the first warning named only one.
inline void count_unposed(const input& in, const findings& f) {
    if (f.unposed > 1)
        *in.err << "ants: " << in.name << ": warning: " << f.unposed
                << " instances are not puzzles as posed; --strict stops at the first\n";
}
