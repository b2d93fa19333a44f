// A file's name as a message writes it: as GNU cat quotes it, so that it can
// be pasted back into a shell, and so that every message is one line
// whatever the name holds.
//
// Uses utf8.hpp.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>

#include "utf8.hpp"

// A file's name as GNU cat quotes it in a message about opening or reading it
// (in a UTF-8 locale), so that it can be pasted back into a shell: as it is
// where nothing in it is special to a shell; else between single quotes,
// with a single quote written '\'' and what does not print written as
// $'...' does (\n, \t, or a byte in octal); or where it has a single quote
// and nothing else that double quotes would not keep, between double quotes.

// Of a name's characters (each a byte, or a well-formed character of UTF-8
// that prints): whether one needs no quotes where it stands, whether double
// quotes keep it as single ones would, and how $'...' writes one that does
// not print (empty for one that prints).
struct name_character {
    std::string bytes;
    bool bare = false;
    bool as_in_double_quotes = false;
    std::string escaped;
};

// A byte in octal, as $'...' writes it.
inline std::string octal(unsigned char c) {
    char text[8];
    std::snprintf(text, sizeof text, "\\%03o", c);
    return text;
}

// A character of UTF-8, or a byte that is none, at name[i]: it prints, but
// for the controls U+0080 to U+009F; else it is written byte by byte.
inline name_character beyond_ascii(const std::string& name, std::size_t i) {
    name_character n;
    const std::size_t length = utf8_length(static_cast<unsigned char>(name[i]));
    n.bytes = name.substr(i, 1);
    for (std::size_t k = 1;
         k < length && i + k < name.size() && continues(name.substr(i, k), static_cast<unsigned char>(name[i + k]));
         ++k)
        n.bytes = name.substr(i, k + 1);
    if (length > 0 && n.bytes.size() == length && code_point(n.bytes) > 0x9f) {
        n.bare = n.as_in_double_quotes = true;
        return n;
    }
    if (n.bytes.size() < length) n.bytes = n.bytes.substr(0, 1); // a sequence cut short: its bytes one by one
    for (const char b : n.bytes) n.escaped += octal(static_cast<unsigned char>(b));
    return n;
}

inline name_character name_character_at(const std::string& name, std::size_t i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c >= 0x80) return beyond_ascii(name, i);
    name_character n;
    n.bytes = std::string(1, static_cast<char>(c));
    if (c < 0x20 || c == 0x7f) {
        const char* letter = std::strchr("\a\b\t\n\v\f\r", c);
        n.escaped = letter ? std::string("\\") + "abtnvfr"[letter - "\a\b\t\n\v\f\r"] : octal(c);
        return n;
    }
    const bool safe =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || std::strchr("%+,-./@]_", c);
    // { and } alone may expand, and # and ~ begin a comment and a home.
    const bool braces = (c == '{' || c == '}') && name.size() > 1;
    const bool first = (c == '#' || c == '~') && i == 0;
    n.bare = safe || braces || ((c == '#' || c == '~') && !first);
    n.as_in_double_quotes = safe || c == ':' || c == '\'' || c == ' ' || first || ((c == '{' || c == '}') && !braces);
    return n;
}

// The name between single quotes: escapes begin where a character does not
// print, with $', and end with '' before one that does. escaping tells, and
// keeps, whether an escape is open, from one pass over the name to the next,
// as cat does.
inline std::string single_quoted(const std::string& name, bool& escaping) {
    std::string text = "'";
    for (std::size_t i = 0; i < name.size();) {
        const name_character n = name_character_at(name, i);
        i += n.bytes.size();
        if (!n.escaped.empty()) {
            if (!escaping) text += "'$'";
            escaping = true;
            text += n.escaped;
            continue;
        }
        if (escaping && n.bytes != "'") text += "''";
        escaping = false;
        text += n.bytes == "'" ? "'\\''" : n.bytes;
    }
    return text + "'";
}

inline std::string quoted(const std::string& name) {
    bool bare = !name.empty();
    bool double_quotes = true;
    bool single_quote = false;
    for (std::size_t i = 0; i < name.size();) {
        const name_character n = name_character_at(name, i);
        i += n.bytes.size();
        bare = bare && n.bare;
        double_quotes = double_quotes && n.as_in_double_quotes;
        single_quote = single_quote || n.bytes == "'";
    }
    if (bare) return name;
    if (single_quote && double_quotes) return '"' + name + '"';
    bool escaping = false;
    std::string text = single_quoted(name, escaping);
    // With a single quote in it, cat writes the name twice over, the second
    // time with the escape that the first left open.
    if (single_quote) text = single_quoted(name, escaping);
    return text;
}
