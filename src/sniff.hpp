// What an input is, from its first bytes, for the first fault to say once:
// a file that is not text, whose first bytes name its kind (a zip, as a
// .docx or an .xlsx is; a PDF, RTF, HTML, gzip, a macOS ._ file); text in
// UTF-32 or UTF-16, told by their marks or their NULs; or text that is not
// UTF-8, with its encoding named only where its bytes tell it. A pure
// function of the bytes: the reading hands it the first bytes it has (up to
// 4 KiB, sniff_bytes) and whether the input ended within them.
//
// Encodings are told by code_pages.hpp, named where one, and only one,
// reads every byte as text.
//
// Uses code_pages.hpp, named.hpp and utf8.hpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "code_pages.hpp"
#include "named.hpp"
#include "utf8.hpp"

// How many of the first bytes of an input sniff looks at.
inline constexpr std::size_t sniff_bytes = 4096;

enum class input_kind : std::uint8_t {
    text, // ASCII or UTF-8, as far as the first bytes go: nothing to say
    zip,
    docx,
    xlsx,
    pptx,
    office, // a zip of Office's, none of the three above by its first entries
    odt,
    ods,
    odp,
    ole, // a .doc or .xls of Office before 2007
    pdf,
    rtf,
    html,
    gzip,
    apple_double,
    utf32_le,
    utf32_be,
    utf16_le,
    utf16_be,
    iso_2022_jp,
    ebcdic,
    shift_jis,
    gbk,
    windows_1251,
    cp437,
    mac_roman,
    windows_1252,
    not_utf8, // in an encoding that the bytes do not tell
};

// What an input is, and the words for it; for text that is not UTF-8, the
// offset of its first byte that is not (from 0).
struct sniffed {
    input_kind kind = input_kind::text;
    std::string words;
    std::size_t at = 0;
};

