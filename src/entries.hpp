// The loop over an instance's entries, the same for every reading: the
// program's in each mode, the second solver's and the page's. An entry as
// most are written (digits, white space, L or R) is seen at once, in
// registers, where the input's buffer holds it whole; any other is read a
// conversion at a time, by the reading's own function, which holds it to
// the rules or not.
//
// Uses ant.hpp, bytes.hpp, rules.hpp, source.hpp and scan.hpp.
#pragma once

#include <algorithm>
#include <cstddef>

#include "ant.hpp"
#include "bytes.hpp"
#include "rules.hpp"
#include "scan.hpp"
#include "source.hpp"

// An entry as most are written, seen at once where the buffer holds it
// whole: white space, at most nine digits (which no range check needs), white
// space, and L or R. Nothing is taken: found is false where anything else
// stands, or the buffer ends first, and the entry is then read a conversion
// at a time. The zeros after the bytes read stop every run of it, and let the
// eight bytes after a first digit be looked at at once.
struct plain_entry {
    bool found = false;
    int position = 0;
    char heading = 0;
    const unsigned char* first = nullptr; // the position's first digit
    const unsigned char* next = nullptr;  // the byte after the heading
};

// White space from p on skipped, most often one byte.
[[gnu::always_inline]] inline const unsigned char* past_space(const unsigned char* p) {
    p += space_byte(*p);
    while (space_byte(*p)) ++p;
    return p;
}

[[gnu::always_inline]] inline plain_entry plain_entry_at(const unsigned char* next) {
    plain_entry e;
    const unsigned char* p = past_space(next);
    if (!digit(*p)) return e;
    e.first = p;
    long long value = *p - '0';
    ++p;
    p += eight_digits(p, value);
    if (digit(*p)) return e;
    // The zero after the bytes read is no heading: an entry cut by the end
    // of the buffer is read a conversion at a time, which reads on.
    p = past_space(p);
    if (*p != 'L' && *p != 'R') return e;
    e.found = true;
    // Nine digits at most: never negative, which the rules' checks may use.
    if (value < 0) __builtin_unreachable();
    e.position = static_cast<int>(value);
    e.heading = static_cast<char>(*p);
    e.next = p + 1;
    return e;
}

// The items of the plain entry whose position began at first, whose heading
// was the last byte taken, and whose position is x, told to the input record
// as their conversions would have told them. Only where the reading may next
// need them: before an entry is read a conversion at a time, and after the
// last; the bytes are still in the buffer then, as a plain entry refills
// nothing.
[[gnu::noinline]] inline void tell_plain_entry(input& in, const unsigned char* first, int x) {
    const unsigned char* after = first;
    while (digit(*after)) ++after;
    in.position = in.offset_of(first);
    in.last = {"position", 0, after - first, x, in.offset_of(after)};
    in.item = in.offset_of(in.next - 1);
}

// Room for more ants in an array read into: twice as many, up to the count.
// A count may be far more than the entries there are, where the input ends
// first; the array is reserved for it where that can be had, and grows
// within that room at no cost.
[[gnu::noinline]] inline void more_room(array<ant>& ants, int n) {
    ants.resize(std::min(static_cast<std::size_t>(n), std::max<std::size_t>(2 * ants.size(), 1 << 12)));
}

// The entries of an instance of v.n ants, into ants, in the order read, and
// what the reading saw of them into seen. A plain entry whose position
// plain_ok() takes is taken at once; any other is read by read_one(x, h), a
// conversion at a time, which says whether its heading is known to be L or
// R. The entry that the input ends in gives an ant too, of what was read
// last; seen.entries then counts the entries read whole.
template <class accept, class one_entry>
void read_entries(input& in, variables& v, array<ant>& ants, reading& seen, accept plain_ok, one_entry read_one) {
    const auto n = static_cast<std::size_t>(std::max(v.n, 0));
    ant* to = ants.data();
    std::size_t room = ants.size();
    std::size_t read = 0;
    seen.entries = v.n;
    // The position and heading as locals of the loop, put back after it: a
    // store through a reference to a char may alias every field of the
    // input, which would be loaded again after each heading.
    int x = v.x;
    char h = v.h;
    // The first digit of the last plain entry, whose items are still to be
    // told to the input record.
    const unsigned char* told = nullptr;
    while (read < n) {
        if (read == room) {
            more_room(ants, v.n);
            to = ants.data();
            room = ants.size();
        }
        // Plain entries, as long as they come, with the reader's place in
        // registers. A plain entry leaves bytes after it in the buffer: the
        // input has not ended there, and no fault can be met, so in.ant need
        // not follow, nor the places of its items until they may be needed.
        const std::size_t stop = std::min(room, n);
        const unsigned char* next = in.next;
        for (; read < stop; ++read) {
            const plain_entry e = plain_entry_at(next);
            if (!e.found || !plain_ok(e.position)) break;
            next = e.next;
            x = e.position;
            h = e.heading;
            told = e.first;
            to[read] = {x, x, h == 'L' ? -1 : 1};
        }
        in.next = next;
        if (read == stop) continue;
        if (told) {
            tell_plain_entry(in, told, x);
            told = nullptr;
        }
        in.ant = static_cast<int>(read) + 1;
        const bool posed = read_one(x, h);
        to[read++] = {x, x, h == 'L' ? -1 : 1};
        if (!posed && seen.odd_heading < 0 && !heading_posed(h)) seen.odd_heading = static_cast<unsigned char>(h);
        if (ended(in)) {
            seen.entries = static_cast<int>(read) - 1;
            break;
        }
    }
    if (told) tell_plain_entry(in, told, x);
    ants.resize(read);
    v.x = x;
    v.h = h;
}

// The same, each conversion unexamined.
inline void read_entries(input& in, variables& v, array<ant>& ants, reading& seen) {
    read_entries(
        in, v, ants, seen, [](int /*position*/) { return true; },
        [&in](int& x, char& h) { return read_entry(in, x, h); });
}
