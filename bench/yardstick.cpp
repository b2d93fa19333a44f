// The yardstick that the reading of ants is measured against: the same job,
// with the same answer lines, for well-formed input only. It reads standard
// input with read(2) into a buffer of its own, takes each number and heading
// with no check at all, sorts and counts with the program's own sort and
// solver, and writes each answer with one write(2), as ants does. Whatever
// ants spends beyond it is what its reading, its rules and its messages cost.
//
// Input that is not well formed (a count that lies, a missing heading, a
// number past 32 bits) gives what it gives: nothing here looks.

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

// Standard input, a block at a time, with a zero after the bytes read.
class bytes {
public:
    bytes() : buffer_(block + 1) { fill(); }

    int peek() {
        if (next_ == end_) fill();
        return next_ == end_ ? -1 : static_cast<unsigned char>(*next_);
    }
    void skip() { ++next_; }

private:
    static constexpr std::size_t block = std::size_t{1} << 16;
    void fill() {
        const ssize_t got = ::read(STDIN_FILENO, buffer_.data(), block);
        next_ = buffer_.data();
        end_ = next_ + (got > 0 ? got : 0);
        *end_ = 0;
    }
    std::vector<char> buffer_;
    char* next_ = nullptr;
    char* end_ = nullptr;
};

bool space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A number after white space, or false at the end of the input.
bool number(bytes& in, int& v) {
    int c = in.peek();
    while (space(c)) {
        in.skip();
        c = in.peek();
    }
    if (c < 0) return false;
    const bool negative = c == '-';
    if (c == '-' || c == '+') {
        in.skip();
        c = in.peek();
    }
    int value = 0;
    while (c >= '0' && c <= '9') {
        value = value * 10 + (c - '0');
        in.skip();
        c = in.peek();
    }
    v = negative ? -value : value;
    return true;
}

// A heading after white space.
char heading(bytes& in) {
    int c = in.peek();
    while (space(c)) {
        in.skip();
        c = in.peek();
    }
    in.skip();
    return static_cast<char>(c);
}

} // namespace

int main() {
    each_answer answers;
    std::ostream out(&answers);
    bytes in;
    int l = 0;
    int n = 0;
    while (number(in, l) && number(in, n)) {
        array<ant> ants = room_for(n);
        for (int i = 0; i < n; ++i) {
            int x = 0;
            number(in, x);
            ants.push_back({x, x, heading(in) == 'L' ? -1 : 1});
        }
        sort_by_position(ants);
        count(out, ants, l);
    }
    return 0;
}
