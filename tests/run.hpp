// Runs a program of the project as a child process, the way a user would.
#pragma once

#include <string>

struct outcome {
    std::string out;
    std::string err;
    int status = -1; // exit status, or 128 plus the signal that ended it
};

struct setup {
    const char* stdin_path = nullptr;  // opened as standard input instead of the input text
    const char* stdout_path = nullptr; // opened as standard output instead of a capture
    unsigned long memory = 0;          // address-space limit in bytes; 0 for none
};

outcome run(const std::string& program, const std::string& input, const setup& how = {});
