// The two answer lines, the only lines the program writes to its output
// besides the pictures of --draw. Each is flushed as soon as it is written,
// so that an answer comes while more input is awaited.
#pragma once

#include <cerrno>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <ios>
#include <iterator>
#include <ostream>
#include <streambuf>
#include <system_error>

// Standard output that cannot be written: the run ends, with errno's
// reason. A lost answer must not end in exit status 0.
struct output_failed : std::system_error {
    using std::system_error::system_error;
};

inline void check_output(const std::ostream& out) {
    if (!out) throw output_failed(errno, std::generic_category(), "standard output");
}

// An answer line, made in a buffer of its own and handed to the stream whole:
// then the flush that follows writes it, and whatever the stream held before
// it, in one write. Formatting it through the stream instead took a sentry,
// the locale's number formatting and a call to the buffer for every part,
// which on a run of small instances cost as much as the reading.
class answer_line {
public:
    // The words are copied with their closing zero, which the next part
    // overwrites: then the compiler keeps "The last ant will fall down in "
    // as two halves that meet, where 31 bytes were two 16-byte halves that
    // overlap, read by lintian as "willl".
    template <std::size_t size> void add(const char (&words)[size]) {
        std::memcpy(end_, words, size);
        end_ += size - 1;
    }
    // A start in 32 bits: converted in 32-bit arithmetic, which is cheaper.
    void add(int number) { end_ = std::to_chars(end_, std::end(text_), number).ptr; }
    void add(long long number) { end_ = std::to_chars(end_, std::end(text_), number).ptr; }

    // Written and flushed, or the stream fails, as it does when an insertion
    // or a flush fails. A stream that has failed takes nothing more.
    void send(std::ostream& out) const {
        check_output(out);
        std::streambuf* const to = out.rdbuf();
        const std::streamsize size = end_ - text_;
        if (to->sputn(text_, size) != size || to->pubsync() != 0) out.setstate(std::ios::badbit);
        check_output(out);
    }

private:
    // The longest line: two starts of 11 characters and a time of 20, and
    // the words around them.
    char text_[128] = {};
    char* end_ = text_;
};

// Times are 64-bit: the length minus a negative position leaves the 32-bit range.
inline void answer(std::ostream& out, int start, long long time) {
    answer_line text;
    text.add("The last ant will fall down in ");
    text.add(time);
    text.add(" seconds - started at ");
    text.add(start);
    text.add(".\n");
    text.send(out);
}

inline void answer(std::ostream& out, int first, int second, long long time) {
    answer_line text;
    text.add("The last ant will fall down in ");
    text.add(time);
    text.add(" seconds - started at ");
    text.add(first);
    text.add(" and ");
    text.add(second);
    text.add(".\n");
    text.send(out);
}
