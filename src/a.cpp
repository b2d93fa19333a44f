// ants: for every instance of ants walking on a stick, after how many seconds
// the last ant falls down, and which ant (or which two) that is.
//
// Reads instances from standard input until it ends and writes one answer line
// for each.  `main` answers by counting; `_main` answers the same input by
// moving the ants pass by pass and `print_ants` dumps a queue of them, both
// kept beside it as a cross-check and a debugging aid.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "read.hpp"

// Where these are missing, the program does without what they give: streams
// that skip their locks, and huge pages for large arrays.
#if __has_include(<stdio_ext.h>)
#include <stdio_ext.h>
#endif
#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

struct ant {
    int start; // where it stood when read; names it in answers
    int pos;
    int dir; // -1 towards 0, +1 towards the length
};

bool operator<(const ant& a, const ant& b) { return a.pos < b.pos; }

// A lost answer must not end in exit status 0.
void check_output() {
    if (!std::cout) throw std::system_error(errno, std::generic_category(), "standard output");
}

// Times are 64-bit: the length minus a negative position leaves the 32-bit range.
void answer(int start, long long time) {
    std::cout << "The last ant will fall down in " << time << " seconds - started at " << start << "." << std::endl;
    check_output();
}

void answer(int first, int second, long long time) {
    std::cout << "The last ant will fall down in " << time << " seconds - started at " << first << " and " << second
              << "." << std::endl;
    check_output();
}

// The run is single-threaded: the lock that the standard streams take around
// every conversion and insertion guards against nobody. Reading in 64 KiB
// blocks instead of the default 4 KiB spares most of the system calls.
// Each input stream gets a buffer of its own: standard input's stays in use
// while files are read.
using input_buffer = char[1 << 16];

void own_input(std::FILE* file, input_buffer& buffer) {
    std::setvbuf(file, buffer, _IOFBF, sizeof buffer);
#ifdef FSETLOCKING_BYCALLER
    __fsetlocking(file, FSETLOCKING_BYCALLER);
#endif
}

void own_stdio() {
    static input_buffer buffer;
    own_input(stdin, buffer);
#ifdef FSETLOCKING_BYCALLER
    __fsetlocking(stdout, FSETLOCKING_BYCALLER);
#endif
}

// Says why the reading of an input ended before its end; called from a
// handler. An instance whose storage could not be had is named with the place
// of its header.
void say_fault(const input& in, int n) {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        std::cerr << "ants: " << where(in, in.header, 0) << ": out of memory for " << n << " ants\n";
    } catch (const std::exception& e) {
        std::cerr << "ants: " << e.what() << '\n';
    }
}

#include "command_line.hpp"

// Storage for the arrays of an instance. A large block is mapped on its own,
// aligned to 2 MiB and advised for transparent huge pages: the sort and the
// scans then walk hundreds of MB with one TLB entry and one page fault per
// 2 MiB instead of per 4 KiB. Where the kernel refuses the advice, the block
// is mapped all the same. Small blocks, and all blocks where there is no such
// advice, come from the ordinary allocator.
#ifdef MADV_HUGEPAGE
// Blocks are rounded up to whole huge pages, so only blocks of two huge pages
// and more are worth it.
constexpr std::size_t huge_page = std::size_t{2} << 20;
constexpr std::size_t large_block = 2 * huge_page;

constexpr std::size_t whole_huge_pages(std::size_t bytes) { return (bytes + huge_page - 1) / huge_page * huge_page; }

