// The arrays of the instances as the allocator sees them: a run of small
// instances takes no allocation for each, the blocks kept between instances
// are few and small, and a large array is unmapped when its instance is
// done. A program of its own, since it replaces the global allocation
// functions with ones that count.

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <random>
#include <streambuf>
#include <string>

#include "batch.hpp"
#include "seed.hpp"

namespace {

std::size_t allocations = 0; // calls of operator new
long long held = 0;          // bytes that live allocations hold

} // namespace

void* operator new(std::size_t size) {
    void* const block = std::malloc(size == 0 ? 1 : size);
    if (!block) throw std::bad_alloc();
    ++allocations;
    held += static_cast<long long>(malloc_usable_size(block));
    return block;
}

void operator delete(void* block) noexcept {
    if (block) held -= static_cast<long long>(malloc_usable_size(block));
    std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }

namespace {

// Takes all that is written and keeps none of it.
struct nowhere : std::streambuf {
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char* /*text*/, std::streamsize n) override { return n; }
};

// Instances of the given sizes, posed: distinct positions on a stick three
// times as long as they are many.
std::string posed(const std::vector<int>& sizes, std::mt19937& rng) {
    std::string text;
    for (const int n : sizes) {
        text += std::to_string(3 * n) + " " + std::to_string(n) + "\n";
        for (int i = 0; i < n; ++i)
            text += std::to_string(3 * i + static_cast<int>(rng() % 3)) + ((rng() & 1) != 0 ? " L\n" : " R\n");
    }
    return text;
}

struct counted {
    std::size_t allocations = 0;
    long long held = 0; // bytes held after the run that were not before it
};

// Answers the text without options, counting what the run allocates.
counted answer(std::string text) {
    source bytes(text.data(), text.size());
    nowhere sink;
    std::ostream out(&sink);
    input in;
    in.read(bytes);
    in.err = &out;
    const request asked;
    const std::size_t allocations_before = allocations;
    const long long held_before = held;
    const bool read = answer_all(in, asked, out);
    const counted got{allocations - allocations_before, held - held_before};
    EXPECT_TRUE(read);
    return got;
}

TEST(Memory, SmallInstancesTakeNoAllocationEach) {
    std::mt19937 rng(test_seed());
    std::vector<int> sizes;
    for (int k = 0; k < 1000; ++k) sizes.insert(sizes.end(), {10, 100}); // with the radix sort's scratch
    const counted got = answer(posed(sizes, rng));
    // The first instances fill the shelf; after them, nothing.
    EXPECT_LE(got.allocations, 8U) << "for " << sizes.size() << " instances";
}

TEST(Memory, BlocksKeptBetweenInstancesAreFewAndSmall) {
    std::mt19937 rng(test_seed());
    // Blocks of every size the shelf takes and of sizes it must give back.
    const counted got = answer(posed({10, 1000, 30000, 80000, 150000, 10, 200000}, rng));
    EXPECT_LE(got.held, 4 * (1 << 20) + 4096) << "bytes kept after the run";
}

TEST(Memory, LargeArraysUnmappedWhenDone) {
    const long page = sysconf(_SC_PAGESIZE);
    for (const int n : {1 << 19, 1 << 21}) {
        std::uintptr_t at = 0;
        {
            array<ant> ants = room_for(n);
            ants.resize(static_cast<std::size_t>(n));
            at = reinterpret_cast<std::uintptr_t>(ants.data());
        }
        unsigned char resident = 0;
        void* const first_page = reinterpret_cast<void*>(at / static_cast<std::uintptr_t>(page) * page);
        EXPECT_EQ(mincore(first_page, static_cast<std::size_t>(page), &resident), -1) << n << " ants";
        EXPECT_EQ(errno, ENOMEM) << n << " ants: the block is still mapped";
    }
}

} // namespace
