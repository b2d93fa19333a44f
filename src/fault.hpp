// A fault: what the reading found wrong, as a plain value. The reading makes
// one where a rule of a puzzle as posed (rules.hpp) is broken, and where its
// reading ends; the mode it is read in (modes.hpp) decides what becomes of
// it; its words are made once, in message.hpp, and only where they are said.
// A fault holds offsets into the input, not places: a place is counted only
// for a fault that is said.
//
// Uses scan.hpp and spot.hpp.
#pragma once

#include "scan.hpp"
#include "spot.hpp"

// Which rule a fault breaks, or what ended the reading of its input.
enum class broken {
    // Rules of a puzzle as posed:
    refused,              // a number that its field refuses: field, value (a position held to the length limit)
    ended_after_length,   // the input ended inside a header
    cut_short,            // the input ended after value of limit ants
    ended_after_position, // the input ended where a heading should be
    lone_sign,            // a sign with no digit after it where wanted should be
    shared,               // more than one ant at position value
    advised,              // a byte where a number or a heading should be: advice reads on from it
    // What ends the reading of an input in every mode:
    no_header,     // a byte that no header can begin, after a header of no ants: advice reads on from it
    too_big,       // a number of field past 32 bits, at its first byte
    out_of_memory, // no room for value ants, at the header
    read_failed,   // a read that failed with error
    not_read,      // the input is not what ants reads (UTF-16, a byte-order mark cut short): words
};

// An item a message may be about: where it begins, and its instance and ant.
struct item_at {
    long long at = -1;
    long long instance = 1;
    int ant = 0;
};

// What advice needs to know of a fault besides its bytes, as the reading
// found it: the spot (spot.hpp) but for what the places of its items give,
// which are counted only where the fault is said.
struct advice_facts {
    spot known;                // what does not depend on places: the field wanted, the counts, the heading before
    bool number_known = false; // whether a number was read before, and its value is the spot's own
    written last;              // the number read last
    long long item = -1;       // where the item read last began
    long long header = -1;     // the instance's header, its count and the entry's position, for their lines
    long long count = -1;
    long long position = -1;
    refusal refused; // a number refused before it, where the fault is the separator after it
    // The heading read last, where the fault may follow it directly, and
    // that heading as the item before it.
    char heading = 0;
    item_at heading_item;
    // The items the words may be about.
    item_at fault, before, after_number, header_item;
};

struct fault {
    broken rule = broken::advised;
    long long at = 0; // where its place points: the item at fault, or the first byte advice reads
    long long instance = 1;
    int ant = 0;
    const char* field = nullptr; // the number's field, where the fault is about one
    long long value = 0;
    long long limit = 0;
    int error = 0;     // errno, where a read failed
    std::string words; // the words of a fault that is not read (not_read)
    advice_facts facts;
};
