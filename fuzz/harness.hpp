// Feeds one fuzz input to a solver as its standard input and checks what must
// hold for every input: the run returns, with status 0, or with status 1 and a
// message that begins with the place it is about; and every line it writes is
// one of the two answer lines.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

namespace fuzz {

// How much work an input may ask of the pass-by-pass solver: a huge length or
// count is legal but only slow. A length asks for that many passes, a count
// for that many records, reserved as declared; such inputs say nothing new, so
// the digits in one number are bounded.
inline bool within(const std::uint8_t* data, std::size_t size, std::size_t digits) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < size; ++i) {
        run = data[i] >= '0' && data[i] <= '9' ? run + 1 : 0;
        if (run > digits) return false;
    }
    return true;
}

// Reads an optionally signed decimal number at text[at], moving past it.
inline bool number(const std::string& text, std::size_t& at) {
    if (at < text.size() && text[at] == '-') ++at;
    const std::size_t first = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at > first;
}

inline bool literal(const std::string& text, std::size_t& at, const std::string& word) {
    if (text.compare(at, word.size(), word) != 0) return false;
    at += word.size();
    return true;
}

// "The last ant will fall down in T seconds - started at X." or "... at X and Y."
inline bool answer_line(const std::string& text) {
    std::size_t at = 0;
    if (!literal(text, at, "The last ant will fall down in ") || !number(text, at) ||
        !literal(text, at, " seconds - started at ") || !number(text, at))
        return false;
    if (literal(text, at, " and ") && !number(text, at)) return false;
    return literal(text, at, ".") && at == text.size();
}

// "ants: standard input:LINE:COLUMN: instance K[, ant I]: ...", one line: the
// form of every message about the input.
inline bool place_first(const std::string& text) {
    std::size_t at = 0;
    if (!literal(text, at, "ants: standard input:") || !number(text, at) || !literal(text, at, ":") ||
        !number(text, at) || !literal(text, at, ": instance ") || !number(text, at))
        return false;
    if (literal(text, at, ", ant ") && !number(text, at)) return false;
    return literal(text, at, ": ") && text.find('\n') == text.size() - 1;
}

inline void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

struct outcome {
    int status;
    std::string out;
    std::string err;      // all of standard error
    std::string errors;   // without the warnings
    std::string warnings; // the warnings alone
};

// "ants: standard input:LINE:COLUMN: warning: instance K[, ant I]: ...", a
// message about the input said as a warning; or the count of instances not
// posed that ends them.
inline bool warning_line(const std::string& line) {
    const std::string count_line = "ants: standard input: warning: ";
    if (line.compare(0, count_line.size(), count_line) == 0) {
        std::size_t at = count_line.size();
        return number(line, at) &&
               literal(line, at, " instances are not puzzles as posed; --strict stops at the first\n");
    }
    const std::size_t mark = line.find(": warning: ");
    if (mark == std::string::npos) return false;
    return place_first(line.substr(0, mark + 2) + line.substr(mark + 11));
}

// One run of the solver on the input as its standard input, and the checks
// that hold for every run.
inline outcome run(const std::uint8_t* data, std::size_t size, int (*solver)(), bool pictures = false) {
    // Standard input is a file in memory that holds the input, for the
    // solver's own reading of file descriptor 0.
    const int file = memfd_create("fuzz-input", 0);
    require(file >= 0, "cannot make the input file");
    require(write(file, data, size) == static_cast<ssize_t>(size) && lseek(file, 0, SEEK_SET) == 0,
            "cannot write the input file");
    const int saved = dup(STDIN_FILENO);
    require(saved >= 0 && dup2(file, STDIN_FILENO) == STDIN_FILENO, "cannot make the input file standard input");
    std::ostringstream out, err;
    std::streambuf* const saved_out = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const saved_err = std::cerr.rdbuf(err.rdbuf());

    const int status = solver();

    std::cout.rdbuf(saved_out);
    std::cerr.rdbuf(saved_err);
    std::cout.clear();
    dup2(saved, STDIN_FILENO);
    close(saved);
    close(file);

    // Warnings, where there are any, come apart from the message of a failure.
    std::string errors, warnings;
    std::istringstream said(err.str());
    for (std::string line; std::getline(said, line);) {
        line += '\n';
        (line.find(": warning: ") != std::string::npos && warning_line(line) ? warnings : errors) += line;
    }
    require(status == 0 || status == 1, "the run ended with a status other than 0 or 1");
    require((status == 0) == errors.empty(), "a message without a failure, or a failure without one");
    require(status == 0 || place_first(errors), "a failure message that does not begin with the place");
    const std::string text = out.str();
    require(text.empty() || text.back() == '\n', "output that does not end a line");
    // With pictures, the lines before each answer are its picture, bounded
    // in number and width whatever the input; the answers alone are returned.
    std::istringstream lines(text);
    std::string answers;
    std::size_t picture = 0;
    for (std::string line; std::getline(lines, line);) {
        if (answer_line(line)) {
            answers += line + '\n';
            picture = 0;
            continue;
        }
        require(pictures, "a line that is no answer");
        require(++picture <= 200 && line.size() <= 160, "a picture larger than its bound");
    }
    return {status, answers, err.str(), errors, warnings};
}

} // namespace fuzz
