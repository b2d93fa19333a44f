// Characters and bytes as a message names them, so that a person can act:
// a character outside ASCII by itself, its code point and its Unicode name
// (by code point and name alone where a person cannot see it or tell it
// apart, by class), with what to write instead; a byte that is not UTF-8 by
// its value, and by what Windows-1252 makes of it. The tables are
// characters.hpp's, generated from Unicode's data; the names are decoded
// only as a message is made.
//
// Uses characters.hpp and utf8.hpp.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

#include "characters.hpp"
#include "utf8.hpp"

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

// Word i of the names' words: decoded from the last word before it that
// shares no letters with the one before.
inline std::string name_word(std::size_t i) {
    const char* p = &name_words[name_word_at[i / words_per_checkpoint]];
    std::string word;
    for (std::size_t k = 0;; ++k) {
        word.resize(static_cast<std::size_t>(*p++ - 'a'));
        while (*p != '\0' && (*p < 'a' || *p > 'z')) word += *p++;
        if (k == i % words_per_checkpoint) return word;
    }
}

// The gap in code points that the shapes give at s, seven bits a byte, and
// s past it.
inline unsigned name_byte(const char* stream, std::size_t i) { return static_cast<unsigned char>(stream[i]); }

inline unsigned name_index_byte(std::size_t i) {
    return static_cast<unsigned char>(name_indices[i / name_index_row][i % name_index_row]);
}

inline char32_t name_gap_at(std::size_t& s) {
    char32_t gap = 0;
    for (unsigned shift = 0; shift < 28; shift += 7) {
        const unsigned b = name_byte(name_shapes, s++);
        gap |= static_cast<char32_t>(b & 0x7fU) << shift;
        if ((b & 0x80U) == 0) break;
    }
    return gap;
}

// The name that the list of names gives code point u, decoded from the last
// checkpoint before it; empty where it gives none.
inline std::string listed_name(char32_t u) {
    const auto* at = std::upper_bound(std::begin(name_checkpoints), std::end(name_checkpoints), u,
                                      [](char32_t code, const name_checkpoint& c) { return code < c.code; });
    if (at == std::begin(name_checkpoints)) return "";
    const std::size_t end = at == std::end(name_checkpoints) ? std::size(name_shapes) - 1 : at->shape;
    --at;
    std::size_t s = at->shape;
    std::size_t x = at->index;
    char32_t code = at->code - 1;
    std::uint16_t words[16] = {}; // of the name before, as many as it has
    unsigned had = 0;
    while (s < end) {
        unsigned shape = name_byte(name_shapes, s++);
        if (shape == name_gap) {
            code += name_gap_at(s);
            shape = name_byte(name_shapes, s++);
        } else {
            ++code;
        }
        if (code > u) break;
        const unsigned taken = shape >> 4;
        const unsigned words_in = taken + (shape & 0xfU);
        for (unsigned j = taken; j < words_in; ++j) {
            const unsigned z = name_index_byte(x++);
            const unsigned near = j < had ? words[j] : 0;
            words[j] = static_cast<std::uint16_t>(z >= name_near ? (z - name_near) << 8 | name_index_byte(x++)
                                                  : z & 1U       ? near - (z + 1) / 2
                                                                 : near + z / 2);
        }
        had = words_in;
        if (code == u) {
            std::string name = name_word(words[0]);
            for (unsigned j = 1; j < words_in; ++j) name += ' ' + name_word(words[j]);
            return name;
        }
    }
    return "";
}

// The Unicode name of code point u: listed, or made of the code point (CJK
// UNIFIED IDEOGRAPH-53F3), or of the jamo of a Hangul syllable; empty where
// Unicode names it no way.
inline std::string name_of(char32_t u) {
    if (u >= hangul_first && u <= hangul_last) {
        constexpr std::size_t tails = std::size(hangul_tails);
        constexpr std::size_t vowels = std::size(hangul_vowels);
        const std::size_t i = u - hangul_first;
        return std::string("HANGUL SYLLABLE ") + hangul_leads[i / (vowels * tails)] +
               hangul_vowels[i / tails % vowels] + hangul_tails[i % tails];
    }
    const auto* r = std::find_if(std::begin(named_ranges), std::end(named_ranges),
                                 [u](const named_range& range) { return u >= range.first && u <= range.last; });
    return r == std::end(named_ranges) ? listed_name(u) : character_prefixes[r->prefix] + code_words(u).substr(2);
}

