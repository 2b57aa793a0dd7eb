/*
 * Maps draws of a 64-bit Mersenne Twister to the range asked for. The static Random calls share
 * the one source held by the current Engine, so a draw by one caller shifts what the others get
 * next. InitState restarts that sequence for all of them.
 */
#include "engine/time/Random.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

float RandomSource::Value() {
    // 24 bits of the draw over 2^24 - 1, so both 0 and 1 can come out.
    const std::uint64_t bits = _generator() >> 40;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

float RandomSource::Range(float min, float max) {
    // No number is drawn here: an infinite or NaN max gives min, and such a min gives 0.
    if (!std::isfinite(min) || !std::isfinite(max)) return std::isfinite(min) ? min : 0.0f;
    return min + (max - min) * Value();
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the full int range spans 4,294,967,295, which an int can't hold.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    std::uniform_int_distribution<std::uint64_t> distribution(0, span - 1);
    return static_cast<int>(min + static_cast<std::int64_t>(distribution(_generator)));
}

float Random::Value() { return Source().Value(); }
float Random::Range(float min, float max) { return Source().Range(min, max); }
int Random::Range(int min, int max) { return Source().Range(min, max); }
void Random::InitState(std::uint64_t seed) { Source().Seed(seed); }
RandomSource& Random::Source() { return Engine::Current().GetRandom(); }

}  // namespace engine
