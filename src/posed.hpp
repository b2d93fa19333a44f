// The reading of a puzzle as posed: headers and entries read as the
// conversions read them, each number and heading held to the rules
// (rules.hpp) as it comes. Where one breaks a rule, the reading makes a
// fault of it (fault.hpp), a plain value with what advice will need, and
// hands it to the mode it reads in (modes.hpp), which decides what becomes of
// it: --strict stops there, the default reading warns and reads on as the
// conversions go. Every reading stops where no header can begin (after a
// header of no ants).
//
// Uses scan.hpp, rules.hpp, spot.hpp, fault.hpp, modes.hpp and encoding.hpp.
#pragma once

#include <cstring>
#include <string>

#include "ant.hpp"
#include "encoding.hpp"
#include "fault.hpp"
#include "modes.hpp"
#include "rules.hpp"
#include "scan.hpp"
#include "spot.hpp"

// A fault of rule at offset at, about ant ant of the instance being read.
inline fault fault_at(const input& in, broken rule, long long at, int ant) {
    fault f;
    f.rule = rule;
    f.at = at;
    f.instance = in.instance;
    f.ant = ant;
    return f;
}

// A number that its field refuses, read last: its field, its value and the
// length a position is held to. Where a separator follows its digits, the
// fault of that separator, which the next conversion meets, says it: the
// digits after the separator may make it another number.
template <class mode>
[[gnu::noinline, gnu::cold]] void refused(input& in, mode& m, int ant, const char* field, long long value,
                                          long long limit) {
    const int after = *in.next; // held, or the zero after the bytes read
    if (after == '.' || after == ',') {
        in.before.refused = {field, value, limit, in.last.after};
        return;
    }
    fault f = fault_at(in, broken::refused, in.item, ant);
    f.field = field;
    f.value = value;
    f.limit = limit;
    m.found(in, f);
}

// An advised fault at offset at, where field was wanted: what the reading
// knows of it, the number read last and whether the fault follows it
// directly, and a number refused right before it.
inline fault advised_at(input& in, wanted field, int count, long long at) {
    fault f = fault_at(in, broken::advised, at, in.ant);
    advice_facts& a = f.facts;
    a.known.field = field;
    a.known.instance = in.instance;
    a.known.ant = in.ant;
    a.known.count = count;
    a.known.length = in.before.length;
    a.last = in.last;
    a.item = in.item;
    a.header = in.header;
    a.count = in.count;
    a.refused = in.before.refused;
    in.before.refused = {};
    a.fault = {at, in.instance, in.ant};
    a.header_item = {in.header, in.instance, 0};
    a.before = {in.item, in.instance, 0};
    return f;
}

// A header of no ants reads no entry, and only an entry's heading consumes a
// byte that cannot begin a number: facing one, every later header would fail
// on it alike and the loop would spin without end. The reading stops there,
// in every mode, with the words --strict gives that byte: where the next
// instance's length should begin, after a whole header; where the count
// should begin, after the length (or a sign) taken in this header; else
// where a length should begin. A warning that waits is said first, with the
// bytes read for the error.
template <class mode> [[noreturn, gnu::noinline, gnu::cold]] void no_header(input& in, mode& m, int n, int c) {
    const long long at = in.at();
    if (utf16_spot(in, c) && utf16_nuls(in)) m.ends(in, utf16(in, "its characters have NUL bytes between them"));
    wanted field = wanted::length;
    const long long instance = in.instance;
    if (in.last.field && std::strcmp(in.last.field, count_name) == 0 &&
        before(in.place_of(in.header), in.place_of(in.last.after)))
        ++in.instance;
    else if (!same(in.place_of(at), in.place_of(in.header)))
        field = wanted::count;
    fault f = advised_at(in, field, n, at);
    f.rule = broken::no_header;
    f.facts.before = {in.item, instance, 0};
    f.facts.header_item = {};
    f.facts.known.whole_digits = true;
    // The number before a separator here is a count below 1, or a length
    // that may be below 0: refused as the examined readings defer it, where
    // no digit follows, for the reading that examines nothing too.
    if (in.last.field && f.facts.refused.after != in.last.after &&
        !why_refused(in.last.field, in.last.value, 0).empty())
        f.facts.refused = {in.last.field, in.last.value, 0, in.last.after};
    m.ends(in, f);
}

template <class mode> void check_header(input& in, mode& m, int n) {
    if (n > 0) return;
    const int c = look(in); // held: the count's conversion looked at it
    if (c == EOF || digit(c) || c == '+' || c == '-' || space(c)) return;
    no_header(in, m, n, c);
}

