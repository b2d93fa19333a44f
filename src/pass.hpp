// The walk itself: the ants moved pass by pass, half a unit at a time, as
// --draw and the page show them and the second solver answers by them.
// Positions are doubled, so that two ants that meet between whole positions
// meet on a point.
//
// Uses ant.hpp.
#pragma once

#include <deque>
#include <iterator>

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
