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

    // The time of the last fall: the longer of the walks of the leftmost
    // right-facing ant to the right end and of the rightmost left-facing ant
    // to the left end, as if neither turned; -1 for an ant that is not there.
    long long time = 0;
    int leftmost_right = 0;
    while (leftmost_right < n && ants[leftmost_right].dir != 1) ++leftmost_right;
    if (leftmost_right == n)
        leftmost_right = -1;
    else
        time = std::max(0LL, static_cast<long long>(l) - ants[leftmost_right].pos);
    int rightmost_left = n - 1;
    while (rightmost_left >= 0 && ants[rightmost_left].dir != -1) --rightmost_left;
    if (rightmost_left >= 0) time = std::max(time, static_cast<long long>(ants[rightmost_left].pos));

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

    // The ants that leave last by each end: by the right end, the first ant
    // with more ants facing right up to it than facing left after it; by the
    // left end, the last with more facing left from it on than facing right
    // before it. -1 where no ant leaves by that end.
    int last_off_right = 0;
    while (last_off_right < n &&
           rights_before[last_off_right] + (ants[last_off_right].dir == 1) <= lefts_after[last_off_right])
        ++last_off_right;
    if (last_off_right == n) last_off_right = -1;
    int last_off_left = n - 1;
    while (last_off_left >= 0 &&
           lefts_after[last_off_left] + (ants[last_off_left].dir == -1) <= rights_before[last_off_left])
        --last_off_left;

    if (last_off_right == -1) return answer(out, ants[last_off_left].start, time);
    if (last_off_left == -1) return answer(out, ants[last_off_right].start, time);
    // Both ends see their last ant at once where the two walks take as long.
    const int right = ants[last_off_right].start;
    const int left = ants[last_off_left].start;
    const long long walks = static_cast<long long>(ants[leftmost_right].pos) + ants[rightmost_left].pos;
    if (walks == l) return answer(out, std::min(right, left), std::max(right, left), time);
    answer(out, walks < l ? right : left, time);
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
