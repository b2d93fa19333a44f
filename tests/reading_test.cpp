// The scanner reads the input's buffer in place, eight digits at a time, and
// refills it at its end, and places are counted from the buffer's bytes only
// when asked for: the same numbers, places and ends must come out whatever
// the size of the buffer, so that a number split by the end of a buffer (a
// pipe's write, a block of a file) reads as one that is not, and the place
// of an item whose bytes are gone is the one they had.

#include <gtest/gtest.h>

#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "batch.hpp"
#include "command_line.hpp"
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

// Whole inputs of every odd form, answered in each mode from a buffer of a
// few bytes and from one of 64 KiB: the same answers, the same messages, the
// same places. Places are counted from the buffer when a message needs them,
// and those of items whose bytes a refill gives up before then are counted
// before it does.
std::string answered(const std::string& text, std::size_t buffer_size, const request& asked) {
    source bytes(text.data(), text.size(), buffer_size);
    std::ostringstream out;
    std::ostringstream err;
    input in;
    in.read(bytes);
    in.err = &err;
    const bool read = answer_all(in, asked, out);
    return out.str() + "--\n" + err.str() + (read ? "read" : "stopped");
}

TEST(Reading, SameAnswersAndPlacesWhateverTheBufferSize) {
    std::mt19937 rng(test_seed());
    const std::vector<std::string> pieces{
        "10",   "3",  "0", "7",    "-2",   "+4",           "11",    "99999999999", " ",     " ",  "\n",
        "\r\n", "\t", "L", "R",    "L\n",  "R\n",          "l",     "x",           "Right", ",5", "\xc3\xa9",
        "3.5",  "#",  "-", "1 R ", "\xff", "\xe2\x91\xa9", "5 L\n", "10 1 3 R\n",  "7 L",   "1O"};
    request strict;
    strict.strict = true;
    request quiet;
    quiet.quiet = true;
    for (int round = 0; round < 150; ++round) {
        std::string text;
        const int length = std::uniform_int_distribution(1, 60)(rng);
        for (int i = 0; i < length; ++i)
            text += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(rng)];
        SCOPED_TRACE(testing::Message() << "input: \"" << text << "\"");
        for (const request& asked : {request{}, strict, quiet}) {
            const std::string expected = answered(text, source::block, asked);
            for (const std::size_t size : {1, 2, 3, 5, 8, 13})
                ASSERT_EQ(answered(text, size, asked), expected) << "a buffer of " << size << " bytes";
        }
    }
}

// A read that a signal interrupts is read again: it neither ends the input
// nor counts as a failed read.
TEST(Reading, ReadAgainWhereASignalInterruptsIt) {
    int ends[2] = {-1, -1};
    ASSERT_EQ(pipe(ends), 0);
    // A handler that does nothing, without SA_RESTART: a blocked read(2)
    // returns EINTR each time the timer fires.
    struct sigaction quiet {};
    struct sigaction before {};
    quiet.sa_handler = [](int /*signal*/) {};
    sigemptyset(&quiet.sa_mask);
    ASSERT_EQ(sigaction(SIGALRM, &quiet, &before), 0);
    itimerval every{{0, 2000}, {0, 2000}};
    itimerval off{};
    ASSERT_EQ(setitimer(ITIMER_REAL, &every, nullptr), 0);
    std::thread writer([&ends] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const char text[] = "10 1 3 R\n";
        EXPECT_EQ(write(ends[1], text, sizeof text - 1), static_cast<ssize_t>(sizeof text - 1));
        close(ends[1]);
    });
    // The timer's signal goes to whichever thread does not block it: this
    // one, which waits in read(2).
    sigset_t alarm;
    sigemptyset(&alarm);
    sigaddset(&alarm, SIGALRM);
    std::string read_text;
    bool failed = false;
    {
        source bytes(ends[0]);
        input in;
        in.read(bytes);
        try {
            while (look(in) != EOF) {
                read_text += static_cast<char>(*in.next);
                take(in);
            }
        } catch (const read_failed&) {
            failed = true;
        }
    }
    setitimer(ITIMER_REAL, &off, nullptr);
    writer.join();
    sigaction(SIGALRM, &before, nullptr);
    close(ends[0]);
    EXPECT_FALSE(failed) << "a read interrupted by a signal counted as failed";
    EXPECT_EQ(read_text, "10 1 3 R\n");
}

} // namespace
