// The reading of a puzzle as posed: headers and entries read as the
// conversions read them, each number and heading held to the rules
// (rules.hpp) as it comes. With --strict the first fault ends the reading;
// by default the reading goes on as the conversions go, the same words are
// said once, as a warning at the same place (warning.hpp), and the instances
// that are not posed are counted. Every reading stops where no header can
// begin (after a header of no ants).
//
// Where the words of a fault depend on the bytes after it, --strict reads on
// until advice can say them; the default reading tells the waiting warning
// of the bytes it reads anyway (along(), below).
//
// Uses scan.hpp, rules.hpp, spot.hpp, advice.hpp, message.hpp, warning.hpp
// and encoding.hpp.
#pragma once

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <ostream>
#include <string>
#include <utility>

#include "advice.hpp"
#include "ant.hpp"
#include "encoding.hpp"
#include "message.hpp"
#include "rules.hpp"
#include "scan.hpp"
#include "spot.hpp"
#include "warning.hpp"

// The instances that are not puzzles as posed: how many, and the last.
class tally {
public:
    void add(long long instance) {
        if (last_ == instance) return;
        last_ = instance;
        ++count_;
    }
    [[nodiscard]] bool has(long long instance) const { return last_ == instance; }
    [[nodiscard]] long long count() const { return count_; }

private:
    long long count_ = 0;
    long long last_ = 0;
};

// What the reading keeps of what it has read, for advice to weigh at a fault.
struct kept {
    int heading = -1; // the heading of the entry before this header
    // A number that its field refuses, whose digits run on in a separator
    // (3,5 is not 3): the words for it as it stands, and the place after it,
    // for that separator's fault to say where no digit follows it.
    std::string refused;
    place refused_after;
    // The instance's length and the line of its count, read last.
    int length = 0;
    long long count_line = 0;
};

// What the rules have found of an input so far.
struct findings {
    tally unposed;
    first_warning warning;
    kept before;
    // With --strict, the next header's fault, found before this instance's
    // answer and said after it.
    complaint after_answer;
};

// A fault at place at, about ant ant: words() says what is wrong, and is
// called only where it is said.
template <bool stop, class words>
[[gnu::noinline, gnu::cold]] void complain(input& in, findings& f, place at, int ant, words what) {
    if constexpr (stop) {
        fault(in, at, ant, what());
    } else {
        f.unposed.add(in.instance);
        f.warning.found(in, at, ant, what);
    }
}

// A number that its field refuses, read last: what() says why. Where a
// separator follows its digits, the fault of that separator, which the next
// conversion meets, says it: the digits after the separator may make it
// another number.
template <bool stop, class words>
[[gnu::noinline, gnu::cold]] void refused(input& in, findings& f, int ant, words what) {
    if (in.ahead == '.' || in.ahead == ',') {
        f.before.refused = what();
        f.before.refused_after = in.last.after;
        return;
    }
    complain<stop>(in, f, in.item, ant, what);
}

