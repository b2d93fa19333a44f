// The encodings other than UTF-8 that a text's bytes tell, for sniff.hpp:
// ISO-2022-JP by its escapes; EBCDIC by digits that are not ASCII's;
// Shift-JIS and GBK by how their bytes pair; and the single-byte code pages
// by the characters their bytes stand for (a letter of Latin amid a word,
// one of Cyrillic amid a word of its own, punctuation beside a word, box
// drawing beside box drawing). A small table of the program's own, so that
// the page, built from the same sources, tells them alike, and so that it
// names none where two read the bytes: Debian's uchardet, which the page
// would have to build in too, named none of EBCDIC, code page 437 and Mac
// Roman rightly, nor GBK in a puzzle's few words, and named a wrong one for
// half of a set of texts in 23 encodings, where this named three wrong.
//
// Uses nothing of the program's.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

enum class text_encoding : unsigned char {
    iso_2022_jp,
    ebcdic,
    shift_jis,
    gbk,
    windows_1251,
    cp437,
    mac_roman,
    windows_1252
};

namespace code_pages_reading {

// Byte i of bytes, from 0 to FF; 100 past their end.
inline unsigned byte(std::string_view bytes, std::size_t i) {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0x100U;
}

// ISO-2022-JP, all in seven bits: its escapes to JIS X 0208, or npos.
inline std::size_t jis_escape(std::string_view bytes) {
    const std::size_t b = bytes.find("\x1b$B");
    const std::size_t at = bytes.find("\x1b$@");
    return b < at ? b : at;
}

inline bool ascii_alnum(unsigned c) { return (c >= '0' && c <= '9') || ((c | 0x20U) >= 'a' && (c | 0x20U) <= 'z'); }

// EBCDIC, as IBM's mainframes write text: digits F0 to F9 and its space
// 40, and none of ASCII's digits, spaces and line feeds, which every text of
// a puzzle in ASCII holds (EBCDIC ends its lines with 15 or 25).
inline bool ebcdic(std::string_view bytes) {
    bool digits = false;
    bool space = false;
    for (const char b : bytes) {
        const auto c = static_cast<unsigned char>(b);
        if ((c >= '0' && c <= '9') || c == ' ' || c == '\n') return false;
        digits = digits || (c >= 0xf0 && c <= 0xf9);
        space = space || c == 0x40;
    }
    return digits && space;
}

// A double-byte encoding: each byte from 80 on, but those it takes alone,
// leads a pair whose second byte it allows. Told where every such byte does,
// in at least one pair: Shift-JIS where no byte stands alone (a half-width
// katakana, rare in Japanese text) and a pair is of the rows of full-width
// punctuation, hiragana or katakana (lead 81 to 83), which Japanese text
// holds; GBK where every pair is of GB2312's rows (A1 to FE twice, as most
// Chinese text is), none of kana (rows A4 and A5, EUC-JP's) and one of the
// rows of ideographs past those of hangul (lead C9 on, EUC-KR's below).
inline bool shift_jis(std::string_view bytes, bool ended) {
    bool kana = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned lead = byte(bytes, i);
        if (lead < 0x80) continue;
        if (!((lead >= 0x81 && lead <= 0x84) || (lead >= 0x87 && lead <= 0x9f) || (lead >= 0xe0 && lead <= 0xea) ||
              (lead >= 0xed && lead <= 0xee) || (lead >= 0xfa && lead <= 0xfc)))
            return false;
        if (i + 1 == bytes.size()) return !ended && kana;
        const unsigned trail = byte(bytes, ++i);
        if (trail < 0x40 || trail == 0x7f || trail > 0xfc) return false;
        kana = kana || lead <= 0x83;
    }
    return kana;
}

inline bool gbk(std::string_view bytes, bool ended) {
    bool ideographs = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned lead = byte(bytes, i);
        if (lead < 0x80) continue;
        if (lead < 0xa1 || lead == 0xa4 || lead == 0xa5 || lead == 0xff) return false;
        if (i + 1 == bytes.size()) return !ended && ideographs;
        const unsigned trail = byte(bytes, ++i);
        if (trail < 0xa1 || trail == 0xff) return false;
        ideographs = ideographs || lead >= 0xc9;
    }
    return ideographs;
}