void* map_huge(std::size_t bytes) {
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

void* grab(std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    if (bytes >= large_block) return map_huge(bytes);
#endif
    return ::operator new(bytes);
}

void drop(void* block, [[maybe_unused]] std::size_t bytes) noexcept {
#ifdef MADV_HUGEPAGE
    if (bytes >= large_block) {
        munmap(block, whole_huge_pages(bytes));
        return;
    }
#endif
    ::operator delete(block);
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

// Ants never pass one another, so with k of them facing left the k leftmost
// leave by the left end and the rest by the right end; and meeting ants that
// reverse look like ants walking through, so the last fall comes either at
// l minus the leftmost right-facing position or at the rightmost left-facing one.
// The ants come sorted by position.
void count(const array<ant>& ants, int l) {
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

    // Left unzeroed, as the allocator leaves them.
    array<int> rights_before(ants.size());
    array<int> lefts_after(ants.size());
    for (int i = 0, rights = 0; i < n; ++i) {
        rights_before[i] = rights;
        rights += ants[i].dir == 1;
    }
    for (int i = n - 1, lefts = 0; i >= 0; --i) {
        lefts_after[i] = lefts;
        lefts += ants[i].dir == -1;
    }

    int c = 0;
    while (c < n && rights_before[c] + (ants[c].dir == 1) <= lefts_after[c]) ++c;
    if (c == n) c = -1;
    int d = n - 1;
    while (d >= 0 && lefts_after[d] + (ants[d].dir == -1) <= rights_before[d]) --d;

    if (c == -1) return answer(ants[d].start, t);
    if (d == -1) return answer(ants[c].start, t);
    const long long s = static_cast<long long>(ants[p].pos) + ants[q].pos;
    if (s == l) return answer(std::min(ants[c].start, ants[d].start), std::max(ants[c].start, ants[d].start), t);
    answer(s < l ? ants[c].start : ants[d].start, t);
}

// The count is what a header declares, not what the input holds: an instance
// cut short may declare far more ants than it has. The array is reserved whole
// where that can be had, so that the largest instances take no more memory
// than their ants need; where it cannot, it grows with the entries that come,
// and runs out only if they really are that many.
array<ant> room_for(int n) {
    array<ant> ants;
    try {
        ants.reserve(static_cast<std::size_t>(n));
    } catch (const std::bad_alloc&) { // the entries that come will tell
    }
    return ants;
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
void repeat_last(array<ant>& ants, int n) {
    const ant last = ants.back();
    const std::size_t missing = static_cast<std::size_t>(n) - ants.size();
    ants.insert(ants.end(), std::min(missing, ants.size()), last);
}

// One half-unit move; false where the position would leave the 32-bit range,
// which only an ant far off the stick can reach.
bool step(ant& a) { return !__builtin_add_overflow(a.pos, a.dir, &a.pos); }

// One pass: every ant moves half a unit, and two that stand on one point have
// met and turn back first. False where a position would leave the 32-bit range.
bool pass(std::deque<ant>& line) {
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

#include "draw.hpp"

// Two ants on one position are not a puzzle as posed. The entries are sorted
// by now, and no place is kept for each: the message points at the
// instance's header.
template <bool stop> void one_per_spot(const array<ant>& ants, input& in) {
    const auto twin =
        std::adjacent_find(ants.begin(), ants.end(), [](const ant& a, const ant& b) { return a.pos == b.pos; });
    if (twin != ants.end())
        complain<stop>(in, in.header, 0, [&] { return "more than one ant at position " + std::to_string(twin->pos); });
}

// How an input is read: as the conversions read it, unexamined (with
// --quiet); examined, with a warning where it is not as posed (by default);
// or examined and stopped there (with --strict).
enum class examined { not_at_all, warn, stop };

// The n entries of an instance on a stick of length l, into the last
// position and heading read; an instance cut short by the end of the input
// repeats its last entry.
template <examined how> array<ant> read_ants(input& in, int l, int n, int& x, char& h) {
    array<ant> ants = room_for(n);
    for (int i = 1; i <= n; ++i) {
        in.ant = i;
        if constexpr (how == examined::not_at_all)
            read_entry(in, x, h);
        else
            read_posed_entry<how == examined::stop>(in, x, h, n, l);
        ants.push_back({x, x, h == 'L' ? -1 : 1});
        if (ended(in)) {
            repeat_last(ants, n);
            break;
        }
    }
    return ants;
}

// Every instance of one input, until it ends.
template <examined how> void read_all(input& in, const request& asked, int& n) {
    int l = 0;
    int x = 0;
    char h = 0;
    skip_bom(in);
    const auto header = how == examined::not_at_all ? read_header : read_posed_header<how == examined::stop>;
    header(in, l, n);
    while (!ended(in)) {
        check_header(in, n);
        if (n > 0) {
            array<ant> ants = read_ants<how>(in, l, n, x, h);
            std::sort(ants.begin(), ants.end());
            // An instance already found not posed need not be looked at again.
            if (how != examined::not_at_all && in.unposed_last != in.instance)
                one_per_spot<how == examined::stop>(ants, in);
            if (asked.draw) draw(ants, l, in.instance, asked.colour);
            count(ants, l);
        }
        ++in.instance;
        in.ant = 0;
        header(in, l, n);
    }
}

// Answers every instance of one input, until it ends; false where a fault
// ended it first, which has been said. The input variables start afresh, as
// in a run of its own. Without --strict, the instances that were not posed
// are counted at the end, whichever it is.
bool answer_all(input& in, const request& asked) {
    int n = 0;
    bool read = true;
    try {
        if (asked.strict)
            read_all<examined::stop>(in, asked, n);
        else if (asked.quiet)
            read_all<examined::not_at_all>(in, asked, n);
        else
            read_all<examined::warn>(in, asked, n);
    } catch (...) {
        say_fault(in, n);
        read = false;
    }
    count_unposed(in);
    return read;
}

// A file named on the command line, or standard input for "-". One that
// cannot be opened or read is named with the reason, as cat names it.
bool answer_file(const std::string& name, const request& asked) {
    input in;
    if (name == "-") return answer_all(in, asked);
    in.file = std::fopen(name.c_str(), "r");
    in.name = name;
    if (!in.file) {
        std::cerr << "ants: " << name << ": " << std::strerror(errno) << '\n';
        return false;
    }
    static input_buffer buffer;
    own_input(in.file, buffer);
    const bool read = answer_all(in, asked);
    std::fclose(in.file);
    return read;
}

// Each file is a batch of its own, read in turn; a fault ends the reading of
// its file, and the next one is read. Only output that cannot be written
// ends the run at once.
int main(int argc, char** argv) {
    own_stdio();
    try {
        request asked;
        if (const int status = command_line(argc, argv, asked); status >= 0) return status;
        if (asked.files.empty()) asked.files.emplace_back("-");
        asked.colour = asked.draw && colour_wanted();
        int status = 0;
        for (const std::string& name : asked.files) {
            if (!answer_file(name, asked)) status = 1;
            if (!std::cout) return 1;
        }
        return status;
    } catch (const std::exception& e) { // the help or the version that cannot be written
        std::cerr << "ants: " << e.what() << '\n';
        return 1;
    }
}

// Moves the ants pass by pass in doubled coordinates, so that ants meeting
// between two whole positions meet on a point; l2 is the doubled length. An
// instance whose last ant never reaches an end gets no line.
void simulate(std::vector<ant>& ants, int l2) {
    std::sort(ants.begin(), ants.end());
    std::deque<ant> line(ants.begin(), ants.end());
    for (long long t = 0; t <= l2 + 3LL; ++t) {
        if (!pass(line)) return;
        // Empty, not a start of -1, when no ant fell at the left end: an ant
        // may be given at -1.
        std::optional<int> left_start;
        if (line.front().pos == -1) {
            left_start = line.front().start;
            if (line.size() == 1) return answer(*left_start, t / 2);
            line.pop_front();
        }
        if (line.back().pos == l2 + 1) {
            const int start = line.back().start;
            if (line.size() == 1) {
                if (!left_start) return answer(start, t / 2);
                return answer(std::min(start, *left_start), std::max(start, *left_start), t / 2);
            }
            line.pop_back();
        }
    }
}

int _main() {
    input in;
    int n = 0;
    try {
        int l = 0;
        int x = 0;
        char h = 0;
        skip_bom(in);
        read_header(in, l, n);
        while (!ended(in)) {
            check_header(in, n);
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
                if (fits) simulate(ants, l2);
            }
            ++in.instance;
            in.ant = 0;
            read_header(in, l, n);
        }
        return 0;
    } catch (...) {
        say_fault(in, n);
        return 1;
    }
}

// Takes its queue by value, so that a caller's queue is never touched.
void print_ants(std::deque<ant> ants) { // NOLINT(performance-unnecessary-value-param): the copy is the contract
    for (const ant& a : ants) std::cerr << a.start << "(pos " << a.pos << ", dir " << a.dir << "), ";
}
