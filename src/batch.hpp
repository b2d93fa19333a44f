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
#include "read.hpp"

// Under --strict, two ants on one position are not a puzzle as posed. The
// entries are sorted by now, and no place is kept for each: the message
// points at the instance's header.
inline void one_per_spot(const array<ant>& ants, const input& in) {
    const auto twin =
        std::adjacent_find(ants.begin(), ants.end(), [](const ant& a, const ant& b) { return a.pos == b.pos; });
    if (twin != ants.end()) fault(in, in.header, 0, "more than one ant at position " + std::to_string(twin->pos));
}

// The n entries of an instance on a stick of length l, into the last
// position and heading read; an instance cut short by the end of the input
// repeats its last entry. What a picture says of the entries besides goes
// into seen: an entry after which the input has ended lacks its heading or
// more, as a whole one ends at its heading, with nothing looked at past it.
template <bool strict> array<ant> read_ants(input& in, int l, int n, int& x, char& h, reading& seen) {
    array<ant> ants = room_for(n);
    seen.entries = n;
    for (int i = 1; i <= n; ++i) {
        in.ant = i;
        if constexpr (strict)
            read_posed_entry(in, x, h, n, l);
        else
            read_entry(in, x, h);
        ants.push_back({x, x, h == 'L' ? -1 : 1});
        if (seen.odd_heading < 0 && h != 'L' && h != 'R') seen.odd_heading = static_cast<unsigned char>(h);
        if (ended(in)) {
            seen.entries = i - 1;
            repeat_last(ants, n);
            break;
        }
    }
    return ants;
}

// Answers every instance of one input on out, until it ends; false where a
// fault ended it first, which has been said. The input variables start
// afresh, as in a run of its own.
inline bool answer_all(input& in, const request& asked, std::ostream& out) {
    const bool strict = asked.strict;
    int n = 0;
    try {
        int l = 0;
        int x = 0;
        char h = 0;
        skip_bom(in);
        const auto header = strict ? read_posed_header : read_header;
        header(in, l, n);
        while (!ended(in)) {
            check_header(in, n);
            if (n > 0) {
                reading seen{"", l, n};
                array<ant> ants =
                    strict ? read_ants<true>(in, l, n, x, h, seen) : read_ants<false>(in, l, n, x, h, seen);
                std::sort(ants.begin(), ants.end());
                if (strict) one_per_spot(ants, in);
                if (asked.draw) {
                    // With several files, a picture's head line says which one it is from.
                    seen.title =
                        (asked.files.size() > 1 ? in.name + ": " : "") + "instance " + std::to_string(in.instance);
                    draw(out, ants, seen, asked.picture);
                }
                count(out, ants, l);
            }
            ++in.instance;
            in.ant = 0;
            header(in, l, n);
        }
        return true;
    } catch (...) {
        say_fault(in, n);
        return false;
    }
}
