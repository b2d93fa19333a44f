// Arbitrary bytes read two ways along the run loop of the solvers: by the
// conversions "%d " and "%c" themselves, which define the input format, and
// by the program's reader. Every conversion must end alike (a number, a
// failure or the end of the input), leave the same value and stop at the same
// byte; a header that nothing consumes must stop both; and the line and column
// of each item read must be those counted from the bytes before it.
//
// Numbers stay within nine digits, so that every number fits in 32 bits and
// the conversions' results are defined.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <streambuf>
#include <string>

#include "encoding.hpp"
#include "harness.hpp"
#include "modes.hpp"
#include "posed.hpp"
#include "scan.hpp"
#include "source.hpp"

namespace {

std::FILE* open(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = size > 0 ? fmemopen(const_cast<std::uint8_t*>(data), size, "r") : std::fopen("/dev/null", "r");
    fuzz::require(f != nullptr, "cannot open the input stream");
    return f;
}

// How many bytes of the character of UTF-8 that begins at offset i lie before
// offset to: its first byte, and those after it that Unicode's table of
// well-formed sequences allows, up to the first that it does not. A byte that
// begins no character is one of its own.
long character(const std::uint8_t* data, long i, long to) {
    struct sequence {
        int first_low, first_high, length, second_low, second_high;
    };
    static constexpr sequence table[] = {
        {0xc2, 0xdf, 2, 0x80, 0xbf}, {0xe0, 0xe0, 3, 0xa0, 0xbf}, {0xe1, 0xec, 3, 0x80, 0xbf},
        {0xed, 0xed, 3, 0x80, 0x9f}, {0xee, 0xef, 3, 0x80, 0xbf}, {0xf0, 0xf0, 4, 0x90, 0xbf},
        {0xf1, 0xf3, 4, 0x80, 0xbf}, {0xf4, 0xf4, 4, 0x80, 0x8f},
    };
    for (const sequence& s : table) {
        if (data[i] < s.first_low || data[i] > s.first_high) continue;
        long k = 1;
        for (int low = s.second_low, high = s.second_high;
             k < s.length && i + k < to && data[i + k] >= low && data[i + k] <= high; low = 0x80, high = 0xbf)
            ++k;
        return k;
    }
    return 1;
}

// The place of the byte at offset `to`, counted from offset `from`: a
// character of UTF-8 is one column.
place counted(const std::uint8_t* data, long from, long to) {
    place p;
    for (long i = from; i < to; i += character(data, i, to)) {
        if (data[i] == '\n') {
            ++p.line;
            p.column = 1;
        } else if (data[i] == '\t') {
            p.column = (p.column - 1) / 8 * 8 + 9;
        } else {
            ++p.column;
        }
    }
    return p;
}

// Where the program's reader says nothing: a header that nothing consumes
// ends its reading, as it ends the run.
struct nowhere : std::streambuf {
    int overflow(int c) override { return c; }
};

struct both {
    const std::uint8_t* data;
    std::size_t size;
    std::FILE* ref; // read by the conversions
    source bytes;   // read by the program's reader
    input in;
    nowhere sink;
    std::ostream quiet{&sink};
    quiet_mode mode;
    long first = 0; // where the input begins, after a byte-order mark

    both(const std::uint8_t* d, std::size_t n)
        : data(d), size(n), ref(open(d, n)), bytes(reinterpret_cast<const char*>(d), n) {
        in.read(bytes);
        in.err = &quiet;
    }
    both(const both&) = delete;
    both& operator=(const both&) = delete;
    ~both() { std::fclose(ref); }

    // How many bytes the reader has taken: its offset, as the bytes in
    // memory begin at 0.
    [[nodiscard]] long taken() const { return static_cast<long>(in.at()); }

    void same_state(const char* what) {
        fuzz::require(std::ftell(ref) == taken(), what);
        fuzz::require((std::feof(ref) != 0) == ended(in), "the end of the input is seen otherwise");
    }

    void check_place(long at) {
        const place p = counted(data, first, at);
        const place item = in.place_of(in.item);
        fuzz::require(item.line == p.line && item.column == p.column, "an item's line or column is wrong");
        fuzz::require(in.item == at, "an item's offset is wrong");
    }

