// What an input is, from its first bytes: sniff asked in-process, as the
// reading will ask it at the first fault, on a table of first bytes of
// every kind it tells.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sniff.hpp"

namespace {

// An entry of a zip as its local header writes it, stored: the name, then
// the data as they are.
std::string zip_entry(const std::string& name, const std::string& data) {
    // Low byte first, as zip stores its numbers: 20 becomes 14 00, and 5000 (0x1388) becomes 88
    // 13. The cast keeps eight bits of n >> 8, so n must stay below 65536 or its upper part is
    // lost. The braces make a string of exactly two chars, so a zero byte counts like any other.
    const auto two = [](std::size_t n) { return std::string{static_cast<char>(n & 0xff), static_cast<char>(n >> 8)}; };
    // The low half goes first, each half through two: 5000 becomes 88 13 00 00.
    const auto four = [&](std::size_t n) { return two(n & 0xffff) + two(n >> 16); };
    // The fixed part is 30 bytes long, so the name begins at offset 30 and the data right after
    // it: with the name "mimetype", at offset 38. Method 0 means stored, which is why the same
    // size is written twice. Flags, time, date and checksum stay 0. Entries can be joined with +,
    // since the sizes tell where the next one starts; no central directory follows them, so the
    // result is only the beginning of an archive.
    return "PK\x03\x04" + two(20) + two(0) + two(0) + two(0) + two(0) + four(0) + four(data.size()) +
           four(data.size()) + two(name.size()) + two(0) + name + data;
}

// Text as UTF-16 or UTF-32 writes its ASCII: each byte with NULs after it
// (little-endian) or before it.
std::string widened(const std::string& text, std::size_t width, bool little) {
    // Right for ASCII alone, because each byte is taken as a whole character. With width 4, '1'
    // becomes 31 00 00 00 if little, else 00 00 00 31; with width 2 it gets a single NUL. No mark
    // is put in front: the rows that want one prepend it, and the rows without it test recognition
    // by the NULs.
    std::string wide;
    for (const char c : text) {
        // Built by count, because a string made from a plain literal would stop at its first NUL.
        // The width must be at least 1: at 0 the unsigned subtraction would wrap to a huge count.
        const std::string nuls(width - 1, '\0');
        wide += little ? c + nuls : nuls + c;
    }
    return wide;
}

// One case of the table: what sniff is given (first and ended) and what it must return (kind and
// words).
struct sniff_row {
    // Shown in the trace of a failure, to tell which row it came from.
    const char* what;
    // A std::string, so that it can hold NULs. A literal with NULs inside needs its length given,
    // as the gzip row does with 10.
    std::string first;
    // True when the input stops where first does. It decides the case of a character cut short:
    // the puzzle plus a lone d0 is text when more may follow, and not_utf8 when nothing does.
    bool ended;
    input_kind kind;
    std::string words; // where empty, the kind alone is asked
};

// 17 bytes, all ASCII, so widened can take it, and a byte appended to it is byte 18 in the
// messages, which count from 1.
const std::string puzzle = "10 3\n1 R\n5 L\n9 L\n";
// The common end of many expected messages. It starts with its own colon, so it is appended with
// no space before it.
const std::string save = ": ants reads ASCII or UTF-8; save it as UTF-8";

const std::vector<sniff_row>& rows() {
    // Built at the first call, from the test's body, when puzzle and save already exist. Some
    // literals are split in two because a hex escape swallows every hex digit after it: "\x83"
    // followed by "A" in one literal would read as \x83A. Byte places in the expected words can be
    // checked by counting: "Longueur 10 (" is 13 bytes, so the \x88 after it is byte 14. The
    // UTF-32 little-endian mark begins with the UTF-16 one, ff fe, so its row fails if the shorter
    // mark wins.
    static const std::vector<sniff_row> all{
        // text as ants reads it: nothing to say
        {"ASCII", puzzle, true, input_kind::text, ""},
        {"UTF-8 of another script", "\xd0\xb4\xd0\xbb\xd0\xb8\xd0\xbd\xd0\xb0 10 3\n", true, input_kind::text, ""},
        {"UTF-8 cut short where the first bytes end", puzzle + "\xd0", false, input_kind::text, ""},
        {"UTF-8 cut short where the input ends", puzzle + "\xd0", true, input_kind::not_utf8,
         "the input is not UTF-8 from its byte 18 on (byte 0xd0), and its bytes do not tell its encoding" + save},
        // files that are not text, by their first bytes
        {"a .docx",
         zip_entry("[Content_Types].xml", "<Types/>") + zip_entry("_rels/.rels", "<Relationships/>") +
             zip_entry("word/document.xml", "<w:document/>"),
         false, input_kind::docx,
         "the input is a zip archive, as a .docx is (a Word document): ants reads plain text; save it as plain text "
         "(.txt)"},
        {"an .xlsx", zip_entry("[Content_Types].xml", "<Types/>") + zip_entry("xl/workbook.xml", "<workbook/>"), false,
         input_kind::xlsx,
         "the input is a zip archive, as an .xlsx is (an Excel workbook): ants reads plain text; save it as text "
         "with tabs between the cells (Text (Tab delimited), .txt)"},
        {"a .pptx", zip_entry("[Content_Types].xml", "<Types/>") + zip_entry("ppt/presentation.xml", "<p/>"), false,
         input_kind::pptx, ""},
        {"Office's, its parts beyond the first bytes", zip_entry("[Content_Types].xml", std::string(5000, 'x')), false,
         input_kind::office, ""},
        {"an .odt", zip_entry("mimetype", "application/vnd.oasis.opendocument.text") + zip_entry("content.xml", ""),
         false, input_kind::odt, ""},
        {"an .ods", zip_entry("mimetype", "application/vnd.oasis.opendocument.spreadsheet"), false, input_kind::ods,
         ""},
        {"an .odp", zip_entry("mimetype", "application/vnd.oasis.opendocument.presentation"), false, input_kind::odp,
         ""},
        {"another zip", zip_entry("input.txt", puzzle), true, input_kind::zip,
         "the input is a zip archive: ants reads plain text; unpack it, and give ants the text in it"},
        {"a .doc of before 2007", "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1" + std::string(8, '\0'), false, input_kind::ole,
         ""},
        {"a PDF", "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n", false, input_kind::pdf,
         "the input is a PDF: ants reads plain text; copy the puzzles' text into a plain text file (.txt)"},
        {"RTF", "{\\rtf1\\ansi\\deff0 10 3\\par}", true, input_kind::rtf, ""},
        {"the page saved", "<!DOCTYPE html>\n<html lang=\"en\">\n", false, input_kind::html,
         "the input is an HTML page (a page saved from a browser, as ants.html is): ants reads plain text; copy the "
         "puzzles' text into a plain text file (.txt)"},
        {"HTML after a mark and blanks", "\xef\xbb\xbf\r\n  <HTML><body>10 3", false, input_kind::html, ""},
        {"gzip", std::string("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10), false, input_kind::gzip,
         "the input is compressed with gzip: ants reads plain text; unpack it first (zcat FILE | ants)"},
        {"a macOS ._ file", std::string("\x00\x05\x16\x07\x00\x02\x00\x00Mac OS X        ", 24), false,
         input_kind::apple_double, ""},
        // UTF-32 and UTF-16, by their marks and their NULs
        {"UTF-32 by its mark, not UTF-16", std::string("\xff\xfe\x00\x00", 4) + widened(puzzle, 4, true), true,
         input_kind::utf32_le,
         "the input is UTF-32 (it begins with bytes ff fe 00 00), and ants reads ASCII or UTF-8: save it as UTF-8"},
        {"UTF-32 big-endian by its mark", std::string("\x00\x00\xfe\xff", 4) + widened(puzzle, 4, false), true,
         input_kind::utf32_be,
         "the input is UTF-32 (it begins with bytes 00 00 fe ff), and ants reads ASCII or UTF-8: save it as UTF-8"},
        {"UTF-16 by its mark", "\xff\xfe" + widened(puzzle, 2, true), true, input_kind::utf16_le,
         "the input is UTF-16 (it begins with bytes ff fe), and ants reads ASCII or UTF-8: save it as UTF-8 (in "
         "Notepad: Save As, Encoding UTF-8) or write it with Set-Content -Encoding ascii (in PowerShell)"},
        {"UTF-16 big-endian by its mark", "\xfe\xff" + widened(puzzle, 2, false), true, input_kind::utf16_be, ""},
        {"UTF-32 by its NULs", widened(puzzle, 4, true), true, input_kind::utf32_le,
         "the input is UTF-32 (its characters have three NUL bytes each), and ants reads ASCII or UTF-8: save it as "
         "UTF-8"},
        {"UTF-32 big-endian by its NULs", widened(puzzle, 4, false), true, input_kind::utf32_be, ""},
        {"UTF-16 by its NULs", widened(puzzle, 2, true), true, input_kind::utf16_le, ""},
        {"UTF-16 big-endian by its NULs", widened(puzzle, 2, false), true, input_kind::utf16_be, ""},
        {"a NUL or two are no UTF-16", puzzle + std::string(2, '\0'), true, input_kind::text, ""},
        // encodings other than UTF-8, named where their bytes tell them:
        // a puzzle with a word of the language
        {"ISO-2022-JP", "\x1b$BD9$5\x1b(B 10 \x1b$B%\x22%j\x1b(B 3\n1 \x1b$B1&\x1b(B\n", true, input_kind::iso_2022_jp,
         "the input looks like ISO-2022-JP (Japanese), whose escapes stand for characters from its byte 1 on" + save},
        {"EBCDIC", "\xf1\xf0@\xf3%\xf1@\xd9%\xf5@\xd3%\xf9@\xd3%", true, input_kind::ebcdic,
         "the input looks like EBCDIC (as IBM's mainframes write text), not ASCII: ants reads ASCII or UTF-8; "
         "convert it (iconv -f IBM037 -t UTF-8)"},
        {"EBCDIC with a no-break space, which ASCII reads as an A", "\xf1\xf0\x41\xf0\xf0\xf0@\xf3%\xf1@\xd9%", true,
         input_kind::ebcdic, ""},
        {"Shift-JIS",
         "\x92\xb7\x82\xb3 10 \x83"
         "A\x83\x8a 3\n1 \x89"
         "E\n5 \x8d\xb6\n",
         true, input_kind::shift_jis, "the input looks like Shift-JIS (Japanese), not UTF-8 from its byte 1 on" + save},
        {"Shift-JIS, its first bytes ending in a pair",
         "\x92\xb7\x82\xb3 10 \x83"
         "A\x83\x8a 3\n1 \x89",
         false, input_kind::shift_jis, ""},
        {"GBK, its first bytes ending in a pair", "\xb3\xa4\xb6\xc8 10 \xc2\xec\xd2\xcf 3\n1 \xd3", false,
         input_kind::gbk, ""},
        {"GBK", "\xb3\xa4\xb6\xc8 10 \xc2\xec\xd2\xcf 3\n1 \xd3\xd2\n5 \xd7\xf3\n", true, input_kind::gbk, ""},
        {"Windows-1251", "\xe4\xeb\xe8\xed\xe0 10, \xec\xf3\xf0\xe0\xe2\xfc\xb8\xe2 3\n1 \xcf\n5 \xcb\n", true,
         input_kind::windows_1251, "the input looks like Windows-1251 (Cyrillic), not UTF-8 from its byte 1 on" + save},
        {"Cyrillic with an at sign and no digits is no EBCDIC", "\xef\xf0\xe8\xec\xe5\xf0@\xef\xee\xf7\xf2\xe0\n", true,
         input_kind::windows_1251, ""},
        {"code page 437's box drawing",
         "\xda\xc4\xc4\xc4\xc4\xc4\xbf\n\xb3 10 3 \xb3\n\xb3 1 R  \xb3\n\xc0\xc4\xc4\xc4\xc4\xc4\xd9\n", true,
         input_kind::cp437, ""},
        {"Mac Roman", "Longueur 10 (\x88 droite)\n1 R  \x8el\x8fve\n", true, input_kind::mac_roman,
         "the input looks like Mac Roman, not UTF-8 from its byte 14 on" + save},
        {"Windows-1252", "Longueur 10 (\xe0 droite)\n1 R  \xe9l\xe8ve\n", true, input_kind::windows_1252, ""},
        {"capitals of Windows-1252 that code page 437 draws boxes with",
         "\xc4RGER \xdc"
         "BER 10 3\n",
         true, input_kind::windows_1252, ""},
        {"a byte that Windows-1252 leaves out",
         "sch\x9an fran\x8d"
         "ais\n",
         true, input_kind::mac_roman, ""},
        {"punctuation of Windows-1252 amid a word",
         "Espa\x96"
         "a sch\x9an 10\n",
         true, input_kind::mac_roman, ""},
        {"hangul of EUC-KR are not GBK's", "\xb1\xe6\xc0\xcc 10 3\n", true, input_kind::not_utf8,
         "the input is not UTF-8 from its byte 1 on (byte 0xb1), and its bytes do not tell its encoding" + save},
        {"quotes that Windows-1251 writes as Windows-1252 does",
         "\x93"
         "10 3\x94\n1 R \x96 fin\n",
         true, input_kind::not_utf8,
         "the input is not UTF-8 from its byte 1 on (byte 0x93), and reads as Windows-1252 or Windows-1251 "
         "(Cyrillic)" +
             save},
        {"UTF-8 with a byte of Latin-1 after it", "caf\xc3\xa9 10 3 caf\xe9\n", true, input_kind::not_utf8,
         "the input is not UTF-8 from its byte 15 on (byte 0xe9), and its bytes do not tell its encoding" + save},
    };
    return all;
}

// The checks are EXPECTs, so a row that fails does not keep the later rows from being tried.
TEST(Sniff, Table) {
    for (const sniff_row& r : rows()) {
        SCOPED_TRACE(r.what);
        const sniffed got = sniff(r.first, r.ended);
        // Compared as ints, so that a failure prints numbers; the words are added to show what
        // sniff took the input for.
        EXPECT_EQ(static_cast<int>(got.kind), static_cast<int>(r.kind)) << got.words;
        if (!r.words.empty()) {
            EXPECT_EQ(got.words, r.words);
        }
        // Asked of every row, also where the wording is not compared: text comes without words,
        // and any other kind must bring some. It uses the kind that sniff returned, so it holds
        // the two halves of one answer against each other.
        EXPECT_EQ(got.words.empty(), got.kind == input_kind::text);
    }
}

// Past its first sniff_bytes, the input is not looked at: a byte there that
// is not UTF-8 is none of sniff's business, and a character cut short by
// that bound is no fault, ended or not.
TEST(Sniff, FirstBytesAlone) {
    // The spaces leave room for one more byte within the bound: d0 is the last byte inside, while
    // b4, which completes the character, and the invalid ff lie beyond it.
    const std::string text = std::string(sniff_bytes - 1, ' ') + "\xd0\xb4" + "\xff";
    // Unlike the table's row with a lone d0 at the end of the input, ended does not make this cut
    // a fault, because the input goes on past the bound.
    EXPECT_EQ(sniff(text, true).kind, input_kind::text);
    EXPECT_EQ(sniff(text, false).kind, input_kind::text);
}

} // namespace
