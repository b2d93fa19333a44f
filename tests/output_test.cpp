// Each answer is written whole, in one write, as soon as its instance is
// solved: the program's standard output is a socket that keeps the bounds of
// every write, and instances are sent one at a time, each answer awaited
// before the next instance goes.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "run.hpp"
#include "seed.hpp"

namespace {

using clock = std::chrono::steady_clock;

bool is_answer(const std::string& line) { return line.rfind("The last ant will fall down in ", 0) == 0; }

// The program with a pipe that stays open as its standard input and a
// socket of sequenced packets as its standard output, each packet one write.
class writes_of {
public:
    explicit writes_of(const std::vector<std::string>& args) {
        int in[2];
        int out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, out) != 0)
            throw std::runtime_error("cannot make a pipe and a socket");
        std::vector<char*> argv{const_cast<char*>(ANTS)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        // Pictures as wide as the run that they are compared with draws them.
        std::vector<char*> envp{const_cast<char*>("COLUMNS=100")};
        for (char** v = environ; *v; ++v)
            if (std::string(*v).rfind("COLUMNS=", 0) != 0) envp.push_back(*v);
        envp.push_back(nullptr);
        const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        child_ = fork();
        if (child_ < 0) throw std::runtime_error("cannot fork");
        if (child_ == 0) {
            if (dup2(in[0], 0) < 0 || dup2(out[1], 1) < 0 || dup2(null, 2) < 0) _exit(126);
            signal(SIGPIPE, SIG_DFL);
            execve(ANTS, argv.data(), envp.data());
            _exit(127);
        }
        close(null);
        close(in[0]);
        close(out[1]);
        in_ = in[1];
        out_ = out[0];
    }
    writes_of(const writes_of&) = delete;
    writes_of& operator=(const writes_of&) = delete;
    ~writes_of() {
        if (in_ >= 0) close(in_);
        close(out_);
        if (child_ > 0) {
            kill(child_, SIGKILL);
            waitpid(child_, nullptr, 0);
        }
    }

    void send(const std::string& text) const {
        if (write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
            throw std::runtime_error("ants took no input");
    }

    // The next write of the program, or none where it writes nothing within
    // the time given.
    std::string packet(int milliseconds) const {
        pollfd ready{out_, POLLIN, 0};
        if (poll(&ready, 1, milliseconds) <= 0) return "";
        std::string got(1 << 20, '\0');
        const ssize_t n = recv(out_, got.data(), got.size(), 0);
        got.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        return got;
    }

    // Standard input closed; the exit status, within a few seconds.
    int finish() {
        close(in_);
        in_ = -1;
        int status = 0;
        const auto deadline = clock::now() + std::chrono::seconds(10);
        while (waitpid(child_, &status, WNOHANG) == 0) {
            if (clock::now() > deadline) throw std::runtime_error("ants did not end once its input was closed");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t child_ = -1;
    int in_ = -1;
    int out_ = -1;
};

// Instances posed, of sizes on either side of where the radix sort takes
// over, some of whose answers name two ants; each ends with the line end
// after its last heading, the byte that --strict waits for to know that the
// heading is not the first letter of a word.
std::vector<std::string> instances(std::mt19937& rng) {
    std::vector<std::string> all{"10 3 1 R 5 L 9 L\n", "13 1 6 R\n"};
    for (const int n : {2, 10, 63, 64, 65, 300, 5000}) {
        const int l = 3 * n + static_cast<int>(rng() % 100);
        std::vector<int> positions;
        for (int x = 0; x <= l; ++x) positions.push_back(x);
        std::shuffle(positions.begin(), positions.end(), rng);
        std::string text = std::to_string(l) + " " + std::to_string(n) + "\n";
        for (int i = 0; i < n; ++i) text += std::to_string(positions[i]) + ((rng() & 1) != 0 ? " L\n" : " R\n");
        all.push_back(text);
    }
    return all;
}

TEST(Output, EachAnswerInOneWriteAsSoonAsItsInstanceIsRead) {
    std::mt19937 rng(test_seed());
    const std::vector<std::string> sent = instances(rng);
    std::string all;
    for (const std::string& s : sent) all += s;
    for (const std::vector<std::string>& mode :
         std::vector<std::vector<std::string>>{{}, {"--strict"}, {"-q"}, {"--draw", "--color=never"}}) {
        const std::string said = mode.empty() ? "no option" : mode[0];
        setup how;
        how.args = mode;
        how.environment["COLUMNS"] = "100";
        const std::string expected = run(ANTS, all, how).out;
        writes_of ants(mode);
        std::string got;
        for (const std::string& instance : sent) {
            ants.send(instance);
            // The picture may come in writes of its own before the answer;
            // the answer ends a write, and is the only one in it.
            std::string packet;
            do {
                packet = ants.packet(5000);
                ASSERT_FALSE(packet.empty()) << said << ": no answer within 5 s of " << instance;
                got += packet;
            } while (!is_answer(packet.substr(packet.rfind('\n', packet.size() - 2) + 1)));
            const std::size_t line = packet.rfind('\n', packet.size() - 2) + 1;
            EXPECT_EQ(packet.back(), '\n') << said;
            EXPECT_EQ(packet.find("The last ant", 0), line) << said << ": two answers in one write";
            if (mode.empty() || mode[0] != "--draw") {
                EXPECT_EQ(line, 0U) << said << ": more than the answer written";
            }
        }
        EXPECT_EQ(ants.finish(), 0) << said;
        EXPECT_EQ(ants.packet(100), "") << said;
        EXPECT_EQ(got, expected) << said;
    }
}

} // namespace
