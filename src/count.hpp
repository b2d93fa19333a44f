// The counting solver: the answer of an instance from one sort and a few
// scans, without moving any ant; and what an instance cut short by the end of
// its input becomes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ostream>

#include "answer.hpp"
#include "ant.hpp"

// Ants never pass one another, so with k of them facing left the k leftmost
// leave by the left end and the rest by the right end; and meeting ants that
// reverse look like ants walking through, so the last fall comes either at
// l minus the leftmost right-facing position or at the rightmost left-facing one.
// The ants come sorted by position.
inline void count(std::ostream& out, const array<ant>& ants, int l) {
    const int n = static_cast<int>(ants.size());

    long long t = 0;
    int p = 0;
    while (p < n && ants[p].dir != 1) ++p;
    if (p == n)
        p = -1;
    else
        t = std::max(0LL, static_cast<long long>(l) - ants[p].pos);
    int q = n - 1;
    while (q >= 0 && ants[q].dir != -1) --q;
    if (q >= 0) t = std::max(t, static_cast<long long>(ants[q].pos));

    // Left unzeroed, as the allocator leaves them. The loops that fill them
    // are unrolled: on a large instance, counting and branching back were a
    // third of their instructions.
    array<int> rights_before(ants.size());
    array<int> lefts_after(ants.size());
#pragma GCC unroll 4
    for (int i = 0, rights = 0; i < n; ++i) {
        rights_before[i] = rights;
        rights += ants[i].dir == 1;
    }
#pragma GCC unroll 4
    for (int i = n - 1, lefts = 0; i >= 0; --i) {
        lefts_after[i] = lefts;
        lefts += ants[i].dir == -1;
    }

    int c = 0;
    while (c < n && rights_before[c] + (ants[c].dir == 1) <= lefts_after[c]) ++c;
    if (c == n) c = -1;
    int d = n - 1;
    while (d >= 0 && lefts_after[d] + (ants[d].dir == -1) <= rights_before[d]) --d;

    if (c == -1) return answer(out, ants[d].start, t);
    if (d == -1) return answer(out, ants[c].start, t);
    const long long s = static_cast<long long>(ants[p].pos) + ants[q].pos;
    if (s == l) return answer(out, std::min(ants[c].start, ants[d].start), std::max(ants[c].start, ants[d].start), t);
    answer(out, s < l ? ants[c].start : ants[d].start, t);
}

// Once the input has ended inside an instance, every entry still missing
// repeats the last one read. Beyond as many copies as there are ants already,
// more cannot change the line, so no more are stored, and the work stays
// bounded by the input whatever count the header declares. The time, and
// whether each end has a last ant, depend on which positions and headings
// occur, not on how often. The ants named stand at the sorted places m and
// m - 1, with m ants facing left, and are named by their start, which all ants
// on one position share. Copies of a right-facing ant leave m alone and
// lengthen the run on their position, which covers place m once they
// outnumber the ants before it; copies of a left-facing ant move m on by as
// many places as they add at or before it, so that place m falls among them
// or keeps its distance past them.
inline void repeat_last(array<ant>& ants, int n) {
    const ant last = ants.back();
    const std::size_t missing = static_cast<std::size_t>(n) - ants.size();
    ants.insert(ants.end(), std::min(missing, ants.size()), last);
}
