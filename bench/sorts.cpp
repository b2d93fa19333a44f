// The sorts that an instance's ants could take, timed on the same records in
// one run, with the program's own (src/sort.hpp) among them: the standard
// sort; Boost.Sort's pdqsort_branchless and spreadsort; an in-place most
// significant digit first radix sort ("American flag", 8 bits a level); and
// a least significant digit first radix sort of the whole 12-byte records,
// which needs a scratch copy of them. Prints the median time of each, and
// the scratch memory it needs beside the ants; checks every result.
//
//   ants-sorts [ANTS [ROUNDS]]      records as bench/gen.cpp writes them:
//                                   distinct positions within 0..10^9
//   ants-sorts --sizes [ROUNDS]     nanoseconds an ant, the standard sort
//                                   and pdqsort_branchless against the
//                                   program's radix sort at each size, on
//                                   many arrays of that size: where the
//                                   radix sort overtakes the standard sort
//
// The records live in the program's own arrays (ant.hpp), huge pages and
// all; the time of each sort includes that of its scratch memory, which is
// fresh for every run, as it is for each instance in the program.

#include <boost/sort/pdqsort/pdqsort.hpp>
#include <boost/sort/spreadsort/integer_sort.hpp>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "ant.hpp"
#include "sort.hpp"

namespace {

using clock = std::chrono::steady_clock;

// In-place MSD radix sort: the digit of 8 bits below the highest bit in
// which the range's keys differ, each ant swapped into its digit's place
// ("American flag"), then each digit's ants alike, down to 64 ants, which
// take the standard sort.
void american_flag(ant* a, std::size_t n) {
    if (n < 64) {
        std::sort(a, a + n);
        return;
    }
    std::uint32_t lo = UINT32_MAX;
    std::uint32_t hi = 0;
    for (std::size_t i = 0; i < n; ++i) {
        lo = std::min(lo, radix_key(a[i].pos));
        hi = std::max(hi, radix_key(a[i].pos));
    }
    if (lo == hi) return;
    const int varying = std::bit_width(lo ^ hi);
    const int shift = std::max(0, varying - 8);
    const std::uint32_t base = lo >> shift;
    const auto digit = [&](const ant& x) { return (radix_key(x.pos) >> shift) - base; };
    std::size_t count[256] = {};
    for (std::size_t i = 0; i < n; ++i) ++count[digit(a[i])];
    std::size_t head[256];
    std::size_t tail[256];
    for (std::size_t d = 0, at = 0; d < 256; ++d) {
        head[d] = at;
        at += count[d];
        tail[d] = at;
    }
    for (std::size_t d = 0; d < 256; ++d) {
        while (head[d] < tail[d]) {
            ant v = a[head[d]];
            for (std::size_t e = digit(v); e != d; e = digit(v)) std::swap(v, a[head[e]++]);
            a[head[d]++] = v;
        }
    }
    if (shift == 0) return;
    for (std::size_t d = 0, at = 0; d < 256; at += count[d++])
        if (count[d] > 1) american_flag(a + at, count[d]);
}

// LSD radix sort of the records themselves, 8 bits a pass, through a scratch
// array as large as the ants.
void records_lsd(ant* a, std::size_t n) {
    array<ant> scratch(n);
    std::size_t count[4][256] = {};
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t k = radix_key(a[i].pos);
        for (int p = 0; p < 4; ++p) ++count[p][(k >> (8 * p)) & 0xffU];
    }
    ant* from = a;
    ant* to = scratch.data();
    for (int p = 0; p < 4; ++p) {
        if (std::find(std::begin(count[p]), std::end(count[p]), n) != std::end(count[p])) continue;
        for (std::size_t d = 0, at = 0; d < 256; ++d) at += std::exchange(count[p][d], at);
        for (std::size_t i = 0; i < n; ++i) to[count[p][(radix_key(from[i].pos) >> (8 * p)) & 0xffU]++] = from[i];
        std::swap(from, to);
    }
    if (from != a) std::copy(from, from + n, a);
}

struct shifted {
    int operator()(const ant& x, unsigned offset) const { return x.pos >> offset; }
};

struct candidate {
    const char* name;
    const char* scratch; // memory beside the ants, an ant
    void (*sort)(array<ant>&);
};

const candidate candidates[] = {
    {"std::sort", "0", [](array<ant>& a) { std::sort(a.begin(), a.end()); }},
    {"boost pdqsort_branchless", "0", [](array<ant>& a) { boost::sort::pdqsort_branchless(a.begin(), a.end()); }},
    {"boost spreadsort", "< 1 B",
     [](array<ant>& a) { boost::sort::spreadsort::integer_sort(a.begin(), a.end(), shifted()); }},
    {"MSD in place, 8 bits", "0", [](array<ant>& a) { american_flag(a.data(), a.size()); }},
    {"LSD of records, 8 bits", "12 B", [](array<ant>& a) { records_lsd(a.data(), a.size()); }},
    {"ants: LSD packed, 8 bits", "8 B", sort_by_position},
};

