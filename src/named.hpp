// Characters and bytes as a message names them, so that a person can act:
// a character outside ASCII by itself, its code point and its Unicode name
// (by code point and name alone where it shows nothing), with what to write
// instead; a byte that is not UTF-8 by its value, and by what Windows-1252
// makes of it. One table (characters.hpp, generated from Unicode's data) and
// one lookup.
//
// Uses characters.hpp and utf8.hpp.
#pragma once

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "characters.hpp"
#include "utf8.hpp"

// A byte as a message shows it: printable ones quoted, others by value.
// Ctrl-Z is named, since on Windows it ends what is typed, and here it does
// not.
inline std::string shown(int c) {
    char text[48];
    if (c >= 0x21 && c <= 0x7e)
        std::snprintf(text, sizeof text, "'%c'", c);
    else if (c == 0x1a)
        std::snprintf(text, sizeof text, "byte 0x1a (Ctrl-Z, the end of input on Windows)");
    else
        std::snprintf(text, sizeof text, "byte 0x%02x", static_cast<unsigned>(c));
    return text;
}

// A file saved as UTF-16, and how it shows (why).
inline std::string utf16_words(const std::string& why) {
    return "the input is UTF-16 (" + why +
           "), and ants reads ASCII or UTF-8: save it as UTF-8 (in Notepad: Save As, Encoding UTF-8) or write it "
           "with Set-Content -Encoding ascii (in PowerShell)";
}

// The table's entry for code point u, or none.
inline const character_entry* character_of(char32_t u) {
    const auto* found = std::lower_bound(std::begin(characters), std::end(characters), u,
                                         [](const character_entry& e, char32_t code) { return e.code < code; });
    return found != std::end(characters) && found->code == u ? found : nullptr;
}

// Code point u as messages write it: U+0304.
inline std::string code_words(char32_t u) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(u));
    return code;
}

// The Unicode name of code point u: the table's, or the one Unicode makes
// of the code point (CJK UNIFIED IDEOGRAPH-53F3); empty where neither names
// it.
inline std::string name_of(char32_t u) {
    std::string name;
    if (const character_entry* e = character_of(u)) {
        for (int i = 0; i < e->words; ++i) {
            if (i > 0) name += ' ';
            name += &character_words[character_word_at[character_name[e->name + i]]];
        }
        return name;
    }
    const auto* r = std::find_if(std::begin(named_ranges), std::end(named_ranges),
                                 [u](const named_range& range) { return u >= range.first && u <= range.last; });
    return r == std::end(named_ranges) ? name : character_prefixes[r->prefix] + code_words(u).substr(2);
}

// Whether code point u shows nothing by itself, so that a message names it
// and never writes it.
inline bool invisible(char32_t u) {
    const character_entry* e = character_of(u);
    return e && e->invisible;
}

// Byte c (80 to FF) as Windows-1252 reads it; 0 for the five it leaves out.
inline char32_t windows_1252(int c) { return c < 0xa0 ? windows_1252_high[c - 0x80] : static_cast<char32_t>(c); }

// How a message names the character or byte that begins bytes, and what to
// write instead where a heading (heading) or a number is wanted. A byte that
// is not UTF-8, before the byte next, is most likely text saved as
// Windows-1252, and every message that names one says so, as each is read
// alone. A character that shows nothing by itself is named by its code point
// and name alone, here and as Windows-1252 shows a byte.
struct named_words {
    std::string shown;
    std::string advice;
    std::string write; // what the advice says to write for it
};

inline named_words named(std::string_view bytes, bool heading, int next = -1) {
    if (!whole_character(bytes)) {
        // A byte of Windows-1252 stands alone among ASCII (next, -1 at the
        // end): a sequence cut short is UTF-8 broken off, bytes FE and FF begin
        // UTF-16, and others in a row are something else again.
        const int c = static_cast<unsigned char>(bytes[0]);
        const bool alone = bytes.size() == 1 && c >= 0x80 && c < 0xfe && next < 0x80;
        const char32_t as = alone ? windows_1252(c) : 0;
        if (!as) return {shown(c), "", ""};
        const std::string seen = invisible(as) ? code_words(as) + " " + name_of(as) : utf8_of(as);
        return {shown(c) + " (" + seen + " in Windows-1252)", ": the input looks like Windows-1252; save it as UTF-8",
                ""};
    }
    const char32_t u = code_point(bytes);
    const std::string name = name_of(u);
    const std::string code = code_words(u);
    const character_entry* e = character_of(u);
    if (!e) return {"'" + std::string(bytes) + "' (" + code + (name.empty() ? "" : " " + name) + ")", "", ""};
    std::string text =
        e->invisible ? code + " (" + name + ")" : "'" + std::string(bytes) + "' (" + code + " " + name + ")";
    const std::string write = &character_writes[character_write_at[heading ? e->heading : e->number]];
    std::string advice;
    if (!write.empty())
        advice = ": write " + write;
    else if (e->kind == stands::space)
        advice = ": write a plain space";
    else if (e->kind == stands::line)
        advice = ": a line end of some old systems; write a line feed";
    else if (e->kind == stands::gone)
        advice = ": delete it";
    return {text, advice, write};
}

// Whether bytes are one whole character of white space (a no-break space, a
// thin space), which may group the digits of a number as thousands.
inline bool space_character(std::string_view bytes) {
    if (!whole_character(bytes)) return false;
    const character_entry* e = character_of(code_point(bytes));
    return e && e->kind == stands::space;
}