// What stood where a number was wanted (field) and none came; count is the
// instance's count, or the count of the instance before where a header was
// wanted. The byte is held, not taken; the heading read right before it, where
// one was, may run on in a word.
template <class mode>
[[gnu::noinline, gnu::cold]] void no_number(input& in, mode& m, met found, wanted field, int count, int heading) {
    if (found == met::sign) {
        fault f = fault_at(in, broken::lone_sign, in.item, in.ant);
        f.facts.known.field = field;
        return m.found(in, f);
    }
    const int c = look(in); // held
    const long long at = in.at();
    const bool header = in.ant == 0;
    if (utf16_spot(in, c)) {
        if (utf16_nuls(in)) m.ends(in, utf16(in, "its characters have NUL bytes between them"));
        // Not UTF-16: the reading stops on the NUL all the same.
        fault f = advised_at(in, field, count, at);
        f.rule = broken::no_header;
        m.ends(in, f);
    }
    // Where the reading ends here (a header of no ants, which no byte but a
    // number's can follow), the line that ends it says this fault, once, in
    // every mode, and names the digits after a separator whole.
    if (!mode::stops && header && count <= 0) return m.unposed(in.instance);
    fault f = advised_at(in, field, count, at);
    f.facts.known.whole_digits = header && count <= 0;
    // Where a heading was read last, the fault may come right after it.
    if (in.ant > 1 || (field == wanted::length && in.instance > 1)) {
        f.facts.heading = static_cast<char>(heading);
        f.facts.heading_item = {in.item, header ? in.instance - 1 : in.instance, header ? count : in.ant - 1};
    }
    m.found(in, f);
}

// A heading other than L or R, read at in.item, after a position x that
// began at in.position, or after a failed one; n is the instance's count.
template <class mode> [[gnu::noinline, gnu::cold]] void wrong_heading(input& in, mode& m, int x, int n) {
    fault f = advised_at(in, wanted::heading, n, in.item);
    f.facts.known.number_value = x;
    f.facts.position = in.position;
    f.facts.before = {in.position, in.instance, in.ant};
    f.facts.after_number = {in.last.after, in.instance, in.ant};
    m.found(in, f);
}

// A header. The end of the input where a length would begin is the normal end.
template <class mode> [[gnu::always_inline]] inline void read_posed_header(input& in, mode& m, int& l, int& n) {
    skip_space(in);
    in.header = in.at();
    met found = number(in, l, length_name);
    in.before.length = l;
    if (found == met::end) return;
    if (found != met::number) {
        no_number(in, m, found, wanted::length, n, in.before.heading);
    } else {
        if (!length_posed(l)) refused(in, m, 0, length_name, l, 0);
        skip_space(in);
    }
    const int last_count = n;
    found = number(in, n, count_name);
    if (found == met::end) return m.found(in, fault_at(in, broken::ended_after_length, in.at(), 0));
    if (found != met::number) return no_number(in, m, found, wanted::count, last_count, -1);
    in.count = in.item;
    if (!count_posed(n)) refused(in, m, 0, count_name, n, 0);
    skip_space(in);
    if (ended(in)) {
        fault f = fault_at(in, broken::cut_short, in.at(), 0);
        f.value = 0;
        f.limit = n;
        m.found(in, f);
    }
}

// The entry in.ant of n, on a stick of length l; true where its heading is L
// or R. A fault of the position holds its byte, which the heading then takes.
template <class mode>
[[gnu::always_inline]] inline bool read_posed_entry(input& in, mode& m, int& x, char& h, int n, int l) {
    const met found = number(in, x, position_name);
    if (found == met::number) {
        if (!on_stick(x, l)) refused(in, m, in.ant, position_name, x, l);
        skip_space(in);
    } else if (found == met::end) {
        fault f = fault_at(in, broken::cut_short, in.at(), 0);
        f.value = in.ant - 1;
        f.limit = n;
        m.found(in, f);
        return false;
    } else {
        no_number(in, m, found, wanted::position, n, static_cast<unsigned char>(h));
    }
    in.position = in.item;
    if (!read_heading(in, h)) {
        m.found(in, fault_at(in, broken::ended_after_position, in.at(), in.ant));
        return false;
    }
    if (heading_posed(h)) return true;
    wrong_heading(in, m, x, n);
    return false;
}

// One ant to a position, in an instance read and sorted: no place is kept for
// each entry, so the message points at the instance's header.
template <class mode> void one_per_position(const array<ant>& sorted, input& in, mode& m) {
    if (const ant* twin = shared_position(sorted)) {
        fault f = fault_at(in, broken::shared, in.header, 0);
        f.value = twin->pos;
        m.found(in, f);
    }
}

// --strict, before it answers an instance of n ants whose last heading is h:
// letters of any script or a point right after that heading (5 Links,
// 5 Rückwärts, 3 R.) make it a word, and the instance not posed. Where they
// make no word (RL), or what follows is no letter (a quote, a mark), the
// fault is the next header's, kept to be said once this instance is
// answered.
[[gnu::noinline, gnu::cold]] inline void heading_runs_on(input& in, stop_mode& m, char h, int n) {
    const long long at = in.at();
    fault f = fault_at(in, broken::advised, at, 0);
    advice_facts& a = f.facts;
    a.known.field = wanted::length;
    a.known.instance = in.instance + 1;
    a.known.count = n;
    a.known.after_heading = true;
    a.known.heading = h;
    a.fault = {at, in.instance + 1, 0};
    a.before = {in.item, in.instance, n};
    const prepared p = prepare(in, f);
    std::string seen(1, static_cast<char>(look(in)));
    const advice said_of = read_on(in, p, seen, at);
    const std::string message = said(in.name, complaint_for(p.about, said_of));
    if (said_of.about == subject::before) {
        say(in, message);
        throw stopped{};
    }
    m.after_answer(message);
}

inline void check_last_heading(input& in, stop_mode& m, char h, int n) {
    if (may_run_on(look(in))) heading_runs_on(in, m, h, n);
}
