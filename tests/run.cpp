#include "run.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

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

void redirect(const char* path, int flags, int fd) {
    const int opened = open(path, flags);
    if (opened < 0 || dup2(opened, fd) < 0) _exit(126);
    close(opened);
}

} // namespace

outcome run(const std::string& program, const std::string& input, const setup& how) {
    const scratch in, out, err;
    in.write(input);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        redirect(how.stdin_path ? how.stdin_path : in.path.c_str(), O_RDONLY, 0);
        redirect(how.stdout_path ? how.stdout_path : out.path.c_str(), O_WRONLY, 1);
        redirect(err.path.c_str(), O_WRONLY, 2);
        if (how.memory) {
            const rlimit limit{how.memory, how.memory};
            if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(126);
        }
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) throw std::runtime_error("cannot wait for " + program);
    outcome result{out.read(), err.read(), -1};
    if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.status = 128 + WTERMSIG(status);
    return result;
}
