// What advice knows of a fault besides its bytes, and what it answers: the
// spot (what was wanted there, what stood right before it, where it is and
// how the input is laid out), the item the words are about, and what to
// write for a number: never one that the rules refuse.
//
// Uses bytes.hpp and rules.hpp.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "bytes.hpp"
#include "rules.hpp"

// What the reading wanted where it met a fault.
enum class wanted { length, count, position, heading };

inline std::string wanted_words(wanted w) {
    switch (w) {
    case wanted::length: return "a length";
    case wanted::count: return "the ant count";
    case wanted::position: return "a position";
    case wanted::heading: break;
    }
    return "a heading";
}

// The name that messages give the number of a field.
inline const char* field_name(wanted w) {
    return w == wanted::length ? length_name : w == wanted::count ? count_name : position_name;
}

struct spot {
    wanted field = wanted::length;
    // The number read last: as written, its field ("length", "ant count" or
    // "position") and value; whether the fault's first byte comes right after
    // its last digit (touching), or after white space with no item between.
    std::string number;
    const char* number_field = "";
    int number_value = 0;
    bool touching = false;
    bool after_number = false;
    // Whether the fault's first byte comes right after a heading, which a
    // word may run on from; and that heading.
    bool after_heading = false;
    char heading = 0;
    // The reading ends at this fault: digits after a separator are named whole.
    bool whole_digits = false;
    long long instance = 1;
    int ant = 0;
    int count = 0;  // the instance's count; where a header was wanted, the count of the instance before
    int length = 0; // the instance's length, where a position is at fault
    // The lines of the instance's length, count and first position, and of
    // the fault: how the input is laid out. 0 where not known.
    long long length_line = 0;
    long long count_line = 0;
    long long position_line = 0;
    long long fault_line = 0;
    // Where the number before is one its field refuses (a length below 0),
    // the words for it as it stands, said where no digit follows the
    // separator after it.
    std::string refused;
};

// Which item a message is about: the fault's first byte; the number or the
// heading right before it; the place right after that number; the header.
enum class subject { fault, before, after_number, header };

struct advice {
    subject about = subject::fault;
    std::string words;
};

// What one rule of advice makes of the bytes: whether it speaks of them
// (applies), and its words, or none yet where more bytes would change them.
struct ruling {
    bool applies = false;
    std::optional<advice> said;
};

inline ruling wait() { return {true, std::nullopt}; }
inline ruling says(advice a) { return {true, std::move(a)}; }
inline ruling passes() { return {}; }

constexpr int byte_at(std::string_view seen, std::size_t i) {
    return i < seen.size() ? static_cast<unsigned char>(seen[i]) : -1;
}

// What a hint tells a person to write, put to the rules before it is said:
// text as the number of field ("write 20"), or an entry, a position and its
// heading ("write 12 R"). Where the rules refuse it, the words say why
// instead ("20 is off the stick (0 to 10)", "position 12 is off the stick (0
// to 10)"). Every hint that names a number or an entry to write makes its
// words here, so that what a hint says to write, the rules take.
inline std::string write_number(const spot& s, std::string_view field, const std::string& text) {
    const std::string why = why_refused(field, text, s.length);
    return why.empty() ? "write " + text : text + " " + why;
}

// The same for the number right before the fault, written as text.
inline std::string write_or_why(const spot& s, const std::string& text) {
    return write_number(s, s.number_field, text);
}

// Why the rules refuse text as an ant's position ("position 12 is off the
// stick (0 to 10)"), or nothing where they take it.
inline std::string position_refused(const spot& s, const std::string& position) {
    const std::string why = why_refused(position_name, position, s.length);
    return why.empty() ? "" : std::string(position_name) + " " + position + " " + why;
}

inline std::string write_entry(const spot& s, const std::string& position, char heading) {
    const std::string why = position_refused(s, position);
    return why.empty() ? "write " + position + " " + heading : why;
}
