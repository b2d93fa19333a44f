// What the input is written in, where its first bytes say: a UTF-8
// byte-order mark, which some editors put first, is skipped; a file saved as
// UTF-16 stops its reading where it begins, in every reading, with how to
// save it as ants reads it.
//
// Uses bytes.hpp, scan.hpp, fault.hpp, named.hpp, advice.hpp and utf8.hpp.
#pragma once

#include <cstddef>
#include <string>

#include "advice.hpp"
#include "bytes.hpp"
#include "fault.hpp"
#include "named.hpp"
#include "scan.hpp"
#include "spot.hpp"
#include "utf8.hpp"

// The byte k bytes after the next one, the next one itself held, or EOF.
inline int look_ahead(input& in, std::size_t k) {
    while (static_cast<std::size_t>(in.end - in.next) <= k)
        if (!refill(in)) return EOF;
    return in.next[k];
}

// The input is not what ants reads: said where it begins.
inline fault not_read(const input& in, std::string words) {
    fault f;
    f.rule = broken::not_read;
    f.at = in.start;
    f.instance = in.instance;
    f.words = std::move(words);
    return f;
}

// A file saved as UTF-16, and how it shows (why).
inline fault utf16(const input& in, const std::string& why) { return not_read(in, utf16_words(why)); }

// A file saved as UTF-16 without the mark that says so: a NUL byte beside
// the first character, where no header can begin, so that every reading
// stops on it; then an ASCII character and another NUL.
inline bool utf16_spot(const input& in, int c) {
    if (c != 0 || in.instance != 1 || in.ant != 0) return false;
    const place at = in.place_of(in.at());
    return same(at, place{}) || (same(at, place{1, 2}) && in.last.field && in.last.digits == 1 && !in.last.sign);
}

// Whether the NUL held is one of UTF-16's: an ASCII character after it, and
// another NUL.
inline bool utf16_nuls(input& in) {
    const int next = look_ahead(in, 1);
    if (next == 0 || next > 0x7e || (next < 0x20 && !space(next))) return false;
    return look_ahead(in, 2) == 0;
}

// A UTF-8 byte-order mark, which some editors put first, is not part of the
// input, nor of its columns. Input that begins with its first byte but not the
// whole mark stops there, in every reading, since no header can begin with
// it: the character it begins is named, from the bytes already looked at and
// those after them. A UTF-16 mark says why no header can begin. A fault found
// here is handed to the mode, which ends the reading with it.
template <class mode> void skip_bom(input& in, mode& m) {
    const int first = look(in);
    if (first == 0xff || first == 0xfe) {
        if (look_ahead(in, 1) == (first ^ 1))
            m.ends(in, utf16(in, std::string("it begins with bytes ") + (first == 0xff ? "ff fe" : "fe ff")));
        return;
    }
    if (first != 0xef) return;
    std::string seen(1, static_cast<char>(first));
    for (const int mark : {0xbb, 0xbf}) {
        if (look_ahead(in, seen.size()) != mark) break;
        seen += static_cast<char>(mark);
    }
    if (seen.size() == 3) {
        in.next += 3;
        in.start = in.at();
        in.bytes->places_begin_at(in.start);
        return;
    }
    // Not the mark: the character that EF begins, read whole, is named; where
    // there is none, EF is the first byte of a mark whose others are gone.
    while (continues(seen, look_ahead(in, seen.size()))) seen += static_cast<char>(in.next[seen.size()]);
    std::string words = shown(first) + " where a length should begin";
    if (whole_character(seen)) {
        spot s;
        s.field = wanted::length;
        words = advise(s, seen, true)->words;
    }
    m.ends(in, not_read(in, words));
}