// The single-byte code pages, as what each of the bytes 80 to FF stands
// for: a letter of Latin in lower case (l) or upper (u), of Cyrillic (c, k),
// punctuation (p), an apostrophe (a), another symbol or a letter of another
// script, or a format character (s), box drawing (b), a no-break space (z),
// or none (-). From each code page's characters (as Python's codecs map
// them) and their general categories.
struct code_page {
    text_encoding encoding;
    const char* stands; // for bytes 80 to FF
};
inline constexpr code_page code_pages[] = {
    {text_encoding::windows_1252, "s-plppppspupu-u--papppppsslpl-luzpssssspssspssssssssssppssspsssp"
                                  "uuuuuuuuuuuuuuuuuuuuuuusuuuuuuullllllllllllllllllllllllsllllllll"},
    {text_encoding::mac_roman, "uuuuuuulllllllllllllllllllllllllpsssppplssssssuussssssssssssssll"
                               "ppsslsspppzuuuulpppppasslussppllpppppuuuuuuuuuuusuuuulssssssssss"},
    {text_encoding::cp437, "ullllllllllllluuululllllluussssllllllusspsssspppbbbbbbbbbbbbbbbb"
                           "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbslsssssssssssssssssssssssspsussz"},
    {text_encoding::windows_1251, "kkpcppppspkpkkkkcpappppp-scpcccczkckskspkskpsssksskccsppcscpckcc"
                                  "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkcccccccccccccccccccccccccccccccc"},
};

// How a code page reads the bytes from 80 on, each as what it stands for
// there beside what stands next to it, in a word (a run of letters, of
// ASCII and of the code page) or outside one. A letter of Latin fits in a
// word with a letter of ASCII, and misfits in a word of two or more letters
// and none of ASCII; one of Cyrillic fits in a word of two or more of its
// own, and misfits beside a letter of ASCII; a capital misfits after a small
// letter (one of them the code page's), and a letter misfits as the third of
// a run of one letter. Outside words, punctuation fits but between two
// letters, where it and a symbol misfit; box drawing fits between box
// drawing, white space, digits and punctuation of ASCII, and misfits beside
// anything else; and a byte that the code page has no character for
// misfits. Letters in lower case count
// twice, as running text holds more of them.
struct reading {
    int fits = 0;
    int misfits = 0;
};

// What byte i stands for under a code page: a letter of ASCII as one of
// Latin, white space and digits and punctuation of ASCII, and the end, as
// a space.
inline char stands_at(std::string_view bytes, const code_page& page, std::size_t i) {
    const unsigned c = byte(bytes, i);
    if (c >= 0x80 && c <= 0xff) return page.stands[c - 0x80];
    if (c > '9' && ascii_alnum(c)) return c >= 'a' ? 'l' : 'u';
    return ' ';
}

inline bool letter(char k) { return k == 'l' || k == 'u' || k == 'c' || k == 'k'; }

// A byte outside words, at i.
inline void read_outside(std::string_view bytes, const code_page& page, std::size_t i, reading& r) {
    const char k = stands_at(bytes, page, i);
    const auto boxed = [&](std::size_t at) {
        return byte(bytes, at) < 0x80 || byte(bytes, at) > 0xff ? stands_at(bytes, page, at) == ' '
                                                                : stands_at(bytes, page, at) == 'b';
    };
    const bool between = i > 0 && letter(stands_at(bytes, page, i - 1)) && letter(stands_at(bytes, page, i + 1));
    const bool framed = (i == 0 || boxed(i - 1)) && boxed(i + 1);
    if (k == '-' || ((k == 'p' || k == 's') && between) || (k == 'b' && !framed))
        ++r.misfits;
    else if (k == 'p' || k == 'b')
        ++r.fits;
}

