// Arbitrary bytes as standard input to the counting solver, the shipped entry
// (renamed so that libFuzzer can provide its own).
#define main count_main
#include "a.cpp"
#undef main

#include "harness.hpp"

namespace {
// The entry as a run with no arguments starts it.
int without_arguments() {
    char name[] = "ants";
    char* argv[] = {name, nullptr};
    return count_main(1, argv);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::feed(data, size, 4, without_arguments);
}
