// The second solver, `_main`, which answers the same input as the program by
// moving the ants pass by pass (pass.hpp) instead of counting; and
// `print_ants`, which dumps a queue of ants for debugging. Nothing in the
// program calls those two: they are kept as a cross-check and a debugging aid.
//
// Uses ant.hpp, answer.hpp, pass.hpp, scan.hpp, entries.hpp, source.hpp,
// modes.hpp and instances.hpp.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iostream>
#include <ostream>
#include <vector>

#include "answer.hpp"
#include "ant.hpp"
#include "entries.hpp"
#include "instances.hpp"
#include "modes.hpp"
#include "pass.hpp"
#include "scan.hpp"
#include "source.hpp"

// Moves the ants pass by pass in doubled coordinates, so that ants meeting
// between two whole positions meet on a point; l2 is the doubled length. An
// instance whose last ant never reaches an end gets no line.
inline void simulate(std::ostream& out, std::vector<ant>& ants, int l2) {
    std::sort(ants.begin(), ants.end());
    std::deque<ant> line(ants.begin(), ants.end());
    for (long long t = 0; t <= l2 + 3LL; ++t) {
        const half_second h = walk_on(line, l2);
        if (!h.moved) return;
        if (!line.empty()) continue;
        if (h.left && h.right)
            return answer(out, std::min(h.left->start, h.right->start), std::max(h.left->start, h.right->start), t / 2);
        return answer(out, (h.left ? h.left : h.right)->start, t / 2);
    }
}

// Standard input to standard output, as the program reads and answers it
// without options.
inline int _main() {
    source bytes(0);
    input in;
    in.read(bytes);
    quiet_mode m;
    variables v;
    const bool read = read_to_end(in, m, v, [&] {
        each_instance(
            in, m, v, [&] { read_header(in, v.l, v.n); },
            [&] {
                // Doubled lengths and positions stay 32-bit, and so does the
                // pass bound l2 + 3; an instance beyond that gets no line. The
                // length stays as read: a header that fails to read repeats it.
                bool fits = v.l >= -(1 << 30) && v.l <= (1 << 30) - 2;
                const int l2 = fits ? 2 * v.l : 0;
                array<ant> entries = room_for(v.n);
                reading seen;
                read_entries(in, v, entries, seen);
                std::vector<ant> ants;
                ants.reserve(static_cast<std::size_t>(v.n));
                for (const ant& a : entries) {
                    int pos = 0;
                    fits = fits && !__builtin_mul_overflow(a.start, 2, &pos);
                    ants.push_back({a.start, pos, a.dir});
                }
                // The entries the input ended before repeat the last one read.
                ants.resize(static_cast<std::size_t>(v.n), ants.back());
                if (fits) simulate(std::cout, ants, l2);
                return true;
            });
    });
    return read ? 0 : 1;
}

// Takes its queue by value, so that a caller's queue is never touched.
inline void print_ants(std::deque<ant> ants) { // NOLINT(performance-unnecessary-value-param): the copy is the contract
    for (const ant& a : ants) std::cerr << a.start << "(pos " << a.pos << ", dir " << a.dir << "), ";
}
