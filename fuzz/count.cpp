// Arbitrary bytes as standard input to the counting solver, the shipped entry
// (renamed so that libFuzzer can provide its own), once as it runs by default
// and once with --strict. A strict run gives the default's lines or stops
// with a message after some of them: it answers posed input alike and the
// rest not at all.
#define main count_main
#include "a.cpp"
#undef main

#include "harness.hpp"

namespace {
template <bool strict> int ants() {
    char name[] = "ants";
    char option[] = "--strict";
    char* argv[] = {name, strict ? option : nullptr, nullptr};
    return count_main(strict ? 2 : 1, argv);
}
} // namespace

// Numbers may be of any length: the work of an instance is bounded by the
// entries it holds, not by the count it declares.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::outcome loose = fuzz::run(data, size, ants<false>);
    const fuzz::outcome strict = fuzz::run(data, size, ants<true>);
    if (strict.status == 0) {
        fuzz::require(loose.status == 0 && strict.out == loose.out, "--strict answered otherwise than without it");
    } else {
        fuzz::require(loose.out.compare(0, strict.out.size(), strict.out) == 0,
                      "--strict wrote lines that a run without it does not begin with");
    }
    return 0;
}
