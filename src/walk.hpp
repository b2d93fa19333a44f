// The second solver, `_main`, which answers the same input as the program by
// moving the ants pass by pass (pass.hpp) instead of counting; and
// `print_ants`, which dumps a queue of ants for debugging. Nothing in the
// program calls those two: they are kept as a cross-check and a debugging aid.
//
// Uses ant.hpp, answer.hpp, pass.hpp, scan.hpp, posed.hpp and instances.hpp.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iostream>
#include <optional>
#include <ostream>
#include <vector>

#include "answer.hpp"
#include "ant.hpp"
#include "instances.hpp"
#include "pass.hpp"
#include "posed.hpp"
#include "scan.hpp"

// Moves the ants pass by pass in doubled coordinates, so that ants meeting
// between two whole positions meet on a point; l2 is the doubled length. An
// instance whose last ant never reaches an end gets no line.
inline void simulate(std::ostream& out, std::vector<ant>& ants, int l2) {
    std::sort(ants.begin(), ants.end());
    std::deque<ant> line(ants.begin(), ants.end());
    for (long long t = 0; t <= l2 + 3LL; ++t) {
        if (!pass(line)) return;
        // Empty, not a start of -1, when no ant fell at the left end: an ant
        // may be given at -1.
        std::optional<int> left_start;
        if (line.front().pos == -1) {
            left_start = line.front().start;
            if (line.size() == 1) return answer(out, *left_start, t / 2);
            line.pop_front();
        }
        if (line.back().pos == l2 + 1) {
            const int start = line.back().start;
            if (line.size() == 1) {
                if (!left_start) return answer(out, start, t / 2);
                return answer(out, std::min(start, *left_start), std::max(start, *left_start), t / 2);
            }
            line.pop_back();
        }
    }
}

// Standard input to standard output, as the program reads and answers it
// without options.
inline int _main() {
    input in;
    findings f;
    variables v;
    try {
        each_instance(
            in, f, v, [&] { read_header(in, v.l, v.n); },
            [&] {
                // Doubled lengths and positions stay 32-bit, and so does the
                // pass bound l2 + 3; an instance beyond that gets no line. The
                // length stays as read: a header that fails to read repeats it.
                bool fits = v.l >= -(1 << 30) && v.l <= (1 << 30) - 2;
                const int l2 = fits ? 2 * v.l : 0;
                std::vector<ant> ants;
                ants.reserve(static_cast<std::size_t>(v.n));
                for (in.ant = 1; in.ant <= v.n; ++in.ant) {
                    read_entry(in, v.x, v.h);
                    int pos = 0;
                    fits = fits && !__builtin_mul_overflow(v.x, 2, &pos);
                    ants.push_back({v.x, pos, v.h == 'L' ? -1 : 1});
                }
                if (fits) simulate(std::cout, ants, l2);
                return true;
            });
        return 0;
    } catch (...) {
        say_fault(in, f, v.n);
        return 1;
    }
}

// Takes its queue by value, so that a caller's queue is never touched.
inline void print_ants(std::deque<ant> ants) { // NOLINT(performance-unnecessary-value-param): the copy is the contract
    for (const ant& a : ants) std::cerr << a.start << "(pos " << a.pos << ", dir " << a.dir << "), ";
}
