// The sort of an instance's ants by position: a radix sort for all but the
// smallest instances, where the standard sort is faster.
#pragma once

#include <algorithm>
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

// An ant packed into 8 bytes for the passes: its key above its heading. The
// start is not packed: an ant as read still stands where it started.
constexpr std::uint64_t packed(std::uint32_t key, int dir) {
    return std::uint64_t{key} << 32 | static_cast<std::uint32_t>(dir);
}

constexpr ant unpacked(std::uint64_t bits) {
    const int pos = static_cast<int>(static_cast<std::uint32_t>(bits >> 32) ^ 0x80000000U);
    return {pos, pos, static_cast<int>(bits & 0xffffffffU)};
}

// The ants sorted by position by a least significant digit first radix
// sort, at any size (sort_by_position below takes it from radix_from ants
// on), 8 bits a pass, which passes over only the digits in which the
// positions differ (those within a stick of 10^9 take 4 passes, within one
// of 60,000, 2). One look at every ant
// counts every digit, and tells whether each stands where it started: an
// array where one does not (none in this program) takes the standard sort.
//
// The passes move the ants packed into 8 bytes against the record's 12,
// which halves the scratch memory against moving the records, and keeps the
// sort within the memory that the counting arrays take after it: the passes
// take turns between one scratch array of 8 bytes an ant and the ants' own
// array, which the packed ants fit in. The first pass reads the records and
// packs them as it moves them into the scratch array; where the passes are
// even in number, the last reads the scratch array and writes the records
// back in their order; where they are odd, the last leaves the scratch
// array sorted, and the records are written back from it in a sequential
// pass. Packed ants in the ants' own array are copied with memcpy, as bytes:
// that array holds ant records, which they may not be read through.
//
// Its loops over the ants are unrolled: counting and branching back were an
// eighth of the sort's instructions.
inline void radix_sort(array<ant>& ants) {
    const std::size_t n = ants.size();
    if (n < 2) return;
    ant* const records = ants.data();
    std::size_t counts[4][256] = {};
    bool moved = false;
#pragma GCC unroll 4
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t k = radix_key(records[i].pos);
        ++counts[0][k & 0xffU];
        ++counts[1][(k >> 8) & 0xffU];
        ++counts[2][(k >> 16) & 0xffU];
        ++counts[3][k >> 24];
        moved |= records[i].start != records[i].pos;
    }
    if (moved) {
        std::sort(ants.begin(), ants.end());
        return;
    }
    // A digit that all the ants share leaves them in their order.
    int digits[4];
    int digit_passes = 0;
    const std::uint32_t first = radix_key(records[0].pos);
    for (int p = 0; p < 4; ++p) {
        if (counts[p][(first >> (8 * p)) & 0xffU] == n) continue;
        // Each digit's count becomes the index where its first ant goes.
        for (std::size_t d = 0, at = 0; d < 256; ++d) at += std::exchange(counts[p][d], at);
        digits[digit_passes++] = p;
    }
    if (digit_passes == 0) return;

    array<std::uint64_t> scratch(n);
    auto* const own = reinterpret_cast<unsigned char*>(records);
    auto* const spare = reinterpret_cast<unsigned char*>(scratch.data());
    {
        std::size_t* const next = counts[digits[0]];
        const int shift = 8 * digits[0];
#pragma GCC unroll 4
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t k = radix_key(records[i].pos);
            const std::uint64_t moving = packed(k, records[i].dir);
            std::memcpy(spare + 8 * next[(k >> shift) & 0xffU]++, &moving, 8);
        }
    }
    unsigned char* from = spare;
    unsigned char* to = own;
    for (int q = 1; q < digit_passes; ++q) {
        std::size_t* const next = counts[digits[q]];
        const int shift = 32 + 8 * digits[q];
        if (q == digit_passes - 1 && digit_passes % 2 == 0) {
#pragma GCC unroll 4
            for (std::size_t i = 0; i < n; ++i) {
                std::uint64_t moving = 0;
                std::memcpy(&moving, from + 8 * i, 8);
                records[next[(moving >> shift) & 0xffU]++] = unpacked(moving);
            }
            return;
        }
#pragma GCC unroll 4
        for (std::size_t i = 0; i < n; ++i) {
            std::uint64_t moving = 0;
            std::memcpy(&moving, from + 8 * i, 8);
            std::memcpy(to + 8 * next[(moving >> shift) & 0xffU]++, &moving, 8);
        }
        std::swap(from, to);
    }
#pragma GCC unroll 4
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t moving = 0;
        std::memcpy(&moving, spare + 8 * i, 8);
        records[i] = unpacked(moving);
    }
}

// Sorts the ants by position, ascending; ants at one position come in no
// particular order among themselves, and nothing that reads the sorted array
// may depend on it.
inline void sort_by_position(array<ant>& ants) {
    if (ants.size() < radix_from)
        std::sort(ants.begin(), ants.end());
    else
        radix_sort(ants);
}