namespace sniffing {

inline bool begins(std::string_view bytes, std::string_view with) { return bytes.substr(0, with.size()) == with; }

using code_pages_reading::byte;

inline std::string lower(std::string_view text) {
    std::string low(text);
    for (char& c : low)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return low;
}

// A zip: its entries' names in the local headers that the first bytes hold
// tell an Office document (OOXML's [Content_Types].xml, then word/, xl/ or
// ppt/), and OpenDocument's first entry, mimetype, is stored as it is.
inline input_kind zip_kind(std::string_view bytes) {
    input_kind kind = input_kind::zip;
    for (std::size_t at = 0; (at = bytes.find("PK\x03\x04", at)) != std::string_view::npos; at += 4) {
        if (at + 30 > bytes.size()) break;
        const std::size_t length = byte(bytes, at + 26) | byte(bytes, at + 27) << 8;
        const std::size_t extra = byte(bytes, at + 28) | byte(bytes, at + 29) << 8;
        const std::string_view name = bytes.substr(at + 30, length);
        if (name == "mimetype") {
            const std::string_view type = bytes.substr(at + 30 + length + extra, 64);
            if (begins(type, "application/vnd.oasis.opendocument.text")) return input_kind::odt;
            if (begins(type, "application/vnd.oasis.opendocument.spreadsheet")) return input_kind::ods;
            if (begins(type, "application/vnd.oasis.opendocument.presentation")) return input_kind::odp;
        }
        if (begins(name, "word/")) return input_kind::docx;
        if (begins(name, "xl/")) return input_kind::xlsx;
        if (begins(name, "ppt/")) return input_kind::pptx;
        if (name == "[Content_Types].xml" || begins(name, "_rels/")) kind = input_kind::office;
    }
    return kind;
}

// A file that is not text, by the bytes it begins with.
inline input_kind file_kind(std::string_view bytes) {
    if (begins(bytes, "PK\x03\x04") || begins(bytes, "PK\x05\x06")) return zip_kind(bytes);
    if (begins(bytes, "\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1")) return input_kind::ole;
    if (begins(bytes, "%PDF-")) return input_kind::pdf;
    if (begins(bytes, "{\\rtf")) return input_kind::rtf;
    if (begins(bytes, "\x1f\x8b")) return input_kind::gzip;
    if (begins(bytes, std::string_view("\x00\x05\x16\x07", 4))) return input_kind::apple_double;
    if (begins(bytes, std::string_view("\xff\xfe\x00\x00", 4))) return input_kind::utf32_le;
    if (begins(bytes, std::string_view("\x00\x00\xfe\xff", 4))) return input_kind::utf32_be;
    const std::size_t text = begins(bytes, "\xef\xbb\xbf") ? 3 : 0;
    const std::size_t first = bytes.find_first_not_of(" \t\r\n", text);
    const std::string head = lower(bytes.substr(first == std::string_view::npos ? bytes.size() : first, 14));
    if (begins(head, "<!doctype html") || begins(head, "<html")) return input_kind::html;
    return input_kind::text;
}

// UTF-32 or UTF-16 by their NULs: in the code units of the first bytes,
// those of ASCII (all but the low byte NUL, the low byte not) make three in
// four or more, and at least four.
inline input_kind nul_kind(std::string_view bytes) {
    const auto units_of = [&](std::size_t size, std::size_t low) {
        std::size_t ascii = 0;
        const std::size_t units = bytes.size() / size;
        for (std::size_t u = 0; u < units; ++u) {
            bool nul_elsewhere = true;
            for (std::size_t k = 0; k < size; ++k)
                if (k != low && byte(bytes, u * size + k) != 0) nul_elsewhere = false;
            const unsigned c = byte(bytes, u * size + low);
            ascii += nul_elsewhere && c != 0 && c < 0x80;
        }
        return ascii >= 4 && ascii * 4 >= units * 3;
    };
    if (units_of(4, 0)) return input_kind::utf32_le;
    if (units_of(4, 3)) return input_kind::utf32_be;
    if (units_of(2, 0)) return input_kind::utf16_le;
    if (units_of(2, 1)) return input_kind::utf16_be;
    return input_kind::text;
}

// The offset of the first byte that begins no character of UTF-8, or npos;
// a character cut short by the end of bytes counts as one where the input
// goes on after them.
inline std::size_t first_not_utf8(std::string_view bytes, bool ended) {
    for (std::size_t i = 0; i < bytes.size();) {
        const character_bytes c = character_at(bytes, i);
        if (c.cut && !ended) return std::string_view::npos;
        if (c.size == 0) return i;
        i += c.size;
    }
    return std::string_view::npos;
}

} // namespace sniffing

