// The scanner reads the input's buffer in place, eight digits at a time, and
// refills it at its end, and places are counted from the buffer's bytes only
// when asked for: the same numbers, places and ends must come out whatever
// the size of the buffer, so that a number split by the end of a buffer (a
// pipe's write, a block of a file) reads as one that is not, and the place
// of an item whose bytes are gone is the one they had.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "scan.hpp"
#include "seed.hpp"
#include "source.hpp"

namespace {

// Everything that the reading of each number left, until the input ends
// or a number does not fit, and where the reading stood after each, with the
// input given buffer_size bytes at a time.
std::vector<std::string> numbers_read(const std::string& text, std::size_t buffer_size) {
    source bytes(text.data(), text.size(), buffer_size);
    input in;
    in.read(bytes);
    std::vector<std::string> seen;
    const auto where = [&](long long offset) {
        const place p = in.place_of(offset);
        return std::to_string(p.line) + ":" + std::to_string(p.column);
    };
    try {
        for (;;) {
            int v = -1;
            const met found = read_number(in, v, "position");
            seen.push_back(std::to_string(static_cast<int>(found)) + " " + std::to_string(v) + " at " + where(in.item) +
                           " to " + where(in.at()) + ", " + std::to_string(in.last.digits) + " digits, taken " +
                           std::to_string(in.at()) + (ended(in) ? ", ended" : ""));
            if (found == met::end) break;
            if (found != met::number) {
                char h = 0;
                read_heading(in, h); // the byte that stopped it, taken
            }
        }
    } catch (const number_too_big& e) {
        seen.push_back("too big at " + where(e.at) + ", taken " + std::to_string(in.at()));
    }
    return seen;
}

TEST(Reading, SameNumbersWhateverTheBufferSize) {
    std::mt19937 rng(test_seed());
    const std::vector<std::string> spaces = {" ", "  ", "\n", "\t", "\r\n"};
    const std::vector<std::string> others = {"-", "+", "x", "L", "\xc3\xa9", "0", "00", "-0", "+7"};
    int ended = 0;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        while (text.size() < 120) {
            if (rng() % 4 == 0) text += others[rng() % others.size()];
            // Numbers of every length up to nine digits, and now and then
            // up to twelve, which may leave the range and end the reading.
            const int digits = 1 + static_cast<int>(rng() % (rng() % 50 == 0 ? 12 : 9));
            for (int d = 0; d < digits; ++d) text += static_cast<char>('0' + rng() % 10);
            text += spaces[rng() % spaces.size()];
        }
        // Some end right after a number's last digit.
        if (round % 3 == 0) text.pop_back();
        if (round % 7 == 0) text += "2147483648"; // an end right after a number that does not fit
        const std::vector<std::string> expected = numbers_read(text, 1 << 16);
        ended += expected.back().rfind(std::to_string(static_cast<int>(met::end)) + " ", 0) == 0;
        for (std::size_t size = 1; size <= 20; ++size)
            ASSERT_EQ(numbers_read(text, size), expected) << "a buffer of " << size << " bytes on\n" << text;
    }
    EXPECT_GT(ended, 150) << "most inputs must be read to their end, where the last buffer is short";
}

} // namespace
