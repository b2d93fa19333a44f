// ants: for every instance of ants walking on a stick, after how many seconds
// the last ant falls down, and which ant (or which two) that is.
//
// Reads each file named on the command line, or standard input, until it ends,
// and writes one answer line for each instance: scanned (scan.hpp) and held
// to the rules of a puzzle as posed (posed.hpp) into ants (ant.hpp), drawn
// where asked (draw.hpp), answered by counting (count.hpp).
// The second solver, which moves the ants pass by pass, comes with the walk
// (walk.hpp) that --draw uses; nothing here calls it.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <streambuf>
#include <string>

#include "answer.hpp"
#include "batch.hpp"
#include "command_line.hpp"
#include "draw.hpp"
#include "files.hpp"
#include "quoted.hpp"
#include "scan.hpp"
#include "source.hpp"
#include "walk.hpp"

// Where it is missing, standard output keeps its lock.
#if __has_include(<stdio_ext.h>)
#include <stdio_ext.h>
#endif
#if !defined(_WIN32) && __has_include(<unistd.h>)
#include <unistd.h>
#endif

#if !defined(_WIN32) && __has_include(<unistd.h>)
// Standard output as the answers want it: a buffer, written whole with one
// write(2) where the stream is flushed, after each answer. Through C's
// stdout, each answer took a copy into the FILE's buffer and its flush took
// a walk through stdio on the way to the same write: on a run of small
// instances, a seventh of the time. Windows keeps C's stdout, whose text
// mode writes CR LF and which --draw sets up for the console.
class standard_output : public std::streambuf {
public:
    standard_output() { setp(buffer_, buffer_ + sizeof buffer_); }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }

    // All that is held, in as few writes as the system takes it in (one, but
    // for a pipe's signal or a disk's limit); -1 where it takes no more, with
    // errno saying why, and what was held dropped.
    int sync() override {
        const char* next = pbase();
        while (next < pptr()) {
            const ssize_t written = ::write(STDOUT_FILENO, next, static_cast<std::size_t>(pptr() - next));
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) break;
            next += written;
        }
        const bool all = next == pptr();
        setp(buffer_, buffer_ + sizeof buffer_);
        return all ? 0 : -1;
    }

private:
    // A picture of --draw and its answer fit, mostly, and go in one write.
    char buffer_[1 << 16];
};
#endif

void own_stdio() {
#ifdef FSETLOCKING_BYCALLER
    // The run is single-threaded: the lock that the standard streams take
    // around every insertion guards against nobody.
    __fsetlocking(stdout, FSETLOCKING_BYCALLER);
#endif
#if !defined(_WIN32) && __has_include(<unistd.h>)
    // Never destroyed: the standard streams are flushed once more after
    // every static object of the program has gone.
    static auto* const output = new standard_output;
    std::cout.rdbuf(output);
#endif
}

// A file that is standard output's, refused as cat refuses it.
bool refuse(const std::string& name) {
    std::cerr << "ants: " << name << ": input file is output file\n";
    return false;
}

// Standard input, read for each "-" on the command line: what one reading
// left unread is the next one's, and a terminal is read again after the end
// that Ctrl-D gave the one before.
source& standard_input() {
    static source bytes(0);
    return bytes;
}

// A file named on the command line, or standard input for "-". One that
// cannot be opened or read is named with the reason, as cat names it; so is
// one that is the file standard output writes to, whose reading would read
// the answers back without end.
bool answer_file(const std::string& name, const request& asked) {
    input in;
    if (name == "-") {
        source& bytes = standard_input();
        bytes.read_again();
        in.read(bytes);
        if (is_output(0)) return refuse(in.name);
        const bool read = answer_all(in, asked, std::cout);
        bytes.left_at(in.next);
        return read;
    }
    in.name = quoted(name);
    const int fd = open_file(name);
    if (fd < 0) {
        std::cerr << "ants: " << in.name << ": " << std::strerror(errno) << '\n';
        return false;
    }
    bool read = false;
    if (is_output(fd)) {
        refuse(in.name);
    } else {
        source bytes(fd);
        in.read(bytes);
        read = answer_all(in, asked, std::cout);
    }
    close_file(fd);
    return read;
}

// Each file is a batch of its own, read in turn; a fault ends the reading of
// its file, and the next one is read. Only output that cannot be written
// ends the run at once.
int main(int argc, char** argv) {
    own_stdio();
    try {
        request asked;
        if (const int status = command_line(argc, argv, asked, std::cout, std::cerr); status >= 0) {
            check_output(std::cout); // the help or the version
            return status;
        }
        if (asked.files.empty()) asked.files.emplace_back("-");
        if (asked.draw) asked.picture = open_canvas(asked.colour);
        int status = 0;
        for (const std::string& name : asked.files) {
            if (!answer_file(name, asked)) status = 1;
            if (!std::cout) return 1;
        }
        return status;
    } catch (const std::exception& e) { // the help or the version that cannot be written
        std::cerr << "ants: " << e.what() << '\n';
        return 1;
    }
}
