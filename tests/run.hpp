// Runs a program of the project as a child process, the way a user would.
// Every wait is bounded: a child that hangs is killed and the run throws, so
// that the test fails in seconds with a message instead of at CTest's limit.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// A temporary file that is gone when the test is done with it.
struct scratch {
    std::string path;
    scratch() {
        char name[] = "/tmp/ants-test-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) throw std::runtime_error("cannot make a temporary file");
        close(fd);
        path = name;
    }
    scratch(const scratch&) = delete;
    scratch& operator=(const scratch&) = delete;
    ~scratch() { unlink(path.c_str()); }

    void write(const std::string& text) const { std::ofstream(path, std::ios::binary) << text; }
    std::string read() const {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }
};

struct outcome {
    std::string out;
    std::string err;
    int status = -1;  // exit status, or 128 plus the signal that ended it
    long peak_kb = 0; // the child's peak resident memory, in KiB
};

struct setup {
    std::vector<std::string> args;     // the arguments after the program's name
    const char* stdin_path = nullptr;  // opened as standard input instead of the input text
    const char* stdout_path = nullptr; // opened as standard output instead of a capture
    bool hangup = false;               // input from a terminal that hangs up once the child has read it all
    unsigned long memory = 0;          // address-space limit in bytes; 0 for none
    int seconds = 10;                  // how long the child may run
    // Variables changed in the child's environment: set to the value, or
    // unset where there is none. The rest is this process's own.
    std::map<std::string, std::optional<std::string>> environment;
};

outcome run(const std::string& program, const std::string& input, const setup& how = {});

// Which standard stream a pseudo-terminal stands in for; the other of the two
// is a pipe, read or written while the child runs.
enum class terminal_on { output, input };

// Runs program with a terminal of 80 columns on one side: on standard
// output, raw, so that what it writes arrives byte for byte; or on standard
// input, which then takes whole lines, and the input (which must end with a
// newline) is ended as a person ends it, with Ctrl-D. Standard error goes to
// a file. Only args, environment and seconds of how are used.
outcome run_on_terminal(const std::string& program, const std::string& input, terminal_on side, const setup& how = {});

// A program driven as a co-process: its standard input is a pipe that stays
// open, so that it sees no end of input while a line is awaited. Standard
// output and standard error are pipes too, read as they come.
class coprocess {
public:
    explicit coprocess(const std::string& program, const std::vector<std::string>& args = {});
    coprocess(const coprocess&) = delete;
    coprocess& operator=(const coprocess&) = delete;
    ~coprocess(); // kills the child if it is still running

    void send(const std::string& text);
    // The next line of standard output, newline included; throws when none
    // arrives within the given time.
    std::string line(int seconds = 5);
    // The same of standard error.
    std::string error_line(int seconds = 5);
    // Closes standard input and waits for the end: what is left of standard
    // output and of standard error, and the status.
    outcome finish(int seconds = 5);
    // The same with standard input left open, for a child that must end by
    // itself on what it has been sent.
    outcome end(int seconds = 5);

private:
    // Reads what standard output and standard error have, waiting at most
    // until the deadline and throwing with what was late; false once both
    // have ended.
    bool receive(std::chrono::steady_clock::time_point deadline, const std::string& late);
    // The next line of one of them: fd is its member, which receive sets to
    // -1 at its end, and pending what receive has read of it.
    std::string next_line(const int& fd, std::string& pending, const char* stream, int seconds);

    std::string program_;
    pid_t child_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    std::string pending_;     // read from standard output, not yet handed out
    std::string pending_err_; // the same of standard error
};
