// The bytes of an input: read with read(2) (_read on Windows) into a buffer
// of the program's own, or copied from memory, a block at a time; and where
// each byte stands, worked out only when a message needs it.
//
// The reading keeps no line or column as it goes. It keeps the offsets of
// what a message may point at, and a place is counted from the bytes when it
// is asked for: from the start of the buffer, whose place is known, or, for
// an offset whose bytes a refill is about to overwrite, before it does
// (kept()). So a run that says nothing pays for no place, and one that says
// something pays for the bytes of one buffer.
//
// Uses utf8.hpp.
#pragma once

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>

#include "utf8.hpp"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

// Where a byte stands, as editors count: lines by LF from 1, columns from 1
// in characters of UTF-8, a tab moving on to the next of the stops every
// eight columns.
struct place {
    long long line = 1;
    long long column = 1;
};

constexpr bool same(place a, place b) { return a.line == b.line && a.column == b.column; }
constexpr bool before(place a, place b) { return a.line < b.line || (a.line == b.line && a.column < b.column); }

// A place, and the character of UTF-8 that may go on there: how many
// continuation bytes it still expects, and the range the next one must be
// in. A character of UTF-8 is one column, whatever its length; a byte that
// is not part of a well-formed one is a column of its own, as an editor
// shows it as a replacement character. An ASCII byte breaks any character
// that was going on.
struct counting {
    place at;
    int more = 0;
    int low = 0x80;
    int high = 0xbf;
};

// Byte c counted, where it is no line feed.
inline void count_byte(counting& c, int b) {
    if (b < 0x80) {
        c.more = 0;
        c.at.column = b == '\t' ? (c.at.column - 1) / 8 * 8 + 9 : c.at.column + 1;
    } else if (c.more > 0 && b >= c.low && b <= c.high) {
        --c.more;
        c.low = 0x80;
        c.high = 0xbf;
    } else {
        ++c.at.column;
        c.more = utf8_length(b) > 0 ? static_cast<int>(utf8_length(b)) - 1 : 0;
        c.low = utf8_low(b);
        c.high = utf8_high(b);
    }
}

// Bytes [from, to) counted: the line feeds at once, then the columns of the
// bytes after the last of them; a run of ASCII without a tab is as many
// columns as bytes.
inline void count_bytes(counting& c, const unsigned char* from, const unsigned char* to) {
    // In runs of 240, so that each run's count fits a byte, as the vector
    // units count them, sixteen bytes at a time.
    constexpr std::ptrdiff_t run_length = 240;
    long long lines = 0;
    const unsigned char* run = from;
    for (; to - run >= run_length; run += run_length) {
        unsigned char in_run = 0;
        for (std::ptrdiff_t i = 0; i < run_length; ++i) in_run = static_cast<unsigned char>(in_run + (run[i] == '\n'));
        lines += in_run;
    }
    for (; run < to; ++run) lines += *run == '\n';
    if (lines > 0) {
        c.at.line += lines;
        c.at.column = 1;
        c.more = 0;
        from = std::find(std::make_reverse_iterator(to), std::make_reverse_iterator(from), '\n').base();
    }
    bool plain = true;
    for (const unsigned char* b = from; b < to; ++b) plain &= *b < 0x80 && *b != '\t';
    if (plain) {
        if (to > from) c.more = 0;
        c.at.column += to - from;
        return;
    }
    for (; from < to; ++from) count_byte(c, *from);
}

// A read that failed, with errno's value: it ends the reading of its input.
// Left alone, it would look like the end of the input, so that the run ended
// as if all were well.
struct read_failed {
    int error = 0;
};

// Who is told before the buffer's bytes are given up or more are waited for:
// a warning that waits for the bytes after its fault.
struct refill_watch {
    void (*call)(void* who, const unsigned char* to) = nullptr;
    void* who = nullptr;
};

// The bytes of an input in a buffer of the program's own. The reader keeps
// where it stands (input, in scan.hpp) and hands it in when it wants more.
class source {
public:
    // Bytes readable after the end of those read, all zero: the end is
    // found by the first of them, which no byte of white space or digit
    // is, and eight bytes can be looked at at once anywhere before it.
    static constexpr std::size_t slack = 16;
    static constexpr std::size_t block = std::size_t{1} << 16;

    // A file descriptor, read as it comes.
    explicit source(int fd, std::size_t capacity = block) : fd_(fd), capacity_(capacity) { allocate(); }

    // Bytes in memory, the whole input, given a block at a time as a file
    // would give them.
    source(const char* bytes, std::size_t size, std::size_t capacity = block)
        : memory_(bytes), memory_left_(size), capacity_(capacity) {
        allocate();
    }

    source(const source&) = delete;
    source& operator=(const source&) = delete;

    // More bytes after end: the bytes from next on, not yet taken, move to
    // the buffer's start, and more are read after them; next and end then
    // stand in the buffer as it is. False where the input has ended, which
    // stays its end. A read interrupted by a signal is read again; a read
    // that fails throws read_failed. The places of the offsets in keep whose
    // bytes are about to be given up are counted first, and the watch, where
    // one is set, is told. The reader's next, end and bias stand in the
    // buffer as it is, read or not.
    template <std::size_t n>
    bool more(const unsigned char*& next, const unsigned char*& end, long long& bias,
              const std::array<long long, n>& keep) {
        next_ = next;
        if (ended_) return false;
        if (watch_.call) watch_.call(watch_.who, next);
        const long long given_up = offset_of(next);
        count_given_up(keep, next);
        const auto held = static_cast<std::size_t>(end_ - next);
        std::memmove(buffer_.get(), next, held);
        offset_ = given_up;
        counted_from_ = next = next_ = buffer_.get();
        end = end_ = next_ + held;
        bias = this->bias();
        const std::size_t size = fill(buffer_.get() + held, capacity_ - held);
        end = end_ += size;
        std::memset(buffer_.get() + held + size, 0, slack);
        if (size == 0) ended_ = true;
        return size > 0;
    }

