// Writes a seeded benchmark input to standard output.
//
//   ants-gen SEED INSTANCES ANTS LENGTH
//
// Each instance has ANTS ants at distinct random positions within 0..LENGTH
// (one in every slice of LENGTH / ANTS, so that they stay distinct without a
// set to check them), given in random order with random headings.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: ants-gen SEED INSTANCES ANTS LENGTH\n");
        return 2;
    }
    std::mt19937_64 rng(std::strtoull(argv[1], nullptr, 10));
    const long instances = std::strtol(argv[2], nullptr, 10);
    const long n = std::strtol(argv[3], nullptr, 10);
    const long l = std::strtol(argv[4], nullptr, 10);
    if (instances < 0 || n < 1 || l + 1 < n || l > 2147483647) {
        std::fprintf(stderr, "ants-gen: need 1 <= ANTS <= LENGTH + 1 <= 2^31\n");
        return 2;
    }
    const long slice = (l + 1) / n;
    std::vector<long> spots(static_cast<std::size_t>(n));
    std::string text;
    for (long k = 0; k < instances; ++k) {
        for (long i = 0; i < n; ++i)
            spots[static_cast<std::size_t>(i)] = i * slice + std::uniform_int_distribution<long>(0, slice - 1)(rng);
        std::shuffle(spots.begin(), spots.end(), rng);
        text = std::to_string(l) + ' ' + std::to_string(n) + '\n';
        for (const long x : spots) {
            text += std::to_string(x);
            text += rng() & 1 ? " L\n" : " R\n";
            if (text.size() > (1 << 16)) {
                std::fwrite(text.data(), 1, text.size(), stdout);
                text.clear();
            }
        }
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
