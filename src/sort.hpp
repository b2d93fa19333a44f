// The sort of an instance's ants by position: a radix sort for all but the
// smallest instances, where the standard sort is faster.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>

#include "ant.hpp"

// From this many ants on, the radix sort is the faster: below it, clearing
// and summing its counts of 256 digits costs more than the comparisons it
// spares (bench/sorts.cpp measures both at every size).
constexpr std::size_t radix_from = 64;

// A position as an unsigned key in the same order: its sign bit flipped.
constexpr std::uint32_t radix_key(int pos) { return static_cast<std::uint32_t>(pos) ^ 0x80000000U; }

// Sorts the ants by position, ascending; ants at one position come in no
// particular order among themselves, and nothing that reads the sorted array
// may depend on it.
//
// A least significant digit first radix sort, 8 bits a pass, of keys
// counted from the smallest, so that only the bits in which the positions
// differ are passed over (positions within a stick of 10^9 take 4 passes,
// within one of 10^4, 2). Each ant is packed into 8 bytes for the passes,
// its key above its heading, which halves the scratch memory against
// moving the records themselves, and keeps the sort within the memory that
// the counting arrays take after it: the packed ants are 8 bytes against
// the record's 12, so the passes fit in the ants' own array and one scratch
// array of 8 bytes an ant. The first pass reads where the ants were packed
// and the last writes the records back in their order, so the packing goes
// into the ants' own array or the scratch array, whichever makes the last
// pass read the scratch array. The start is not packed: an ant as read still
// stands where it started, and an array where one does not (none in this
// program) takes the standard sort.
//
// Its loops over the ants are unrolled: counting and branching back were an
// eighth of the sort's instructions.
inline void sort_by_position(array<ant>& ants) {
    const std::size_t n = ants.size();
    if (n < radix_from) {
        std::sort(ants.begin(), ants.end());
        return;
    }
    ant* const records = ants.data();
    std::uint32_t lo = UINT32_MAX;
    std::uint32_t hi = 0;
    bool moved = false;
#pragma GCC unroll 4
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t k = radix_key(records[i].pos);
        lo = std::min(lo, k);
        hi = std::max(hi, k);
        moved |= records[i].start != records[i].pos;
    }
    if (moved) {
        std::sort(ants.begin(), ants.end());
        return;
    }
    if (lo == hi) return;
    const int digit_passes = (static_cast<int>(std::bit_width(hi - lo)) + 7) / 8;

    // The packed ants are copied with memcpy, as bytes: the ants' own array
    // holds ant records, which the packed values may not be read through.
    array<std::uint64_t> scratch(n);
    auto* const own = reinterpret_cast<unsigned char*>(records);
    auto* const spare = reinterpret_cast<unsigned char*>(scratch.data());
    unsigned char* from = digit_passes % 2 == 1 ? spare : own;
    unsigned char* to = from == own ? spare : own;

    // Every pass's counts come from the packing; the digits above the last
    // pass's are all 0, and are counted only so that the loop has no branch.
    std::size_t counts[4][256] = {};
#pragma GCC unroll 4
    for (std::size_t i = 0; i < n; ++i) {
        // Read whole before the packed value is written over its first bytes.
        const std::uint32_t k = radix_key(records[i].pos) - lo;
        const std::uint64_t packed = std::uint64_t{k} << 32 | static_cast<std::uint32_t>(records[i].dir);
        ++counts[0][k & 0xffU];
        ++counts[1][(k >> 8) & 0xffU];
        ++counts[2][(k >> 16) & 0xffU];
        ++counts[3][k >> 24];
        std::memcpy(from + 8 * i, &packed, 8);
    }
    for (int p = 0; p < digit_passes; ++p) {
        // Each digit's count becomes the index where its first ant goes.
        std::size_t* const next = counts[p];
        for (std::size_t d = 0, at = 0; d < 256; ++d) at += std::exchange(next[d], at);
        const int shift = 32 + 8 * p;
        if (p + 1 < digit_passes) {
#pragma GCC unroll 4
            for (std::size_t i = 0; i < n; ++i) {
                std::uint64_t packed = 0;
                std::memcpy(&packed, from + 8 * i, 8);
                std::memcpy(to + 8 * next[(packed >> shift) & 0xffU]++, &packed, 8);
            }
            std::swap(from, to);
        } else {
#pragma GCC unroll 4
            for (std::size_t i = 0; i < n; ++i) {
                std::uint64_t packed = 0;
                std::memcpy(&packed, from + 8 * i, 8);
                const int pos = static_cast<int>((static_cast<std::uint32_t>(packed >> 32) + lo) ^ 0x80000000U);
                records[next[(packed >> shift) & 0xffU]++] = {pos, pos, static_cast<int>(packed & 0xffffffffU)};
            }
        }
    }
}
