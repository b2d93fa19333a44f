// The walk itself: the ants moved pass by pass, half a unit at a time, as
// --draw shows them. On it stands the second solver, `_main`, which answers
// the same input as the program by moving the ants instead of counting; and
// `print_ants`, which dumps a queue of ants for debugging. Nothing in the
// program calls those two: they are kept as a cross-check and a debugging aid.
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <iostream>
#include <iterator>
#include <optional>
#include <ostream>
#include <vector>

#include "answer.hpp"
#include "ant.hpp"
#include "posed.hpp"
#include "scan.hpp"

// One half-unit move; false where the position would leave the 32-bit range,
// which only an ant far off the stick can reach.
inline bool step(ant& a) { return !__builtin_add_overflow(a.pos, a.dir, &a.pos); }

// One pass: every ant moves half a unit, and two that stand on one point have
// met and turn back first. False where a position would leave the 32-bit range.
inline bool pass(std::deque<ant>& line) {
    for (auto a = line.begin(); a != line.end();) {
        const auto b = std::next(a);
        if (b != line.end() && b->pos == a->pos) {
            a->dir = -a->dir;
            b->dir = -b->dir;
            if (!step(*a) || !step(*b)) return false;
            a = std::next(b);
        } else {
            if (!step(*a)) return false;
            a = b;
        }
    }
    return true;
}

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
    int n = 0;
    try {
        int l = 0;
        int x = 0;
        char h = 0;
        skip_bom(in);
        read_header(in, l, n);
        while (!ended(in)) {
            check_header(in, f, n);
            // Doubled lengths and positions stay 32-bit, and so does the pass
            // bound l2 + 3; an instance beyond that gets no line. The length
            // stays as read: a header that fails to read repeats it.
            bool fits = l >= -(1 << 30) && l <= (1 << 30) - 2;
            const int l2 = fits ? 2 * l : 0;
            if (n > 0) {
                std::vector<ant> ants;
                ants.reserve(static_cast<std::size_t>(n));
                for (in.ant = 1; in.ant <= n; ++in.ant) {
                    read_entry(in, x, h);
                    int pos = 0;
                    fits = fits && !__builtin_mul_overflow(x, 2, &pos);
                    ants.push_back({x, pos, h == 'L' ? -1 : 1});
                }
                if (fits) simulate(std::cout, ants, l2);
            }
            ++in.instance;
            in.ant = 0;
            read_header(in, l, n);
        }
        return 0;
    } catch (...) {
        say_fault(in, f, n);
        return 1;
    }
}

// Takes its queue by value, so that a caller's queue is never touched.
inline void print_ants(std::deque<ant> ants) { // NOLINT(performance-unnecessary-value-param): the copy is the contract
    for (const ant& a : ants) std::cerr << a.start << "(pos " << a.pos << ", dir " << a.dir << "), ";
}
