// Arbitrary bytes as standard input to the counting solver's batch, as the
// program reads it: with no option, with --strict, with --draw and with -q.
// A strict run gives the default's lines or stops with a message after some
// of them: it answers posed input alike and the rest not at all, the instance
// it stops on included. The default run's first warning is that message, with
// "warning: " after the place, or where no warning comes first, the message
// of a fault that ends both readings; where --strict says nothing, nor does
// the default run. Else the default run is the quiet one, which reads as the
// conversions do: the same lines, status and errors. A drawing run gives the
// default's lines and messages, with a bounded picture before each line.
#include <algorithm>
#include <iostream>
#include <string>

#include "batch.hpp"
#include "command_line.hpp"
#include "harness.hpp"
#include "scan.hpp"
#include "source.hpp"

namespace {
// One input read as the program reads standard input with no option, or with
// the one given; the pictures have no colour, as through a pipe.
template <int option> int ants() {
    request asked;
    asked.strict = option == 1;
    asked.draw = option == 2;
    asked.quiet = option == 3;
    source bytes(0);
    input in;
    in.read(bytes);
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
        // The instance it stops on, and those after it, are not answered.
        const std::size_t at = posed.err.find(": instance ");
        fuzz::require(at != std::string::npos, "--strict stopped on no instance");
        const long long stopped_on = std::stoll(posed.err.substr(at + 11));
        const auto answered = std::count(posed.out.begin(), posed.out.end(), '\n');
        fuzz::require(answered < stopped_on, "--strict answered the instance it stopped on");
    }
    const fuzz::outcome quiet = fuzz::run(data, size, ants<3>);
    fuzz::require(quiet.warnings.empty(), "-q warned");
    fuzz::require(loose.status == quiet.status && loose.out == quiet.out && loose.errors == quiet.errors,
                  "a warning changed the reading");
    const std::string first = loose.err.substr(0, loose.err.find('\n') + 1);
    std::string as_warning = posed.err;
    if (const std::size_t at = as_warning.find(": instance "); at != std::string::npos)
        as_warning.insert(at + 2, "warning: ");
    if (posed.err.empty())
        fuzz::require(loose.warnings.empty(), "a warning where --strict says nothing");
    else if (first.find(": warning: ") != std::string::npos)
        fuzz::require(first == as_warning, "the first warning is not what --strict says");
    else
        fuzz::require(first == posed.err, "no warning, and the fault is not what --strict says");
    const fuzz::outcome drawn = fuzz::run(data, size, ants<2>, true);
    fuzz::require(drawn.status == loose.status && drawn.out == loose.out && drawn.err == loose.err,
                  "--draw answered otherwise than without it");
    return 0;
}
