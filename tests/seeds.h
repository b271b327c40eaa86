#pragma once

#include <cstdlib>
#include <cstring>
#include <random>

// A whole number from the environment, or the fallback when the variable is unset or empty.
inline unsigned long fromEnvironment(const char *name, unsigned long fallback)
{
    const char *text = std::getenv(name);
    return text && *text ? std::strtoul(text, nullptr, 0) : fallback;
}

// A randomised test's seed: the one FIGURAMA_SEED names, a fresh one for FIGURAMA_SEED=fresh,
// and otherwise always the same, so that a commit replays the same run. The test prints it.
inline unsigned long testSeed()
{
    constexpr unsigned long kFixedSeed = 1;
    const char *text = std::getenv("FIGURAMA_SEED");
    if (text && std::strcmp(text, "fresh") == 0)
        return std::random_device()();
    return fromEnvironment("FIGURAMA_SEED", kFixedSeed);
}