    [[nodiscard]] bool ended() const { return ended_; }

    // Where the last reader left off, for the next: standard input named
    // again reads on from there, and, on a terminal, after its end.
    [[nodiscard]] const unsigned char* next() const { return next_; }
    [[nodiscard]] const unsigned char* end() const { return end_; }
    void left_at(const unsigned char* next) { next_ = next; }
    void read_again() { ended_ = false; }

    // A byte's offset is this plus its address.
    [[nodiscard]] long long bias() const { return offset_ - reinterpret_cast<std::intptr_t>(buffer_.get()); }
    [[nodiscard]] long long offset_of(const unsigned char* p) const { return offset_ + (p - buffer_.get()); }

    // The byte at offset, where the buffer still holds it.
    [[nodiscard]] const unsigned char* at(long long offset) const {
        return offset >= offset_ && offset <= offset_of(end_) ? buffer_.get() + (offset - offset_) : nullptr;
    }

    // The places of the input begin at offset, which is line 1, column 1:
    // at its start, or after a byte-order mark.
    void places_begin_at(long long offset) {
        counted_from_ = buffer_.get() + (offset - offset_);
        count_ = {};
    }

    // Where the byte at offset stands: one of those kept, or one that the
    // buffer holds.
    [[nodiscard]] place place_of(long long offset) const {
        if (const place* p = kept_.find(offset)) return *p;
        counting c = count_;
        if (offset < offset_ || offset > offset_of(end_)) return c.at;
        const unsigned char* to = buffer_.get() + (offset - offset_);
        if (to >= counted_from_) count_bytes(c, counted_from_, to);
        return c.at;
    }

    void watch(refill_watch w) { watch_ = w; }

private:
    // The places of a few offsets, counted before their bytes were given up.
    class kept_places {
    public:
        static constexpr std::size_t slots = 8;
        struct entry {
            long long offset = -1;
            place at;
        };
        [[nodiscard]] const place* find(long long offset) const {
            for (std::size_t i = 0; i < size_; ++i)
                if (entries_[i].offset == offset) return &entries_[i].at;
            return nullptr;
        }
        void set(const std::array<entry, slots>& entries, std::size_t size) {
            entries_ = entries;
            size_ = size;
        }

    private:
        std::array<entry, slots> entries_{};
        std::size_t size_ = 0;
    };

    // The bytes before next are given up: the places of the offsets in keep
    // that stand among them are counted, in one pass over them that ends
    // with the place of next, and those kept before are kept again.
    template <std::size_t n> void count_given_up(const std::array<long long, n>& keep, const unsigned char* next) {
        static_assert(n <= kept_places::slots);
        std::array<kept_places::entry, kept_places::slots> now{};
        std::size_t k = 0;
        std::array<long long, n> counted{};
        std::size_t to_count = 0;
        for (const long long offset : keep) {
            if (offset < 0) continue;
            if (const place* p = kept_.find(offset))
                now[k++] = {offset, *p};
            else if (offset >= offset_of(counted_from_) && offset < offset_of(next))
                counted[to_count++] = offset;
        }
        // In order, for one pass: a handful, sorted by insertion.
        for (std::size_t i = 1; i < to_count; ++i)
            for (std::size_t j = i; j > 0 && counted[j] < counted[j - 1]; --j) std::swap(counted[j], counted[j - 1]);
        const unsigned char* from = counted_from_;
        for (std::size_t i = 0; i < to_count; ++i) {
            const unsigned char* to = buffer_.get() + (counted[i] - offset_);
            count_bytes(count_, from, to);
            from = to;
            now[k++] = {counted[i], count_.at};
        }
        if (next > from) count_bytes(count_, from, next);
        kept_.set(now, k);
    }

    void allocate() {
        buffer_ = std::make_unique<unsigned char[]>(capacity_ + slack);
        next_ = end_ = counted_from_ = buffer_.get();
        std::memset(buffer_.get(), 0, slack);
    }

    // The next bytes, at most room of them, into to: how many, 0 at the end.
    std::size_t fill(unsigned char* to, std::size_t room) {
        if (!fd_read()) {
            const std::size_t size = std::min(memory_left_, room);
            if (size > 0) std::memcpy(to, memory_, size);
            memory_ += size;
            memory_left_ -= size;
            return size;
        }
        for (;;) {
#ifdef _WIN32
            const int size = _read(fd_, to, static_cast<unsigned>(room));
#else
            const ssize_t size = ::read(fd_, to, room);
#endif
            if (size >= 0) return static_cast<std::size_t>(size);
            if (errno != EINTR) throw read_failed{errno};
        }
    }
    [[nodiscard]] bool fd_read() const { return fd_ >= 0; }

    int fd_ = -1;
    const char* memory_ = nullptr;
    std::size_t memory_left_ = 0;
    std::size_t capacity_;
    std::unique_ptr<unsigned char[]> buffer_;
    long long offset_ = 0; // the offset of the buffer's first byte
    const unsigned char* next_ = nullptr;
    const unsigned char* end_ = nullptr;
    bool ended_ = false;
    // Where the buffer's places are known from, and what is known there.
    const unsigned char* counted_from_ = nullptr;
    counting count_;
    kept_places kept_;
    refill_watch watch_;
};
