#include "run.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

namespace {

using clock = std::chrono::steady_clock;

int open_or_throw(const char* path, int flags) {
    const int fd = open(path, flags | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error(std::string("cannot open ") + path);
    return fd;
}

int milliseconds_until(clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// The environment of this process with the given changes made.
std::vector<std::string> environment_with(const std::map<std::string, std::optional<std::string>>& changes) {
    std::vector<std::string> all;
    for (char** v = environ; *v; ++v) {
        const std::string entry = *v;
        if (!changes.count(entry.substr(0, entry.find('=')))) all.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (value) all.push_back(name + "=" + *value);
    return all;
}

// Starts program with the given descriptors as its standard streams. Every
// other descriptor of this process is close-on-exec, so the child holds no
// write end of its own input.
pid_t spawn(const std::string& program, const std::vector<std::string>& args, const int (&fds)[3], unsigned long memory,
            const std::map<std::string, std::optional<std::string>>& changes = {}) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // Made before the fork: the child only calls what is safe there.
    std::vector<std::string> environment = environment_with(changes);
    std::vector<char*> envp;
    for (auto& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child > 0) return child;
    for (int fd = 0; fd < 3; ++fd)
        if (dup2(fds[fd], fd) < 0) _exit(126);
    if (memory) {
        const rlimit limit{memory, memory};
        if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
    }
    std::signal(SIGPIPE, SIG_DFL); // the tests ignore it; the program must not inherit that
    execve(program.c_str(), argv.data(), envp.data());
    _exit(127);
}

struct ending {
    int status; // exit status, or 128 plus the signal that ended it
    long peak_kb;
};

// How the child ended; a child still running at the deadline is killed and
// the wait throws.
ending wait_for(pid_t child, const std::string& program, clock::time_point deadline, int seconds) {
    int status = 0;
    rusage usage{};
    for (;;) {
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child) break;
        if (done < 0) throw std::runtime_error("cannot wait for " + program);
        if (clock::now() >= deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            throw std::runtime_error(program + " did not end within " + std::to_string(seconds) + " s; it was killed");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (WIFEXITED(status)) return {WEXITSTATUS(status), usage.ru_maxrss};
    if (WIFSIGNALED(status)) return {128 + WTERMSIG(status), usage.ru_maxrss};
    return {-1, usage.ru_maxrss};
}

// Writes all of text to a non-blocking descriptor, waiting at most until the deadline.
void put(int fd, const std::string& text, clock::time_point deadline, const std::string& program) {
    for (std::size_t done = 0; done < text.size();) {
        pollfd ready{fd, POLLOUT, 0};
        if (poll(&ready, 1, milliseconds_until(deadline)) <= 0)
            throw std::runtime_error(program + " took no input for too long");
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno != EAGAIN) throw std::runtime_error(program + " no longer takes input");
        if (n > 0) done += static_cast<std::size_t>(n);
    }
}

void nonblocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK); }

std::size_t queued(int terminal) {
    int n = 0;
    if (ioctl(terminal, FIONREAD, &n) != 0) throw std::runtime_error("cannot count a terminal's input");
    return static_cast<std::size_t>(n);
}

// Polls until the condition holds; throws what if the deadline comes first.
template <class Condition> void wait_until(clock::time_point deadline, const std::string& what, Condition holds) {
    while (!holds()) {
        if (clock::now() >= deadline) throw std::runtime_error(what);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// Whether the process sleeps; once it has taken all of its input, that is in
// the read that waits for more.
bool asleep(pid_t child) {
    std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
    std::string text;
    std::getline(stat, text);
    const auto name_end = text.rfind(')'); // the state follows the name, which may hold anything
    return name_end != std::string::npos && text.compare(name_end, 3, ") S") == 0;
}

// A pseudo-terminal in raw mode: nothing is echoed or edited. When its
// controlling side is closed, a read that waits on the other side fails with
// EIO (a later one finds the end of the input).
struct terminal {
    int control = -1;
    int side = -1;
    terminal() {
        control = posix_openpt(O_RDWR | O_NOCTTY);
        if (control < 0 || grantpt(control) != 0 || unlockpt(control) != 0)
            throw std::runtime_error("cannot open a pseudo-terminal");
        fcntl(control, F_SETFD, FD_CLOEXEC);
        side = open_or_throw(ptsname(control), O_RDWR | O_NOCTTY);
        termios raw{};
        tcgetattr(side, &raw);
        cfmakeraw(&raw);
        tcsetattr(side, TCSANOW, &raw);
        const winsize size{24, 80, 0, 0}; // a new one has no size at all
        ioctl(side, TIOCSWINSZ, &size);
    }
    terminal(const terminal&) = delete;
    terminal& operator=(const terminal&) = delete;
    ~terminal() { hang_up(); }
    void hang_up() {
        if (side >= 0) close(side);
        if (control >= 0) close(control);
        side = control = -1;
    }
};

} // namespace

outcome run(const std::string& program, const std::string& input, const setup& how) {
    const scratch in, out, err;
    in.write(input);
    const auto deadline = clock::now() + std::chrono::seconds(how.seconds);

    std::optional<terminal> tty;
    if (how.hangup) {
        // The text is queued on the terminal before the child starts, and the
        // hang-up waits until the child has read it all and waits for more:
        // so the child meets the error after the data, never instead of it.
        if (input.size() >= 4096) throw std::runtime_error("a terminal holds less input than that");
        tty.emplace();
        put(tty->control, input, deadline, program);
        wait_until(deadline, "the terminal did not pass its input on",
                   [&] { return queued(tty->side) == input.size(); });
    }
    const int fds[3] = {
        tty ? tty->side : open_or_throw(how.stdin_path ? how.stdin_path : in.path.c_str(), O_RDONLY),
        open_or_throw(how.stdout_path ? how.stdout_path : out.path.c_str(), O_WRONLY),
        open_or_throw(err.path.c_str(), O_WRONLY),
    };
    pid_t child = -1;
    try {
        child = spawn(program, how.args, fds, how.memory, how.environment);
    } catch (...) {
        for (int fd : fds) close(fd);
        throw;
    }
    for (int fd = tty ? 1 : 0; fd < 3; ++fd) close(fds[fd]);
    if (tty) {
        try {
            wait_until(deadline, program + " did not read its input", [&] { return queued(tty->side) == 0; });
            wait_until(deadline, program + " did not wait for more input", [&] { return asleep(child); });
        } catch (...) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
            throw;
        }
        tty->hang_up();
    }
    const ending end = wait_for(child, program, deadline, how.seconds);
    return {out.read(), err.read(), end.status, end.peak_kb};
}

outcome run_on_terminal(const std::string& program, const std::string& input, terminal_on side, const setup& how) {
    const scratch err;
    const auto deadline = clock::now() + std::chrono::seconds(how.seconds);
    terminal tty;
    int pipe_ends[2] = {-1, -1};
    if (pipe2(pipe_ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    const int err_fd = open_or_throw(err.path.c_str(), O_WRONLY);
    // What the test writes to, and what it reads from while the child runs.
    int to_child = -1;
    int from_child = -1;
    int fds[3] = {-1, -1, err_fd};
    if (side == terminal_on::output) {
        fds[0] = pipe_ends[0];
        fds[1] = tty.side;
        to_child = pipe_ends[1];
        from_child = tty.control;
    } else {
        if (input.empty() || input.back() != '\n' || input.size() >= 4096)
            throw std::runtime_error("a terminal takes input in lines of less than 4096 bytes, each ended");
        termios lines{};
        tcgetattr(tty.side, &lines);
        lines.c_lflag |= ICANON;
        lines.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        lines.c_cc[VEOF] = 4; // Ctrl-D
        tcsetattr(tty.side, TCSANOW, &lines);
        fds[0] = tty.side;
        fds[1] = pipe_ends[1];
        to_child = tty.control;
        from_child = pipe_ends[0];
    }
    pid_t child = -1;
    try {
        child = spawn(program, how.args, fds, 0, how.environment);
    } catch (...) {
        for (const int fd : {pipe_ends[0], pipe_ends[1], err_fd}) close(fd);
        throw;
    }
    // The child holds the other ends now: with them closed here, the end of
    // its output shows once the child has ended.
    close(err_fd);
    close(side == terminal_on::output ? pipe_ends[0] : pipe_ends[1]);
    close(tty.side);
    tty.side = -1;
    std::string out;
    try {
        nonblocking(to_child);
        put(to_child, side == terminal_on::output ? input : input + "\x04", deadline, program);
        if (side == terminal_on::output) {
            close(to_child);
            to_child = -1;
        }
        char chunk[4096];
        for (;;) {
            pollfd ready{from_child, POLLIN, 0};
            if (poll(&ready, 1, milliseconds_until(deadline)) <= 0)
                throw std::runtime_error(program + " did not close its output within " + std::to_string(how.seconds) +
                                         " s");
            // A terminal whose other side is closed by all says so with EIO.
            const ssize_t n = read(from_child, chunk, sizeof chunk);
            if (n <= 0) break;
            out.append(chunk, static_cast<std::size_t>(n));
        }
    } catch (...) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // The pipe's end that is still open here; the terminal closes itself.
        if (side == terminal_on::input) close(from_child);
        if (side == terminal_on::output && to_child >= 0) close(to_child);
        throw;
    }
    if (side == terminal_on::input) close(from_child);
    const ending end = wait_for(child, program, deadline, how.seconds);
    return {out, err.read(), end.status, end.peak_kb};
}

coprocess::coprocess(const std::string& program, const std::vector<std::string>& args) : program_(program) {
    std::signal(SIGPIPE, SIG_IGN); // a child that ended must fail a write, not end the tests
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    try {
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0)
            throw std::runtime_error("cannot make a pipe");
        nonblocking(in[1]);
        child_ = spawn(program, args, {in[0], out[1], err[1]}, 0);
    } catch (...) {
        for (const int fd : {in[0], in[1], out[0], out[1], err[0], err[1]})
            if (fd >= 0) close(fd);
        throw;
    }
    for (const int fd : {in[0], out[1], err[1]}) close(fd);
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
}

coprocess::~coprocess() {
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
    for (const int fd : {in_, out_, err_})
        if (fd >= 0) close(fd);
}

void coprocess::send(const std::string& text) { put(in_, text, clock::now() + std::chrono::seconds(5), program_); }

// Both streams at once: a child that fills one pipe while the other is
// awaited would otherwise wait for ever.
bool coprocess::receive(clock::time_point deadline, const std::string& what) {
    if (out_ < 0 && err_ < 0) return false;
    pollfd ready[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}}; // poll passes over a closed one, at -1
    if (poll(ready, 2, milliseconds_until(deadline)) <= 0) throw std::runtime_error(program_ + " " + what);
    const std::pair<int*, std::string*> streams[2] = {{&out_, &pending_}, {&err_, &pending_err_}};
    for (int i = 0; i < 2; ++i) {
        if (!ready[i].revents) continue;
        char chunk[4096];
        const ssize_t n = read(*streams[i].first, chunk, sizeof chunk);
        if (n <= 0) {
            close(*streams[i].first);
            *streams[i].first = -1;
        } else {
            streams[i].second->append(chunk, static_cast<std::size_t>(n));
        }
    }
    return true;
}

