// Arbitrary bytes as standard input to the pass-by-pass solver. Its passes grow
// with the length and each pass with the count: numbers stay within two digits.
#include "harness.hpp"
#include "walk.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!fuzz::within(data, size, 2)) return -1;
    fuzz::run(data, size, _main);
    return 0;
}
