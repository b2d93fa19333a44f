// The seed of a random test: the same by default, so that every run tests the
// same streams and a failure can be replayed on any machine; another from
// ANTS_TEST_SEED, to try more. It is printed, and named in every failure.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

inline unsigned test_seed() {
    unsigned long seed = 20261215;
    if (const char* given = std::getenv("ANTS_TEST_SEED"); given && *given) {
        char* end = nullptr;
        seed = std::strtoul(given, &end, 10);
        if (*given < '0' || *given > '9' || *end != '\0' || seed > 0xffffffffUL)
            throw std::invalid_argument(std::string("ANTS_TEST_SEED is not a whole number below 2^32: ") + given);
    }
    std::cout << "seed " << seed << " (ANTS_TEST_SEED=" << seed << " runs these streams again)\n";
    testing::Test::RecordProperty("seed", std::to_string(seed));
    return static_cast<unsigned>(seed);
}
