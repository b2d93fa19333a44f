// The command line of ants, GNU style, and the texts of --help and --version.
//
// The options are parsed here rather than by getopt_long, so that a mistake
// is told in the same words on every platform; the words are those that GNU
// getopt uses.
#pragma once

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "draw.hpp"

// What the command line asks of a run.
struct request {
    bool strict = false;
    bool quiet = false; // no warnings
    bool draw = false;
    when colour = when::automatic;  // in the pictures of --draw
    canvas picture;                 // how they look, once the output has been seen
    std::vector<std::string> files; // in order; empty for standard input alone
};

const char* const usage = R"(Usage: ants [OPTION]... [FILE]...
Answer "ants on a stick" puzzles: for each, after how many seconds the last
ant falls off the stick, and which ant (or which two). Each FILE is a batch
of its own, read in turn; with no FILE, or where FILE is -, standard input.

Each instance is the stick's length, the number of ants, then one entry for
each ant: its position and its heading, a character that is L to face left
and anything else to face right. Any white space separates them, as in
"10 3  1 R  5 L  9 L". Each answer is written as soon as the instance's last
entry has been read.

      --strict   stop reading a file at the first instance that is not a
                 puzzle as posed, and say what is wrong: a length of 0 or
                 more, at least one ant, positions on the stick and all
                 different, headings L or R, and nothing else between them
  -q, --quiet    do not warn where an instance is not a puzzle as posed;
                 without --strict such an instance is answered as read, and
                 the exit status is the same with or without a warning
      --draw     before each answer, draw the walk of the ants: a row for
                 each half second, a letter for each ant, upper case while
                 it faces right, lower case while it faces left, and * where
                 two meet; then where and when each fell; as wide as the
                 terminal, else 160 columns, or COLUMNS (65535 at most)
      --color[=WHEN]  colour the ants in the pictures: WHEN is always,
                 never, or auto (the default, and what --color alone
                 means): on a terminal, unless NO_COLOR is set or TERM is
                 dumb
      --help     display this help and exit
      --version  display the version and exit

Messages about the input name the place: FILE:LINE:COLUMN.

Without --strict, the first place in each file where it would stop is said
as a warning, and the reading goes on; a warning changes no answer and no
exit status. A message says what was likely meant and what to write for it,
and names both where two readings are likely.

Exit status: 0 when every input has ended; 1 when a file could not be
opened or read, the output could not be written, memory ran out, a number
did not fit in 32 bits, the input stopped at a character that no header can
begin while no ant was left to read, or (with --strict) an instance was not
as posed; 2 for a wrong command line.

)"
#ifdef _WIN32
                          "Full documentation: README.txt and ants.txt, beside ants.exe\n";
#else
                          "Full documentation: man ants\n";
#endif

const char* const version = "ants " ANTS_VERSION "\nCopyright (C) " ANTS_YEAR R"( the ants authors.
License MIT: <https://opensource.org/licenses/MIT>.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.
)";

// A mistake on the command line: said as GNU getopt says it, with the hint
// that follows it in GNU tools.
inline int usage_error(std::ostream& err, const std::string& what) {
    err << "ants: " << what << "\nTry 'ants --help' for more information.\n";
    return 2;
}

// The long options, in the order GNU getopt would list them.
constexpr const char* long_options[] = {"strict", "quiet", "draw", "color", "help", "version"};

// The values of --color=WHEN, in the order that a mistake lists them.
constexpr const char* whens[] = {"always", "never", "auto"};

// --color, which means auto, or --color=WHEN, with WHEN whole or by a
// beginning that names only one (--color=al), as GNU tools take it; a
// mistake is said on err, with the values there are. -1 where the run goes on.
inline int colour_option(const std::string& arg, when& colour, std::ostream& err) {
    const std::size_t equals = arg.find('=');
    if (equals == std::string::npos) {
        colour = when::automatic;
        return -1;
    }
    const std::string value = arg.substr(equals + 1);
    int found = -1;
    int matches = 0;
    for (int i = 0; i < 3; ++i) {
        if (value == whens[i]) {
            found = i;
            matches = 1;
            break;
        }
        if (std::strncmp(whens[i], value.c_str(), value.size()) == 0) {
            found = found < 0 ? i : found;
            ++matches;
        }
    }
    if (matches == 1) {
        colour = found == 0 ? when::always : found == 1 ? when::never : when::automatic;
        return -1;
    }
    return usage_error(err, std::string(matches > 1 ? "ambiguous" : "invalid") + " argument '" + value +
                                "' for '--color'\nValid arguments are:\n  - 'always'\n  - 'never'\n  - 'auto'");
}

// The long option that arg (--NAME or --NAME=VALUE) names, whole or by a
// beginning that names only one; an exact name wins. Null where it names
// none or more than one, which has been said on err.
inline const char* long_option(const std::string& arg, std::ostream& err) {
    const std::size_t equals = arg.find('=');
    const std::string word = arg.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
    const char* found = nullptr;
    std::string candidates;
    int matches = 0;
    for (const char* name : long_options) {
        if (word == name) return name;
        if (std::strncmp(name, word.c_str(), word.size()) != 0) continue;
        found = found ? found : name;
        ++matches;
        candidates += std::string(" '--") + name + "'";
    }
    if (!found) {
        usage_error(err, "unrecognized option '" + arg + "'");
        return nullptr;
    }
    if (matches > 1) {
        std::string what = "option '";
        what += arg;
        what += "' is ambiguous; possibilities:";
        usage_error(err, what + candidates);
        return nullptr;
    }
    return found;
}

// What an option that takes no argument turns on; null for the others.
inline bool* switch_for(request& asked, const std::string& option) {
    if (option == "strict") return &asked.strict;
    if (option == "quiet") return &asked.quiet;
    if (option == "draw") return &asked.draw;
    return nullptr;
}

// Short options, alone or run together as in -qq; -1 where the run goes on,
// else a mistake said on err.
inline int short_options(const std::string& arg, request& asked, std::ostream& err) {
    for (std::size_t k = 1; k < arg.size(); ++k)
        if (arg[k] != 'q') return usage_error(err, std::string("invalid option -- '") + arg[k] + "'");
    asked.quiet = true;
    return -1;
}

// Options in order, so that whichever of --help and --version comes first
// answers, and a mistake before it is told instead. As in GNU tools, options
// may follow operands, and after "--" everything is an operand. The run goes
// on where this returns -1, else it ends with the status returned: the help
// or the version written to out, or a mistake said on err.
inline int command_line(int argc, char** argv, request& asked, std::ostream& out, std::ostream& err) {
    bool operands_only = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (operands_only || arg == "-" || arg[0] != '-') {
            asked.files.push_back(arg);
            continue;
        }
        if (arg == "--") {
            operands_only = true;
            continue;
        }
        if (arg[1] != '-') {
            if (const int status = short_options(arg, asked, err); status >= 0) return status;
            continue;
        }
        const char* const name = long_option(arg, err);
        if (!name) return 2;
        const std::string option = name;
        if (option == "color") {
            if (const int status = colour_option(arg, asked.colour, err); status >= 0) return status;
            continue;
        }
        if (arg.find('=') != std::string::npos)
            return usage_error(err, std::string("option '--") + name + "' doesn't allow an argument");
        if (bool* const on = switch_for(asked, option)) {
            *on = true;
            continue;
        }
        out << (option == "help" ? usage : version) << std::flush;
        return 0;
    }
    return -1;
}
