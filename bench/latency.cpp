// How soon a program answers an instance that a co-process sends it: the
// program's standard input is a pipe that stays open, one small instance is
// written at a time, and the time from writing the instance's last byte to
// reading the end of its answer line is taken. Prints the median and the 99th
// percentile, in microseconds, over ROUNDS rounds.
//
//   ants-latency PROGRAM [ROUNDS]

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using clock = std::chrono::steady_clock;

// Each instance ends with its last heading, so that nothing but the instance
// itself has to arrive; a newline before each separates it from the one before.
const std::string instances[] = {
    "\n10 1 3 R",
    "\n10 2 4 R 6 L",
    "\n13 4 2 R 6 L 7 L 11 R",
    "\n1000000 3 999999 L 1 R 500000 L",
};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "ants-latency: %s\n", what);
    std::exit(1);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: ants-latency PROGRAM [ROUNDS]\n");
        return 2;
    }
    const int rounds = argc == 3 ? std::atoi(argv[2]) : 500;
    if (rounds < 1) fail("ROUNDS must be at least 1");
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) fail("cannot make a pipe");
    const pid_t child = fork();
    if (child < 0) fail("cannot fork");
    if (child == 0) {
        dup2(in[0], 0);
        dup2(out[1], 1);
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);

    std::vector<double> micros;
    for (int round = 0; round < rounds; ++round) {
        const std::string& sent = instances[static_cast<std::size_t>(round) % std::size(instances)];
        if (write(in[1], sent.data(), sent.size()) != static_cast<ssize_t>(sent.size())) fail("cannot write");
        const auto start = clock::now();
        // The line comes in one flush, so one read takes all of it.
        for (std::string got; got.empty() || got.back() != '\n';) {
            pollfd ready{out[0], POLLIN, 0};
            if (poll(&ready, 1, 1000) <= 0) fail("no answer within 1 s: the program waits for more input");
            char chunk[256];
            const ssize_t n = read(out[0], chunk, sizeof chunk);
            if (n <= 0) fail("the program ended");
            got.append(chunk, static_cast<std::size_t>(n));
        }
        micros.push_back(std::chrono::duration<double, std::micro>(clock::now() - start).count());
    }
    close(in[1]);
    int status = 0;
    waitpid(child, &status, 0);

    std::sort(micros.begin(), micros.end());
    const auto at = [&](double share) {
        return micros[std::min(micros.size() - 1,
                               static_cast<std::size_t>(share * static_cast<double>(micros.size())))];
    };
    std::printf("%d rounds: median %.1f us, 99th percentile %.1f us\n", rounds, at(0.5), at(0.99));
    return 0;
}
