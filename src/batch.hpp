// A batch: every instance of one input read, drawn where asked, and answered
// by counting, until the input ends or a fault ends its reading.
//
// Uses everything above it.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>

#include "ant.hpp"
#include "command_line.hpp"
#include "count.hpp"
#include "draw.hpp"
#include "instances.hpp"
#include "posed.hpp"
#include "rules.hpp"
#include "scan.hpp"
#include "sort.hpp"

// How an input is read: as the conversions read it, unexamined (with
// --quiet); examined, with a warning where it is not as posed (by default);
// or examined and stopped there (with --strict).
enum class examined { not_at_all, warn, stop };

// The entries of an instance, into the variables; one cut short by the end
// of the input repeats its last entry. What a picture says of the entries
// besides goes into seen: an entry after which the input has ended lacks its
// heading or more, as a whole one ends at its heading, with nothing looked
// at past it.
template <examined how> [[gnu::noinline]] array<ant> read_ants(input& in, findings& f, variables& v, reading& seen) {
    const int n = v.n;
    const int l = v.l;
    array<ant> ants = room_for(n);
    seen.entries = n;
    // The position and heading as locals of the loop, put back after it: a
    // store through a reference to a char may alias every field of the
    // input, which would be loaded again after each heading. Where a fault
    // ends the reading, nothing reads them again.
    int x = v.x;
    char h = v.h;
    for (int i = 1; i <= n; ++i) {
        in.ant = i;
        // The examined readings know already whether the heading is L or R.
        bool posed_heading = false;
        if constexpr (how == examined::not_at_all)
            read_entry(in, x, h);
        else
            posed_heading = read_posed_entry<how == examined::stop>(in, f, x, h, n, l);
        ants.push_back({x, x, h == 'L' ? -1 : 1});
        if (!posed_heading && seen.odd_heading < 0 && !heading_posed(h))
            seen.odd_heading = static_cast<unsigned char>(h);
        if (ended(in)) {
            seen.entries = i - 1;
            repeat_last(ants, n);
            break;
        }
    }
    v.x = x;
    v.h = h;
    return ants;
}

// Every instance of one input, answered on out, until it ends.
template <examined how> void read_all(input& in, findings& f, const request& asked, std::ostream& out, variables& v) {
    constexpr bool stop = how == examined::stop;
    const auto header = [&] {
        if constexpr (how == examined::not_at_all)
            read_header(in, v.l, v.n);
        else
            read_posed_header<stop>(in, f, v.l, v.n);
    };
    each_instance(in, f, v, header, [&] {
        reading seen{v.l, v.n};
        array<ant> ants = read_ants<how>(in, f, v, seen);
        sort_by_position(ants);
        // An instance already found not posed need not be looked at again.
        if (how != examined::not_at_all && !f.unposed.has(in.instance)) one_per_position<stop>(ants, in, f);
        // --strict answers no instance that it stops on.
        if constexpr (stop) check_last_heading(in, f, v.h, v.n);
        if (asked.draw) {
            // With several files, a picture's head line says which one it is from.
            const std::string title =
                (asked.files.size() > 1 ? in.name + ": " : "") + "instance " + std::to_string(in.instance);
            draw(out, title, ants, seen, asked.picture);
        }
        count(out, ants, v.l);
        if (stop && !f.after_answer.what.empty()) say_after_answer(in, f);
        return true;
    });
    if constexpr (how == examined::warn) f.warning.ended(in);
}

// Answers every instance of one input on out, until it ends; false where a
// fault ended it first, which has been said. The input variables start
// afresh, as in a run of its own. Without --strict, the instances that were
// not posed are counted at the end, whichever it is.
inline bool answer_all(input& in, const request& asked, std::ostream& out) {
    variables v;
    findings f;
    bool read = true;
    try {
        if (asked.strict)
            read_all<examined::stop>(in, f, asked, out, v);
        else if (asked.quiet)
            read_all<examined::not_at_all>(in, f, asked, out, v);
        else
            read_all<examined::warn>(in, f, asked, out, v);
    } catch (...) {
        say_fault(in, f, v.n);
        read = false;
    }
    count_unposed(in, f);
    return read;
}