namespace sniffing {

// What a file that is not text is, and what to do with it.
inline std::string file_words(input_kind kind) {
    const auto as_text = [](const std::string& what, const std::string& to_do) {
        return "the input is " + what + ": ants reads plain text; " + to_do;
    };
    const std::string plain = "save it as plain text (.txt)";
    const std::string cells = "save it as text with tabs between the cells (Text (Tab delimited), .txt)";
    const std::string copy = "copy the puzzles' text into a plain text file (.txt)";
    switch (kind) {
    case input_kind::docx: return as_text("a zip archive, as a .docx is (a Word document)", plain);
    case input_kind::xlsx: return as_text("a zip archive, as an .xlsx is (an Excel workbook)", cells);
    case input_kind::pptx: return as_text("a zip archive, as a .pptx is (a PowerPoint presentation)", copy);
    case input_kind::office: return as_text("a zip archive, as an Office document (.docx, .xlsx) is", plain);
    case input_kind::odt: return as_text("a zip archive, as an .odt is (an OpenDocument text)", plain);
    case input_kind::ods: return as_text("a zip archive, as an .ods is (an OpenDocument spreadsheet)", cells);
    case input_kind::odp: return as_text("a zip archive, as an .odp is (an OpenDocument presentation)", copy);
    case input_kind::ole: return as_text("an Office document of before 2007 (.doc, .xls)", plain);
    case input_kind::pdf: return as_text("a PDF", copy);
    case input_kind::rtf: return as_text("RTF (rich text, as WordPad saves it)", plain);
    case input_kind::html: return as_text("an HTML page (a page saved from a browser, as ants.html is)", copy);
    case input_kind::gzip: return as_text("compressed with gzip", "unpack it first (zcat FILE | ants)");
    case input_kind::apple_double:
        return as_text("a macOS ._ file, which holds another file's attributes, not its text",
                       "give ants the file of the same name without ._");
    default: return as_text("a zip archive", "unpack it, and give ants the text in it");
    }
}

// The kind of input that text in an encoding is.
constexpr input_kind kind_of(text_encoding encoding) {
    return static_cast<input_kind>(static_cast<int>(input_kind::iso_2022_jp) + static_cast<int>(encoding));
}
static_assert(kind_of(text_encoding::windows_1252) == input_kind::windows_1252);

// Text whose bytes are not UTF-8 from at on (or, in ISO-2022-JP, whose
// escapes begin there): in the one encoding that reads them, or in one they
// do not tell, with those that read them where there are several.
inline sniffed encoding_words(const encodings& found, std::string_view bytes, std::size_t at) {
    const std::string save = ": ants reads ASCII or UTF-8; save it as UTF-8";
    const std::string from = " from its byte " + std::to_string(at + 1) + " on";
    if (found.count == 1) {
        const text_encoding e = found.read[0];
        const std::string looks = "the input looks like " + encoding_name(e);
        if (e == text_encoding::iso_2022_jp)
            return {kind_of(e), looks + ", whose escapes stand for characters" + from + save, at};
        if (e == text_encoding::ebcdic)
            return {kind_of(e), looks + ", not ASCII: ants reads ASCII or UTF-8; convert it (iconv -f IBM037 -t UTF-8)",
                    at};
        return {kind_of(e), looks + ", not UTF-8" + from + save, at};
    }
    std::string readings;
    for (std::size_t k = 0; k < found.count; ++k)
        readings += (k == 0 ? "" : k + 1 == found.count ? " or " : ", ") + encoding_name(found.read[k]);
    return {input_kind::not_utf8,
            "the input is not UTF-8" + from + " (" + shown(static_cast<int>(byte(bytes, at))) + "), " +
                (readings.empty() ? "and its bytes do not tell its encoding" : "and reads as " + readings) + save,
            at};
}

} // namespace sniffing

// What the input whose first bytes are first is (sniff_bytes of them at
// most; ended where the input ends within them), and the words for it; a
// kind of text and no words where there is nothing to say.
inline sniffed sniff(std::string_view first, bool ended) {
    using namespace sniffing;
    first = first.substr(0, sniff_bytes);
    ended = ended && first.size() < sniff_bytes;
    if (const input_kind file = file_kind(first); file != input_kind::text) {
        if (file == input_kind::utf32_le || file == input_kind::utf32_be)
            return {file, "the input is UTF-32 (it begins with bytes " +
                              std::string(file == input_kind::utf32_le ? "ff fe 00 00" : "00 00 fe ff") +
                              "), and ants reads ASCII or UTF-8: save it as UTF-8"};
        return {file, file_words(file)};
    }
    if (begins(first, "\xff\xfe") || begins(first, "\xfe\xff")) {
        const bool le = first[0] == '\xff';
        return {le ? input_kind::utf16_le : input_kind::utf16_be,
                utf16_words(std::string("it begins with bytes ") + (le ? "ff fe" : "fe ff"))};
    }
    if (const input_kind wide = nul_kind(first); wide != input_kind::text)
        return {wide, wide == input_kind::utf32_le || wide == input_kind::utf32_be
                          ? "the input is UTF-32 (its characters have three NUL bytes each), and ants reads ASCII or "
                            "UTF-8: save it as UTF-8"
                          : utf16_words("its characters have NUL bytes between them")};
    if (const std::size_t escape = iso_2022_jp_at(first); escape != std::string_view::npos)
        return encoding_words({{text_encoding::iso_2022_jp}, 1}, first, escape);
    const std::size_t at = first_not_utf8(first, ended);
    if (at == std::string_view::npos) return {};
    return encoding_words(encodings_reading(first, ended), first, at);
}
