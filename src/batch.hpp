// A batch: every instance of one input read, drawn where asked, and answered
// by counting, until the input ends or a fault ends its reading.
//
// Uses everything above it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <string>

#include "answer.hpp"
#include "ant.hpp"
#include "command_line.hpp"
#include "count.hpp"
#include "draw.hpp"
#include "entries.hpp"
#include "fault.hpp"
#include "instances.hpp"
#include "modes.hpp"
#include "posed.hpp"
#include "rules.hpp"
#include "scan.hpp"
#include "sort.hpp"

// An entry read a conversion at a time, each held to the rules: out of the
// way of the plain ones.
template <class mode> [[gnu::noinline]] bool read_posed_entry_apart(input& in, mode& m, int& x, char& h, int n, int l) {
    return read_posed_entry(in, m, x, h, n, l);
}

// The entries of an instance, into the variables; one cut short by the end
// of the input repeats its last entry. What a picture says of the entries
// besides goes into seen: an entry after which the input has ended lacks its
// heading or more, as a whole one ends at its heading, with nothing looked
// at past it. Without examining them, as the format reads them; examined,
// each held to the rules.
template <class mode> [[gnu::noinline]] array<ant> read_ants(input& in, mode& m, variables& v, reading& seen) {
    const int n = v.n;
    const int l = v.l;
    array<ant> ants = room_for(n);
    if constexpr (mode::examines)
        read_entries(
            in, v, ants, seen, [l](int position) { return on_stick(position, l); },
            [&](int& x, char& h) { return read_posed_entry_apart(in, m, x, h, n, l); });
    else
        read_entries(in, v, ants, seen);
    if (seen.entries < n) repeat_last(ants, n);
    return ants;
}

// Every instance of one input, answered on out, until it ends.
template <class mode> void read_all(input& in, mode& m, const request& asked, std::ostream& out, variables& v) {
    const auto header = [&] {
        if constexpr (mode::examines)
            read_posed_header(in, m, v.l, v.n);
        else
            read_header(in, v.l, v.n);
    };
    each_instance(in, m, v, header, [&] {
        reading seen{v.l, v.n};
        array<ant> ants = read_ants(in, m, v, seen);
        sort_by_position(ants);
        // An instance already found not posed need not be looked at again.
        if (mode::examines && !m.has(in.instance)) one_per_position(ants, in, m);
        // --strict answers no instance that it stops on.
        if constexpr (mode::stops) check_last_heading(in, m, v.h, v.n);
        m.before_answer(in);
        if (asked.draw) {
            // With several files, a picture's head line says which one it is from.
            const std::string title =
                (asked.files.size() > 1 ? in.name + ": " : "") + "instance " + std::to_string(in.instance);
            draw(out, title, ants, seen, asked.picture);
        }
        count(out, ants, v.l);
        if constexpr (mode::stops) m.answered(in);
        return true;
    });
    m.finish(in);
}

// One input read in one mode; false where a fault ended its reading, which
// has been said. The input variables start afresh, as in a run of its own.
template <class mode> bool answer_in(input& in, const request& asked, std::ostream& out) {
    mode m;
    variables v;
    const bool read = read_to_end(in, m, v, [&] { read_all(in, m, asked, out, v); });
    m.count_unposed(in);
    return read;
}

// Answers every instance of one input on out, until it ends; false where a
// fault ended it first, which has been said. Without --strict, the instances
// that were not posed are counted at the end, whichever it is.
inline bool answer_all(input& in, const request& asked, std::ostream& out) {
    if (asked.strict) return answer_in<stop_mode>(in, asked, out);
    if (asked.quiet) return answer_in<quiet_mode>(in, asked, out);
    return answer_in<warn_mode>(in, asked, out);
}