// The class of code point u where a message never writes it as itself
// (a mark, a control, a format character, a separator but the space, private
// use, a surrogate), or none.
inline const unseen_range* unseen_of(char32_t u) {
    const auto* found = std::upper_bound(std::begin(unseen_ranges), std::end(unseen_ranges), u,
                                         [](char32_t code, const unseen_range& r) { return code < r.first; });
    return found != std::begin(unseen_ranges) && u <= (found - 1)->last ? found - 1 : nullptr;
}

// Whether a message may write code point u as itself, between quotes: a
// person can see it and tell it apart. Not so a character of an unseen
// class, nor a code point that no character is assigned to (which has no
// name).
inline bool seen_raw(char32_t u) {
    if (u < 0x80) return u >= 0x20 && u < 0x7f;
    return !unseen_of(u) && !name_of(u).empty();
}

// What a message says of code point u in place of a name where Unicode gives
// it none: its class.
inline std::string unnamed_words(char32_t u) {
    const unseen_range* r = unseen_of(u);
    if (r && r->what == unseen::private_use) return "a private-use character";
    if (r && r->what == unseen::surrogate) return "a surrogate";
    if (r && r->what == unseen::control) return "a control character";
    if ((u >= 0xfdd0 && u <= 0xfdef) || (u & 0xfffeU) == 0xfffeU) return "a noncharacter";
    return "unassigned";
}

// Code point u as a message shows it: as itself between quotes where a
// person can see it and tell it apart, then its code point and Unicode name
// ('é' (U+00E9 LATIN SMALL LETTER E WITH ACUTE)); else by code point
// and name alone (U+00A0 (NO-BREAK SPACE)), or by code point and its class
// where it has no name (U+F0E0 (a private-use character)).
inline std::string character_shown(char32_t u) {
    const std::string name = name_of(u);
    const std::string code = code_words(u);
    if (name.empty()) return code + " (" + unnamed_words(u) + ")";
    if (!seen_raw(u)) return code + " (" + name + ")";
    return "'" + utf8_of(u) + "' (" + code + " " + name + ")";
}

// A byte as a message shows it: printable ones quoted, others by value, and
// a control of ASCII by its name too. Ctrl-Z is named, since on Windows it
// ends what is typed, and here it does not.
inline std::string shown(int c) {
    char text[48];
    if (c >= 0x21 && c <= 0x7e)
        std::snprintf(text, sizeof text, "'%c'", c);
    else if (c == 0x1a)
        std::snprintf(text, sizeof text, "byte 0x1a (Ctrl-Z, the end of input on Windows)");
    else
        std::snprintf(text, sizeof text, "byte 0x%02x", static_cast<unsigned>(c));
    if (c >= 0 && (c < 0x20 || c == 0x7f) && c != 0x1a) return text + (" (" + name_of(static_cast<char32_t>(c)) + ")");
    return text;
}

// What code point u stands for: the table's word where it has one, else its
// class's (a mark, a control or a format character goes; a separator is
// white space).
inline stands stands_for(char32_t u) {
    if (const character_entry* e = character_of(u)) return e->kind;
    const unseen_range* r = unseen_of(u);
    if (!r) return stands::itself;
    return r->what == unseen::space                                         ? stands::space
           : r->what == unseen::private_use || r->what == unseen::surrogate ? stands::itself
                                                                            : stands::gone;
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
        const std::string seen = seen_raw(as) ? utf8_of(as) : code_words(as) + " " + name_of(as);
        return {shown(c) + " (" + seen + " in Windows-1252)", ": the input looks like Windows-1252; save it as UTF-8",
                ""};
    }
    const char32_t u = code_point(bytes);
    const character_entry* e = character_of(u);
    const std::string write = e ? &character_writes[character_write_at[heading ? e->heading : e->number]] : "";
    const stands kind = stands_for(u);
    std::string advice;
    if (!write.empty())
        advice = ": write " + write;
    else if (kind == stands::space)
        advice = ": write a plain space";
    else if (kind == stands::line)
        advice = ": a line end of some old systems; write a line feed";
    else if (kind == stands::gone)
        advice = ": delete it";
    return {character_shown(u), advice, write};
}

// Whether bytes are one whole character of white space (a no-break space, a
// thin space), which may group the digits of a number as thousands.
inline bool space_character(std::string_view bytes) {
    return whole_character(bytes) && stands_for(code_point(bytes)) == stands::space;
}