std::string coprocess::next_line(const int& fd, std::string& pending, const char* stream, int seconds) {
    const auto deadline = clock::now() + std::chrono::seconds(seconds);
    const std::string late = std::string("wrote no line on ") + stream + " within " + std::to_string(seconds) + " s";
    std::size_t end = 0;
    while ((end = pending.find('\n')) == std::string::npos) {
        if (fd < 0) throw std::runtime_error(program_ + " closed its " + stream + " without a line");
        receive(deadline, late);
    }
    std::string first = pending.substr(0, end + 1);
    pending.erase(0, end + 1);
    return first;
}

std::string coprocess::line(int seconds) { return next_line(out_, pending_, "standard output", seconds); }

std::string coprocess::error_line(int seconds) { return next_line(err_, pending_err_, "standard error", seconds); }

outcome coprocess::finish(int seconds) {
    close(in_);
    in_ = -1;
    return end(seconds);
}

outcome coprocess::end(int seconds) {
    const auto deadline = clock::now() + std::chrono::seconds(seconds);
    while (receive(deadline, "did not close its output within " + std::to_string(seconds) + " s")) {
    }
    const ending end = wait_for(child_, program_, deadline, seconds);
    child_ = -1;
    return {std::exchange(pending_, {}), std::exchange(pending_err_, {}), end.status, end.peak_kb};
}
