// What the input is written in, where its first bytes say: a UTF-8
// byte-order mark, which some editors put first, is skipped; a file saved as
// UTF-16 stops its reading where it begins, in every reading, with how to
// save it as ants reads it.
//
// Uses bytes.hpp, scan.hpp, spot.hpp, named.hpp, advice.hpp, message.hpp and
// utf8.hpp.
#pragma once

#include <string>

#include "advice.hpp"
#include "bytes.hpp"
#include "message.hpp"
#include "named.hpp"
#include "scan.hpp"
#include "spot.hpp"
#include "utf8.hpp"

// A file saved as UTF-16 stops its reading where it begins, saying how it
// shows and how to save it as ants reads it.
[[noreturn]] inline void utf16(const input& in, const std::string& why) { fault(in, place{}, 0, utf16_words(why)); }

// A file saved as UTF-16 without the mark that says so: a NUL byte beside
// the first character, where no header can begin, so that every reading
// stops on it; then an ASCII character and another NUL.
inline bool utf16_spot(const input& in, int c) {
    return c == 0 && in.instance == 1 && in.ant == 0 &&
           (same(in.at, place{}) ||
            (same(in.at, place{1, 2}) && in.last.field && in.last.digits == 1 && !in.last.sign));
}

inline void check_utf16(input& in) {
    take(in);
    const int next = look(in, unwatched{});
    if (next == 0 || next > 0x7e || (next < 0x20 && !space(next))) return;
    take(in);
    if (look(in, unwatched{}) != 0) return;
    utf16(in, "its characters have NUL bytes between them");
}

// A UTF-8 byte-order mark, which some editors put first, is not part of the
// input, nor of its columns. Input that begins with its first byte but not the
// whole mark stops there, in every reading, since no header can begin with
// it: the character it begins is named, from the bytes already looked at and
// those after them. A UTF-16 mark says why no header can begin.
inline void skip_bom(input& in) {
    const int first = look(in, unwatched{});
    if (first == 0xff || first == 0xfe) {
        in.ahead = unread;
        if (look(in, unwatched{}) == (first ^ 1))
            utf16(in, std::string("it begins with bytes ") + (first == 0xff ? "ff fe" : "fe ff"));
        in.ahead = first;
        return;
    }
    if (first != 0xef) return;
    std::string seen(1, static_cast<char>(first));
    for (const int mark : {0xbb, 0xbf}) {
        in.ahead = unread;
        if (look(in, unwatched{}) != mark) break;
        seen += static_cast<char>(mark);
    }
    if (seen.size() == 3) {
        in.ahead = unread;
        return;
    }
    // Not the mark: the character that EF begins, read whole, is named; where
    // there is none, EF is the first byte of a mark whose others are gone.
    while (continues(seen, look(in, unwatched{}))) {
        seen += static_cast<char>(in.ahead);
        in.ahead = unread;
    }
    std::string words = shown(first) + " where a length should begin";
    if (whole_character(seen)) {
        spot s;
        s.field = wanted::length;
        words = advise(s, seen, true)->words;
    }
    fault(in, place{}, 0, words);
}