    void number(int& ref_v, int& v) {
        const long before = std::ftell(ref);
        const int got = std::fscanf(ref, "%d ", &ref_v);
        const met found = read_number(in, v, "number");
        fuzz::require((got == 1) == (found == met::number), "a number is read by one and not the other");
        fuzz::require((got == EOF) == (found == met::end), "the end of the input is met by one and not the other");
        fuzz::require(ref_v == v, "a number is read otherwise");
        same_state("a number stops at another byte");
        if (got == 1) {
            long at = before;
            while (space(data[at])) ++at;
            check_place(at);
        }
    }

    void heading(char& ref_h, char& h) {
        const long before = std::ftell(ref);
        const int got = std::fscanf(ref, "%c", &ref_h);
        const bool read = read_heading(in, h);
        fuzz::require((got == 1) == read, "a heading is read by one and not the other");
        fuzz::require(ref_h == h, "a heading is read otherwise");
        same_state("a heading stops at another byte");
        if (read) check_place(before);
    }

    // What the loop does with a header of no ants; false where it stops.
    bool header_moves_on(int n) {
        bool ref_on = true;
        if (n <= 0) {
            const int c = std::getc(ref);
            if (c != EOF) {
                std::ungetc(c, ref);
                ref_on = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == ' ' || (c >= '\t' && c <= '\r');
            }
        }
        bool on = true;
        try {
            check_header(in, mode, n);
        } catch (const stopped&) {
            on = false;
        }
        fuzz::require(ref_on == on, "a header that nothing consumes is told otherwise");
        return on;
    }

    // Whether the first bytes end the reading, where they say that the input
    // is not what ants reads.
    bool stops_at_the_start() {
        try {
            skip_bom(in, mode);
        } catch (const stopped&) {
            return true;
        }
        return false;
    }
};

// The mark, where the input begins with it, as the loop skipped it when it
// read with the conversions.
void skip_ref_bom(std::FILE* f) {
    const int c = std::getc(f);
    if (c != 0xef) {
        if (c != EOF) std::ungetc(c, f);
        return;
    }
    std::getc(f);
    std::getc(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::within(data, size, 9)) return -1;
    both b(data, size);

    // A UTF-16 mark is said at once; a lone first byte of one stops every
    // run where no header can begin, whatever follows it.
    if (size > 0 && (data[0] == 0xff || data[0] == 0xfe)) {
        const bool utf16 = size > 1 && data[1] == (data[0] ^ 1);
        const bool said = b.stops_at_the_start();
        fuzz::require(said == utf16, "UTF-16 is told otherwise");
        fuzz::require(said || look(b.in) == data[0], "a first byte of a UTF-16 mark is not the next to read");
        return 0;
    }
    // A first byte EF that does not begin the UTF-8 mark stops every run
    // there, as no header can begin with it.
    if (size > 0 && data[0] == 0xef && !(size >= 3 && data[1] == 0xbb && data[2] == 0xbf)) {
        fuzz::require(b.stops_at_the_start(), "a first byte EF that begins no mark is not told");
        return 0;
    }
    skip_ref_bom(b.ref);
    fuzz::require(!b.stops_at_the_start(), "a byte-order mark ends the reading");
    fuzz::require(std::ftell(b.ref) == b.taken(), "a byte-order mark is skipped otherwise");
    if (size >= 3 && data[0] == 0xef && data[1] == 0xbb && data[2] == 0xbf) b.first = 3;

    int ref_l = 0, l = 0, ref_n = 0, n = 0, ref_x = 0, x = 0;
    char ref_h = 0, h = 0;
    b.number(ref_l, l);
    b.number(ref_n, n);
    while (!std::feof(b.ref) && b.header_moves_on(n)) {
        // Every entry takes a byte at least, or meets the end.
        for (int i = 0; i < n; ++i) {
            b.number(ref_x, x);
            b.heading(ref_h, h);
            if (std::feof(b.ref)) break;
        }
        b.number(ref_l, l);
        b.number(ref_n, n);
    }
    return 0;
}
