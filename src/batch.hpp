// A batch: every instance of one input read, drawn where asked, and answered
// by counting, until the input ends or a fault ends its reading.
#pragma once

#include <algorithm>
#include <ostream>
#include <string>

#include "ant.hpp"
#include "command_line.hpp"
#include "count.hpp"
#include "draw.hpp"
#include "posed.hpp"
#include "scan.hpp"
#include "sort.hpp"

// Two ants on one position are not a puzzle as posed. The entries are sorted
// by now, and no place is kept for each: the message points at the
// instance's header.
template <bool stop> void one_per_spot(const array<ant>& ants, input& in, findings& f) {
    const auto twin =
        std::adjacent_find(ants.begin(), ants.end(), [](const ant& a, const ant& b) { return a.pos == b.pos; });
    if (twin != ants.end())
        complain<stop>(in, f, in.header, 0,
                       [&] { return "more than one ant at position " + std::to_string(twin->pos); });
}

// How an input is read: as the conversions read it, unexamined (with
// --quiet); examined, with a warning where it is not as posed (by default);
// or examined and stopped there (with --strict).
enum class examined { not_at_all, warn, stop };

// The n entries of an instance on a stick of length l, into the last
// position and heading read; an instance cut short by the end of the input
// repeats its last entry. What a picture says of the entries besides goes
// into seen: an entry after which the input has ended lacks its heading or
// more, as a whole one ends at its heading, with nothing looked at past it.
template <examined how>
array<ant> read_ants(input& in, findings& f, int l, int n, int& last_x, char& last_h, reading& seen) {
    array<ant> ants = room_for(n);
    seen.entries = n;
    // The variables as locals of the loop, put back after it: a store
    // through a reference to a char may alias every field of the input, which
    // would be loaded again after each heading. Where a fault ends the
    // reading, nothing reads them again.
    int x = last_x;
    char h = last_h;
    for (int i = 1; i <= n; ++i) {
        in.ant = i;
        // The examined readings know already whether the heading is L or R.
        bool posed_heading = false;
        if constexpr (how == examined::not_at_all)
            read_entry(in, x, h);
        else
            posed_heading = read_posed_entry<how == examined::stop>(in, f, x, h, n, l);
        ants.push_back({x, x, h == 'L' ? -1 : 1});
        if (!posed_heading && seen.odd_heading < 0 && h != 'L' && h != 'R')
            seen.odd_heading = static_cast<unsigned char>(h);
        if (ended(in)) {
            seen.entries = i - 1;
            repeat_last(ants, n);
            break;
        }
    }
    last_x = x;
    last_h = h;
    return ants;
}

// Every instance of one input, answered on out, until it ends.
template <examined how> void read_all(input& in, findings& f, const request& asked, std::ostream& out, int& n) {
    int l = 0;
    int x = 0;
    char h = 0;
    skip_bom(in);
    const auto header = [&] {
        if constexpr (how == examined::not_at_all)
            read_header(in, l, n);
        else
            read_posed_header<how == examined::stop>(in, f, l, n);
    };
    header();
    while (!ended(in)) {
        check_header(in, f, n);
        if (n > 0) {
            reading seen{"", l, n};
            array<ant> ants = read_ants<how>(in, f, l, n, x, h, seen);
            sort_by_position(ants);
            // An instance already found not posed need not be looked at again.
            if (how != examined::not_at_all && f.unposed_last != in.instance)
                one_per_spot<how == examined::stop>(ants, in, f);
            // --strict answers no instance that it stops on.
            if constexpr (how == examined::stop) check_last_heading(in, f, h, n);
            if (asked.draw) {
                // With several files, a picture's head line says which one it is from.
                seen.title = (asked.files.size() > 1 ? in.name + ": " : "") + "instance " + std::to_string(in.instance);
                draw(out, ants, seen, asked.picture);
            }
            count(out, ants, l);
            if (how == examined::stop && !f.after_answer.what.empty()) say_after_answer(in, f);
        }
        ++in.instance;
        in.ant = 0;
        f.heading = static_cast<unsigned char>(h);
        header();
    }
    if constexpr (how == examined::warn) end_waiting(in, f);
}

// Answers every instance of one input on out, until it ends; false where a
// fault ended it first, which has been said. The input variables start
// afresh, as in a run of its own. Without --strict, the instances that were
// not posed are counted at the end, whichever it is.
inline bool answer_all(input& in, const request& asked, std::ostream& out) {
    int n = 0;
    findings f;
    bool read = true;
    try {
        if (asked.strict)
            read_all<examined::stop>(in, f, asked, out, n);
        else if (asked.quiet)
            read_all<examined::not_at_all>(in, f, asked, out, n);
        else
            read_all<examined::warn>(in, f, asked, out, n);
    } catch (...) {
        say_fault(in, f, n);
        read = false;
    }
    count_unposed(in, f);
    return read;
}