// Ants as bench/gen.cpp places them: one in every slice of 0..10^9, in
// random order with random headings, each standing where it started.
std::vector<ant> ants_of(std::size_t n, std::mt19937_64& rng) {
    const long slice = 1000000001L / static_cast<long>(n);
    std::vector<ant> all(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int x =
            static_cast<int>(static_cast<long>(i) * slice + std::uniform_int_distribution<long>(0, slice - 1)(rng));
        all[i] = {x, x, (rng() & 1) != 0 ? 1 : -1};
    }
    std::shuffle(all.begin(), all.end(), rng);
    return all;
}

bool sorted_alike(const array<ant>& got, std::vector<ant> given) {
    const auto whole = [](const ant& a, const ant& b) {
        return std::tie(a.pos, a.start, a.dir) < std::tie(b.pos, b.start, b.dir);
    };
    if (!std::is_sorted(got.begin(), got.end())) return false;
    std::vector<ant> mine(got.begin(), got.end());
    std::sort(mine.begin(), mine.end(), whole);
    std::sort(given.begin(), given.end(), whole);
    return std::equal(mine.begin(), mine.end(), given.begin(), given.end(), [](const ant& a, const ant& b) {
        return a.start == b.start && a.pos == b.pos && a.dir == b.dir;
    });
}

int one_size(std::size_t n, int rounds) {
    std::mt19937_64 rng(20261215);
    const std::vector<ant> given = ants_of(n, rng);
    array<ant> work(n);
    std::vector<std::vector<double>> ms(std::size(candidates));
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t c = 0; c < std::size(candidates); ++c) {
            std::copy(given.begin(), given.end(), work.begin());
            const auto start = clock::now();
            candidates[c].sort(work);
            ms[c].push_back(std::chrono::duration<double, std::milli>(clock::now() - start).count());
            if (round == 0 && !sorted_alike(work, given)) {
                std::fprintf(stderr, "ants-sorts: %s sorted wrong\n", candidates[c].name);
                return 1;
            }
        }
    }
    std::printf("%zu ants (%.1f MB of records), median of %d runs each, alternated:\n", n,
                static_cast<double>(n * sizeof(ant)) / 1e6, rounds);
    std::printf("  %-26s %9s %9s\n", "sort", "ms", "scratch");
    for (std::size_t c = 0; c < std::size(candidates); ++c) {
        std::sort(ms[c].begin(), ms[c].end());
        std::printf("  %-26s %9.1f %9s\n", candidates[c].name, ms[c][ms[c].size() / 2], candidates[c].scratch);
    }
    return 0;
}

// Where the radix sort overtakes the standard sort: each size's arrays
// sorted one after another, as the instances of a batch are.
int sizes(int rounds) {
    constexpr std::size_t total = 1 << 20;
    std::mt19937_64 rng(20261215);
    std::printf("ns an ant, best of %d runs, over %zu ants in arrays of each size:\n", rounds, total);
    std::printf("  %7s %10s %10s %10s\n", "ants", "std::sort", "pdqsort_b", "radix");
    for (const std::size_t n : {8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 128, 192, 256, 512, 1024, 4096, 16384}) {
        std::vector<std::vector<ant>> given;
        for (std::size_t k = 0; k < total / n; ++k) given.push_back(ants_of(n, rng));
        std::vector<array<ant>> work(given.size(), array<ant>(n));
        double best[3] = {1e300, 1e300, 1e300};
        for (int round = 0; round < rounds; ++round) {
            for (int c = 0; c < 3; ++c) {
                for (std::size_t k = 0; k < given.size(); ++k)
                    std::copy(given[k].begin(), given[k].end(), work[k].begin());
                const auto start = clock::now();
                for (array<ant>& a : work) {
                    if (c == 0) std::sort(a.begin(), a.end());
                    if (c == 1) boost::sort::pdqsort_branchless(a.begin(), a.end());
                    if (c == 2) radix_sort(a);
                }
                const double ns = std::chrono::duration<double, std::nano>(clock::now() - start).count();
                best[c] = std::min(best[c], ns / static_cast<double>(given.size() * n));
                for (std::size_t k = 0; k < given.size(); ++k)
                    if (!sorted_alike(work[k], given[k])) {
                        std::fprintf(stderr, "ants-sorts: wrong at %zu ants\n", n);
                        return 1;
                    }
            }
        }
        std::printf("  %7zu %10.1f %10.1f %10.1f\n", n, best[0], best[1], best[2]);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--sizes") == 0) return sizes(argc > 2 ? std::atoi(argv[2]) : 5);
    const long n = argc > 1 ? std::atol(argv[1]) : 5000000;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 5;
    if (n < 1 || rounds < 1) {
        std::fprintf(stderr, "usage: ants-sorts [ANTS [ROUNDS]] | --sizes [ROUNDS]\n");
        return 2;
    }
    return one_size(static_cast<std::size_t>(n), rounds);
}
