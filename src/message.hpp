// The words of a fault, made in one place however it is said: as --strict's
// error, the default reading's warning, or the error that ends a reading in
// every mode. A message about the input names its place as compilers and
// editors write it, NAME:LINE:COLUMN, then the instance and the ant it is
// about and what is wrong. The places of a fault's items are counted here,
// from the offsets that the fault holds, and only for a fault that is said.
//
// A fault that advice speaks of (a byte where a number or a heading should
// be) is prepared once, its places counted while the input still holds its
// bytes; its words then come from the bytes seen from the fault on, as soon
// as they are known (words_for()).
//
// Uses scan.hpp, fault.hpp, spot.hpp, rules.hpp and advice.hpp.
#pragma once

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "advice.hpp"
#include "fault.hpp"
#include "rules.hpp"
#include "scan.hpp"
#include "spot.hpp"

// A message about the input before it is said: the place it points at, the
// instance and the ant it is about (0 for none), and what is wrong.
struct complaint {
    place at;
    long long instance = 1;
    int ant = 0;
    std::string what;
};

// Where a message about the input points, and the instance and, where one is
// at fault, the ant (both counted from 1). A warning says so after the place.
inline std::string where(const std::string& name, place at, long long instance, int ant, bool warning = false) {
    std::string text = name + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " +
                       (warning ? "warning: " : "") + "instance " + std::to_string(instance);
    if (ant > 0) text += ", ant " + std::to_string(ant);
    return text;
}

inline std::string said(const std::string& name, const complaint& c, bool warning = false) {
    return where(name, c.at, c.instance, c.ant, warning) + ": " + c.what;
}

// A number as it was written: its sign, and its digits with leading zeros.
inline std::string as_written(const written& n) {
    const long long value = n.value < 0 ? -static_cast<long long>(n.value) : n.value;
    const std::string digits = std::to_string(value);
    const auto zeros = static_cast<std::size_t>(std::max(0LL, n.digits - static_cast<long long>(digits.size())));
    return (n.sign ? std::string(1, n.sign) : "") + std::string(zeros, '0') + digits;
}

// Where each item that advice may speak of stands, with its instance and ant.
struct subjects {
    complaint fault, before, after_number, header;
};

// A fault that advice speaks of, with the places of its items counted: its
// spot, and the items the words may be about.
struct prepared {
    spot where;
    subjects about;
};

inline complaint item_complaint(const input& in, const item_at& item) {
    return {item.at >= 0 ? in.place_of(item.at) : place{}, item.instance, item.ant, ""};
}

inline prepared prepare(const input& in, const fault& f) {
    const advice_facts& a = f.facts;
    prepared p{a.known, {}};
    spot& s = p.where;
    const place at = in.place_of(f.at);
    if (a.last.field) {
        s.number = as_written(a.last);
        s.number_field = a.last.field;
        // Where a heading is wanted, the number is the position variable's.
        if (s.field != wanted::heading) s.number_value = a.last.value;
        const place after = in.place_of(a.last.after);
        s.touching = same(at, after);
        s.after_number = before(in.place_of(a.item), after);
    }
    if (a.header >= 0) s.length_line = in.place_of(a.header).line;
    if (a.count >= 0) s.count_line = in.place_of(a.count).line;
    if (a.position >= 0) s.position_line = in.place_of(a.position).line;
    if (a.header >= 0) s.fault_line = at.line;
    if (a.refused.field && same(at, in.place_of(a.refused.after)))
        s.refused = refused_words(a.refused.field, a.refused.value, a.refused.limit);
    p.about = {item_complaint(in, a.fault), item_complaint(in, a.before), item_complaint(in, a.after_number),
               item_complaint(in, a.header_item)};
    // A fault right after a heading: the heading may run on in a word.
    if (a.heading_item.at >= 0) {
        const place heading = in.place_of(a.heading_item.at);
        if (same(at, place{heading.line, heading.column + 1})) {
            s.heading = a.heading;
            s.after_heading = true;
            p.about.before = item_complaint(in, a.heading_item);
        }
    }
    return p;
}

// The complaint that advice a makes.
inline complaint complaint_for(const subjects& about, const advice& a) {
    complaint c = a.about == subject::before         ? about.before
                  : a.about == subject::after_number ? about.after_number
                  : a.about == subject::header       ? about.header
                                                     : about.fault;
    c.what = a.words;
    return c;
}

// The words of a prepared fault from the bytes seen from it on (white space
// after its first byte as one byte), or none yet where more bytes would
// change them; ended says that no more will come.
inline std::optional<complaint> words_for(const prepared& p, std::string_view seen, bool ended) {
    if (const std::optional<advice> a = advise(p.where, seen, ended)) return complaint_for(p.about, *a);
    return std::nullopt;
}

// The words of a fault whose words need no bytes after it.
inline std::string rule_words(const fault& f) {
    switch (f.rule) {
    case broken::refused: return refused_words(f.field, f.value, f.limit);
    case broken::ended_after_length: return "the input ended after the length";
    case broken::cut_short: return cut_short_words(f.value, f.limit);
    case broken::ended_after_position: return "the input ended after its position";
    case broken::lone_sign:
        return "a sign with no digit after it where " + wanted_words(f.facts.known.field) + " should be";
    case broken::shared: return shared_words(static_cast<int>(f.value));
    case broken::too_big: return too_big_words(f.field);
    case broken::not_read: return f.words;
    default: return "";
    }
}

// The line that says a fault whose words need no bytes after it, after
// "ants: "; a warning where warning is set.
inline std::string plain_message(const input& in, const fault& f, bool warning = false) {
    switch (f.rule) {
    case broken::out_of_memory:
        return where(in.name, in.place_of(f.at), f.instance, 0) + ": out of memory for " + std::to_string(f.value) +
               " ants";
    case broken::read_failed: return in.name + ": " + std::strerror(f.error);
    default: return said(in.name, {in.place_of(f.at), f.instance, f.ant, rule_words(f)}, warning);
    }
}

// Whether advice speaks of the fault, from the bytes after it.
constexpr bool advised(const fault& f) { return f.rule == broken::advised || f.rule == broken::no_header; }

// Byte c added to the bytes seen after a fault: white space as one byte, a
// line feed where the run of it ends a line, else a space.
inline void add_seen(std::string& seen, int c) {
    if (!space(c)) {
        seen += static_cast<char>(c);
    } else if (seen.size() > 1 && space(seen.back())) {
        if (c == '\n') seen.back() = '\n';
    } else {
        seen += c == '\n' ? '\n' : ' ';
    }
}

// The most bytes that advice is given after a fault: far more than any
// advice needs, with each run of white space kept as one byte.
constexpr std::size_t window = 256;
