// The yardstick that the reading of ants is measured against: the same job,
// with the same answer lines, for well-formed input only. It reads standard
// input with read(2) into a buffer of its own, takes each number and heading
// with no check at all, sorts and counts with the program's own sort and
// solver, and writes each answer with one write(2), as ants does. Whatever
// ants spends beyond it is what its reading, its rules and its messages cost.
//
// Input that is not well formed (a count that lies, a missing heading, a
// number past 32 bits, a run of white space longer than a block) gives what
// it gives: nothing here looks.

#include <unistd.h>

#include <cstddef>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "ant.hpp"
#include "count.hpp"
#include "sort.hpp"

namespace {

// Standard output as ants writes it: one write(2) for each answer.
class each_answer : public std::streambuf {
protected:
    std::streamsize xsputn(const char* text, std::streamsize size) override {
        line_.append(text, static_cast<std::size_t>(size));
        return size;
    }
    int sync() override {
        const bool whole = ::write(STDOUT_FILENO, line_.data(), line_.size()) == static_cast<ssize_t>(line_.size());
        line_.clear();
        return whole ? 0 : -1;
    }

private:
    std::string line_;
};

// Standard input, a block at a time, read with read(2); before each item,
// the bytes not yet taken move to the start of the buffer and more are read
// after them where fewer than a whole entry's worth are left, so that an
// item never straddles two reads. A zero stands after the bytes read.
class bytes {
public:
    bytes() : buffer_(block + 1) { fill(); }

    // At least an entry's worth of bytes from p on, where the input has them.
    const char* ready(const char* p) {
        if (end_ - p >= 64 || ended_) return p;
        const auto held = static_cast<std::size_t>(end_ - p);
        std::memmove(buffer_.data(), p, held);
        end_ = buffer_.data() + held;
        fill();
        return buffer_.data();
    }
    [[nodiscard]] const char* start() const { return buffer_.data(); }
    [[nodiscard]] bool at_end(const char* p) const { return p >= end_; }

private:
    static constexpr std::size_t block = std::size_t{1} << 16;
    void fill() {
        while (!ended_ && end_ - buffer_.data() < 64) {
            const ssize_t got = ::read(STDIN_FILENO, end_, static_cast<std::size_t>(buffer_.data() + block - end_));
            if (got <= 0)
                ended_ = true;
            else
                end_ += got;
        }
        *end_ = 0;
    }
    std::vector<char> buffer_;
    char* end_ = buffer_.data();
    bool ended_ = false;
};

bool space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A number after white space, at p; where it ends.
const char* number(const char* p, int& v) {
    while (space(*p)) ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    int value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) value = value * 10 + (*p - '0');
    v = negative ? -value : value;
    return p;
}

} // namespace

int main() {
    each_answer answers;
    std::ostream out(&answers);
    bytes in;
    const char* p = in.start();
    for (;;) {
        int l = 0;
        int n = 0;
        p = in.ready(p);
        while (space(*p)) ++p;
        if (in.at_end(p)) return 0;
        p = number(in.ready(p), l);
        p = number(in.ready(p), n);
        array<ant> ants = room_for(n);
        for (int i = 0; i < n; ++i) {
            int x = 0;
            p = number(in.ready(p), x);
            while (space(*p)) ++p;
            ants.push_back({x, x, *p++ == 'L' ? -1 : 1});
        }
        sort_by_position(ants);
        count(out, ants, l);
    }
}
