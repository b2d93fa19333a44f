// Arbitrary bytes as standard input to the counting solver's batch, as the
// program reads it: with no option, with --strict and with --draw. A strict
// run gives the default's lines or stops with a message after some of them:
// it answers posed input alike and the rest not at all. A drawing run gives
// the default's lines and messages, with a bounded picture before each line.
#include <iostream>

#include "batch.hpp"
#include "command_line.hpp"
#include "harness.hpp"
#include "read.hpp"

namespace {
// One input read as the program reads standard input with no option, or with
// the one given; the pictures have no colour, as through a pipe.
template <int option> int ants() {
    request asked;
    asked.strict = option == 1;
    asked.draw = option == 2;
    input in;
    return answer_all(in, asked, std::cout) ? 0 : 1;
}
} // namespace

// Numbers may be of any length: the work of an instance is bounded by the
// entries it holds, not by the count it declares.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::outcome loose = fuzz::run(data, size, ants<0>);
    const fuzz::outcome posed = fuzz::run(data, size, ants<1>);
    if (posed.status == 0) {
        fuzz::require(loose.status == 0 && posed.out == loose.out, "--strict answered otherwise than without it");
    } else {
        fuzz::require(loose.out.compare(0, posed.out.size(), posed.out) == 0,
                      "--strict wrote lines that a run without it does not begin with");
    }
    const fuzz::outcome drawn = fuzz::run(data, size, ants<2>, true);
    fuzz::require(drawn.status == loose.status && drawn.out == loose.out && drawn.err == loose.err,
                  "--draw answered otherwise than without it");
    return 0;
}
