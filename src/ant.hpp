// The one record of the program, an ant, and the storage of an instance's
// ants and counts.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>
#include <vector>

// Where it is missing, the arrays do without huge pages.
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

struct ant {
    int start; // where it stood when read; names it in answers
    int pos;
    int dir; // -1 towards 0, +1 towards the length
};

inline bool operator<(const ant& a, const ant& b) { return a.pos < b.pos; }

// An instance as it was read, for its picture and the page: what its header
// declared, and what the reader saw of its entries besides the ants.
struct reading {
    int length = 0;
    int count = 0;        // the ants its header declares
    int entries = 0;      // read whole before the input ended, or count where it did not end
    int odd_heading = -1; // the first heading read that is neither L nor R, as a byte; -1 for none
};

// Storage for the arrays of an instance. A large block is mapped on its own,
// aligned to 2 MiB and advised for transparent huge pages: the sort and the
// scans then walk hundreds of MB with one TLB entry and one page fault per
// 2 MiB instead of per 4 KiB. Where the kernel refuses the advice, the block
// is mapped all the same, and it is unmapped as soon as its array is done, so
// that a large instance gives its memory back before the next is read.
// Small blocks, and all blocks where there is no such advice, come from the
// ordinary allocator, and are kept for the next instance (below).
#ifdef MADV_HUGEPAGE
// Blocks are rounded up to whole huge pages, so only blocks of two huge pages
// and more are worth it.
constexpr std::size_t huge_page = std::size_t{2} << 20;
constexpr std::size_t large_block = 2 * huge_page;

constexpr std::size_t whole_huge_pages(std::size_t bytes) { return (bytes + huge_page - 1) / huge_page * huge_page; }

inline void* map_huge(std::size_t bytes) {
    const std::size_t size = whole_huge_pages(bytes);
    // Mapped a huge page longer than asked, so that an aligned block lies
    // within; the ends on either side of it are given back.
    void* const mapped = mmap(nullptr, size + huge_page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    char* const first = static_cast<char*>(mapped);
    char* const block = first + (huge_page - reinterpret_cast<std::uintptr_t>(first) % huge_page) % huge_page;
    if (block != first) munmap(first, static_cast<std::size_t>(block - first));
    munmap(block + size, static_cast<std::size_t>(first + huge_page - block));
    madvise(block, size, MADV_HUGEPAGE);
    return block;
}
#endif

// Every instance makes its arrays afresh (the ants, the sort's scratch, the
// two counts), and on a run of small instances a call to the allocator and
// one to free them for each array showed in the profile beside the reading.
// So a small block given back is kept on a shelf of four, the arrays of one
// instance, and lent to the next array that fits in it: the ants' array of
// the next instance takes the block of this one's. A block is lent whole to
// an array that may be smaller, so it carries its size in front of it. Only
// blocks of at most a MiB are kept, so that an idle run holds a few MiB at
// most; larger ones go back to the allocator when their array is done.
constexpr std::size_t kept_most = std::size_t{1} << 20;

struct kept_block {
    std::byte* block = nullptr; // its header; null for an empty place
    std::size_t bytes = 0;      // what it holds after the header
};

using shelf_of_blocks = std::array<kept_block, 4>;

inline shelf_of_blocks& shelf() {
    static shelf_of_blocks blocks;
    return blocks;
}

// Room for the size, at the alignment that operator new gives.
constexpr std::size_t block_header = alignof(std::max_align_t);

// The first kept block that the array fits in, or a new one.
inline void* lend(std::size_t bytes) {
    shelf_of_blocks& kept = shelf();
    kept_block* const end = kept.data() + kept.size();
    kept_block* const fit =
        std::find_if(kept.data(), end, [bytes](const kept_block& k) { return k.block && k.bytes >= bytes; });
    if (fit != end) return std::exchange(fit->block, nullptr) + block_header;
    if (bytes > SIZE_MAX - block_header) throw std::bad_alloc();
    auto* const block = static_cast<std::byte*>(::operator new(bytes + block_header));
    std::memcpy(block, &bytes, sizeof bytes);
    return block + block_header;
}

// Kept in the first empty place, or in place of the smallest block where
// it is larger, which goes back to the allocator instead; else it goes back
// itself.
inline void keep(void* lent) noexcept {
    std::byte* block = static_cast<std::byte*>(lent) - block_header;
    std::size_t bytes = 0;
    std::memcpy(&bytes, block, sizeof bytes);
    if (bytes <= kept_most) {
        kept_block* smallest = nullptr;
        for (kept_block& k : shelf()) {
            if (!k.block) {
                k = {block, bytes};
                return;
            }
            if (!smallest || k.bytes < smallest->bytes) smallest = &k;
        }
        if (smallest->bytes < bytes) {
            std::swap(smallest->block, block);
            smallest->bytes = bytes;
        }
    }
    ::operator delete(block);
}

inline void* grab(std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    if (bytes >= large_block) return map_huge(bytes);
#endif
    return lend(bytes);
}

inline void drop(void* block, [[maybe_unused]] std::size_t bytes) noexcept {
#ifdef MADV_HUGEPAGE
    if (bytes >= large_block) {
        munmap(block, whole_huge_pages(bytes));
        return;
    }
#endif
    keep(block);
}

// The allocator of an instance's arrays. Elements made without a value are
// left uninitialised: the count arrays are written by their scans before they
// are read, and zeroing them first would be one more pass over memory as
// large as the ants.
template <class T> struct pages {
    using value_type = T;
    pages() = default;
    template <class U> explicit pages(const pages<U>& /*other*/) noexcept {}
    T* allocate(std::size_t n) {
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(grab(n * sizeof(T)));
    }
    void deallocate(T* block, std::size_t n) noexcept { drop(block, n * sizeof(T)); }
    template <class U> void construct(U* at) noexcept { ::new (static_cast<void*>(at)) U; }
    template <class U, class... A> void construct(U* at, A&&... a) {
        ::new (static_cast<void*>(at)) U(std::forward<A>(a)...);
    }
    friend bool operator==(const pages& /*a*/, const pages& /*b*/) { return true; }
};

template <class T> using array = std::vector<T, pages<T>>;

// The count is what a header declares, not what the input holds: an instance
// cut short may declare far more ants than it has. The array is reserved whole
// where that can be had, so that the largest instances take no more memory
// than their ants need; where it cannot, it grows with the entries that come,
// and runs out only if they really are that many.
inline array<ant> room_for(int n) {
    array<ant> ants;
    try {
        ants.reserve(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) { // the entries that come will tell
    }
    return ants;
}