// A fault whose words advice gives, at spot s, from the bytes seen of it so
// far: --strict reads on until advice can say them; the default reading
// leaves them to the first warning.
template <bool stop> void advised(input& in, findings& f, const spot& s, std::string seen, const subjects& about) {
    if constexpr (stop) {
        fault(in, complaint_for(about, read_on(in, s, seen)));
    } else {
        f.unposed.add(in.instance);
        f.warning.found(in, s, std::move(seen), about);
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
    s.length = f.before.length;
    s.length_line = in.header.line;
    s.count_line = f.before.count_line;
    s.fault_line = at.line;
    if (!f.before.refused.empty() && same(at, f.before.refused_after)) s.refused = std::move(f.before.refused);
    f.before.refused.clear();
    return s;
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
    if (in.last.field && std::strcmp(in.last.field, count_name) == 0 && before(in.header, in.last.after))
        ++in.instance;
    else if (!same(at, in.header))
        field = wanted::count;
    about.fault = {at, in.instance, 0, ""};
    spot s = spot_of(in, f, field, n, at);
    s.whole_digits = true;
    // The number before a separator here is a count below 1, or a length
    // that may be below 0: refused as the examined readings defer it, where
    // no digit follows, for the reading that examines nothing too.
    if (s.touching && s.refused.empty() && !why_refused(in.last.field, in.last.value, 0).empty())
        s.refused = refused_words(in.last.field, in.last.value, 0);
    std::string seen(1, static_cast<char>(c));
    const advice a = read_on(in, s, seen);
    for (std::size_t i = 1; i < seen.size(); ++i) f.warning.saw(in, static_cast<unsigned char>(seen[i]));
    f.warning.ended(in);
    fault(in, complaint_for(about, a));
}

inline void check_header(input& in, findings& f, int n) {
    if (n > 0) return;
    const int c = look(in, unwatched{}); // held: the count's conversion looked at it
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
    const int c = look(in, unwatched{}); // held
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
    if (!stop && header && count <= 0) return f.unposed.add(in.instance);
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

// Where the reading without --strict holds that every byte fetched while the
// first warning waits is told to it. The scanner fetches bytes only through
// a watch that its caller gives, with no default, and the items of a posed
// reading (white space, a number, an entry) get theirs only from here: the
// warning's watcher while it waits, else none, so that the loops that see
// most bytes carry no test per byte. A wait begins only at a fault, and
// nothing is fetched past a fault in its item: its byte is held, or it is
// the heading, taken last. So the next byte is fetched by the next item,
// which comes through here again.
//
// An item is a function of no state, given the input, the findings, the watch
// and the parts it reads into: a closure would be built for every entry,
// even where the warning is not waiting. The watched readings are rare, and
// kept out of the way of the others.
template <class item, class... parts>
[[gnu::noinline, gnu::cold]] decltype(auto) told(input& in, findings& f, item read, parts&... p) {
    return read(in, f, watcher(in, f.warning), p...);
}

template <bool stop, class item, class... parts>
[[gnu::always_inline]] inline decltype(auto) along(input& in, findings& f, item read, parts&... p) {
    if constexpr (!stop)
        if (f.warning.waiting()) return told(in, f, read, p...);
    return read(in, f, unwatched{}, p...);
}

constexpr auto white_space = [](input& in, findings& /*f*/, auto seen) { skip_space(in, seen); };
constexpr auto a_number = [](input& in, findings& /*f*/, auto seen, int& v, const char* field) {
    return number(in, v, field, seen);
};

// A header. The end of the input where a length would begin is the normal end.
template <bool stop> [[gnu::always_inline]] inline void read_posed_header(input& in, findings& f, int& l, int& n) {
    along<stop>(in, f, white_space);
    in.header = in.at;
    met found = along<stop>(in, f, a_number, l, length_name);
    f.before.length = l;
    if (found == met::end) return;
    if (found != met::number) {
        no_number<stop>(in, f, found, wanted::length, n, f.before.heading);
    } else {
        if (!length_posed(l)) refused<stop>(in, f, 0, [&] { return refused_words(length_name, l, 0); });
        along<stop>(in, f, white_space);
    }
    const int last_count = n;
    found = along<stop>(in, f, a_number, n, count_name);
    if (found == met::end) return complain<stop>(in, f, in.at, 0, [] { return "the input ended after the length"; });
    if (found != met::number) return no_number<stop>(in, f, found, wanted::count, last_count, -1);
    f.before.count_line = in.item.line;
    if (!count_posed(n)) refused<stop>(in, f, 0, [&] { return refused_words(count_name, n, 0); });
    along<stop>(in, f, white_space);
    if (ended(in)) complain<stop>(in, f, in.at, 0, [&] { return cut_short_words(0, n); });
}

// The entry in.ant of n, on a stick of length l, with each byte fetched told
// to seen; true where its heading is L or R. A fault of the position holds
// its byte, which the heading then takes: nothing is fetched past it.
template <bool stop, class watch>
[[gnu::always_inline]] inline bool posed_entry(input& in, findings& f, int& x, char& h, int n, int l, watch seen) {
    const met found = number(in, x, position_name, seen);
    if (found == met::number) {
        if (!on_stick(x, l)) refused<stop>(in, f, in.ant, [x = x, l] { return refused_words(position_name, x, l); });
        skip_space(in, seen);
    } else if (found == met::end) {
        complain<stop>(in, f, in.at, 0, [ant = in.ant, n] { return cut_short_words(ant - 1, n); });
        return false;
    } else {
        no_number<stop>(in, f, found, wanted::position, n, static_cast<unsigned char>(h));
    }
    const place position = in.item;
    if (!read_heading(in, h, seen)) {
        complain<stop>(in, f, in.at, in.ant, [] { return "the input ended after its position"; });
        return false;
    }
    if (heading_posed(h)) return true;
    wrong_heading<stop>(in, f, static_cast<unsigned char>(h), x, position, n);
    return false;
}

template <bool stop>
constexpr auto an_entry = [](input& in, findings& f, auto seen, int& x, char& h, int n, int l) {
    return posed_entry<stop>(in, f, x, h, n, l, seen);
};

template <bool stop>
[[gnu::always_inline]] inline bool read_posed_entry(input& in, findings& f, int& x, char& h, int n, int l) {
    return along<stop>(in, f, an_entry<stop>, x, h, n, l);
}

// One ant to a position, in an instance read and sorted: no place is kept for
// each entry, so the message points at the instance's header.
template <bool stop> void one_per_position(const array<ant>& sorted, input& in, findings& f) {
    if (const ant* twin = shared_position(sorted))
        complain<stop>(in, f, in.header, 0, [&] { return shared_words(twin->pos); });
}

// --strict, before it answers an instance of n ants whose last heading is h:
// letters of any script or a point right after that heading (5 Links,
// 5 Rückwärts, 3 R.) make it a word, and the instance not posed. Where they
// make no word (RL), or what follows is no letter (a quote, a mark), the
// fault is the next header's, kept to be said once this instance is
// answered.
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
    std::string seen(1, static_cast<char>(look(in, unwatched{})));
    const advice a = read_on(in, s, seen);
    if (a.about == subject::before) fault(in, complaint_for(about, a));
    f.after_answer = complaint_for(about, a);
}

inline void check_last_heading(input& in, findings& f, char h, int n) {
    if (may_run_on(look(in, unwatched{}))) heading_runs_on(in, f, h, n);
}

// The fault kept for after the answer, said now.
[[gnu::noinline, gnu::cold]] inline void say_after_answer(const input& in, const findings& f) {
    fault(in, f.after_answer);
}

// Why the reading of an input ended before its end; called from a handler.
// An instance whose storage could not be had is named with the place of its
// header, and with the n ants that its header declares.
inline std::string why_ended(const input& in, int n) {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return where(in.name, in.header, in.instance, 0) + ": out of memory for " + std::to_string(n) + " ants";
    } catch (const number_too_big& e) {
        return said(in.name, {e.at, e.instance, e.ant, too_big_words(e.field)});
    } catch (const read_failed& e) {
        return (in.file == stdin ? in.name : quoted(in.name)) + ": " + e.code().message();
    } catch (const std::exception& e) {
        return e.what();
    }
}

// Says why the reading of an input ended before its end, after the first
// warning where one waits; called from a handler.
inline void say_fault(const input& in, findings& f, int n) {
    const std::string why = why_ended(in, n);
    f.warning.ended(in);
    *in.err << "ants: " << why << '\n';
}

// At the end of an input read without --strict, how many instances were not
// puzzles as posed, where the first warning named only one.
inline void count_unposed(const input& in, const findings& f) {
    if (f.unposed.count() > 1)
        *in.err << "ants: " << in.name << ": warning: " << f.unposed.count()
                << " instances are not puzzles as posed; --strict stops at the first\n";
}
