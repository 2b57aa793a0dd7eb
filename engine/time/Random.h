#pragma once
#include <cstdint>
#include <random>

namespace engine {

// A seedable uniform random source.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : _generator(seed) {}
    void Seed(std::uint64_t seed) { _generator.seed(seed); }

    // A float in [0, 1], both ends included.
    float Value();
    // A float in [min, max], both ends included.
    float Range(float min, float max);
    // An integer in [min, max): the maximum is excluded; min when the range is empty.
    int Range(int min, int max);

private:
    std::mt19937_64 _generator;
};

// The engine's shared source, seeded at start (--seed).
class Random {
public:
    static float Value();
    static float Range(float min, float max);
    static int Range(int min, int max);
    static void InitState(std::uint64_t seed);
    static RandomSource& Source();
};

}  // namespace engine
