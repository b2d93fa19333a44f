// The walk itself: the ants moved pass by pass, half a unit at a time, and
// falling off the ends, as --draw and the page show them and the second
// solver answers by them.
// Positions are doubled, so that two ants that meet between whole positions
// meet on a point.
//
// Uses ant.hpp.
#pragma once

#include <deque>
#include <iterator>
#include <optional>

#include "ant.hpp"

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

// What one half second of the walk did: whether every position stayed in the
// 32-bit range, and the ant that fell off each end, where one did.
struct half_second {
    bool moved = true;
    std::optional<ant> left, right;
};

// One half second of the walk on a stick of doubled length l2: a pass, then
// the ant at the left end falls where it stands on -1, and the one at the
// right end where it stands on l2 + 1, whatever their headings. The ants
// keep their order, so only those two can fall. When the last two fall in
// the same pass, one at each end, both are given.
inline half_second walk_on(std::deque<ant>& line, int l2) {
    half_second h;
    if (!pass(line)) {
        h.moved = false;
        return h;
    }
    if (line.front().pos == -1) {
        h.left = line.front();
        line.pop_front();
    }
    if (!line.empty() && line.back().pos == l2 + 1) {
        h.right = line.back();
        line.pop_back();
    }
    return h;
}