// Whether the letter at of a word that begins at first misfits there: a
// capital after a small letter, one of them the code page's; the third of a
// run of one letter.
inline bool odd_letter(std::string_view bytes, const code_page& page, std::size_t first, std::size_t at) {
    const char k = stands_at(bytes, page, at);
    const char before = at > first ? stands_at(bytes, page, at - 1) : ' ';
    const bool high = byte(bytes, at) >= 0x80;
    const bool high_before = at > first && byte(bytes, at - 1) >= 0x80;
    if ((k == 'u' || k == 'k') && (before == 'l' || before == 'c') && (high || high_before)) return true;
    return high && at >= first + 2 && bytes[at] == bytes[at - 1] && bytes[at] == bytes[at - 2];
}

// The word that begins at i, to the index past it.
inline std::size_t read_word(std::string_view bytes, const code_page& page, std::size_t i, reading& r) {
    int ascii = 0;
    int latin = 0;
    int cyrillic = 0;
    int weight = 0;
    std::size_t end = i;
    for (; letter(stands_at(bytes, page, end)); ++end) {
        const char k = stands_at(bytes, page, end);
        const bool high = byte(bytes, end) >= 0x80;
        ascii += !high;
        latin += high && (k == 'l' || k == 'u');
        cyrillic += high && (k == 'c' || k == 'k');
        weight += high ? (k == 'l' || k == 'c' ? 2 : 1) : 0;
        r.misfits += odd_letter(bytes, page, i, end);
    }
    if ((latin > 0 && ascii == 0 && latin + cyrillic > 1) || (cyrillic > 0 && ascii > 0))
        r.misfits += latin + cyrillic;
    else if ((latin > 0 && ascii > 0) || cyrillic > 1)
        r.fits += weight;
    return end;
}

inline reading read_as(std::string_view bytes, const code_page& page) {
    reading r;
    for (std::size_t i = 0; i < bytes.size();) {
        if (letter(stands_at(bytes, page, i))) {
            i = read_word(bytes, page, i, r);
        } else {
            read_outside(bytes, page, i, r);
            ++i;
        }
    }
    return r;
}

} // namespace code_pages_reading

// The name of an encoding that the bytes tell, as a message says it.
inline std::string encoding_name(text_encoding encoding) {
    switch (encoding) {
    case text_encoding::iso_2022_jp: return "ISO-2022-JP (Japanese)";
    case text_encoding::ebcdic: return "EBCDIC (as IBM's mainframes write text)";
    case text_encoding::shift_jis: return "Shift-JIS (Japanese)";
    case text_encoding::gbk: return "GBK (Chinese)";
    case text_encoding::windows_1251: return "Windows-1251 (Cyrillic)";
    case text_encoding::cp437: return "code page 437 (of DOS)";
    case text_encoding::mac_roman: return "Mac Roman";
    default: return "Windows-1252";
    }
}

// Where a text's escapes to ISO-2022-JP's characters begin, or npos: text
// in seven bits, which reads as ASCII but for them.
inline std::size_t iso_2022_jp_at(std::string_view bytes) { return code_pages_reading::jis_escape(bytes); }

// Every encoding that reads the bytes (a text's first, ended where the text
// ends within them) as text, as far as they tell: EBCDIC alone where its
// digits stand; else Shift-JIS, GBK and the code pages under which no byte
// misfits and two fit at least (one letter in lower case, or two other
// bytes), so that a lone byte names none.
struct encodings {
    std::array<text_encoding, 6> read{};
    std::size_t count = 0;
};

inline encodings encodings_reading(std::string_view bytes, bool ended) {
    using namespace code_pages_reading;
    encodings found;
    if (ebcdic(bytes)) {
        found.read[found.count++] = text_encoding::ebcdic;
        return found;
    }
    if (shift_jis(bytes, ended)) found.read[found.count++] = text_encoding::shift_jis;
    if (gbk(bytes, ended)) found.read[found.count++] = text_encoding::gbk;
    for (const code_page& page : code_pages) {
        const reading r = read_as(bytes, page);
        if (r.misfits == 0 && r.fits >= 2) found.read[found.count++] = page.encoding;
    }
    return found;
}
