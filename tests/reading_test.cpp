// The scanner reads the stream's buffer in place, eight digits at a time
// where it holds eight bytes, and calls the stream at the buffer's end: the
// same numbers, places and ends must come out whatever the size of the
// buffer, so that a number split by the end of a buffer (a pipe's write, a
// block of a file) reads as one that is not.

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "scan.hpp"
#include "seed.hpp"

namespace {

// Everything that the reading of each number left, until the input ends
// or a number does not fit, and where the stream stood after each.
std::vector<std::string> numbers_read(std::string text, std::size_t buffer_size) {
    std::FILE* const file = fmemopen(text.data(), text.size(), "r");
    if (!file) throw std::runtime_error("cannot open a memory stream");
    std::vector<char> buffer(buffer_size);
    std::setvbuf(file, buffer.data(), _IOFBF, buffer.size());
    input in;
    in.file = file;
    std::vector<std::string> seen;
    try {
        for (;;) {
            int v = -1;
            const met found = read_number(in, v, "position", unwatched{});
            seen.push_back(std::to_string(static_cast<int>(found)) + " " + std::to_string(v) + " at " +
                           std::to_string(in.item.line) + ":" + std::to_string(in.item.column) + " to " +
                           std::to_string(in.at.line) + ":" + std::to_string(in.at.column) + ", " +
                           std::to_string(in.last.digits) + " digits, ahead " + std::to_string(in.ahead) + ", taken " +
                           std::to_string(std::ftell(file)));
            if (found == met::end) break;
            if (found != met::number) {
                char h = 0;
                read_heading(in, h, unwatched{}); // the byte that stopped it, taken
            }
        }
    } catch (const number_too_big& e) {
        seen.push_back("too big at " + std::to_string(e.at.line) + ":" + std::to_string(e.at.column) + ", taken " +
                       std::to_string(std::ftell(file)));
    }
    std::fclose(file);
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
