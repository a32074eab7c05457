/*
 * Draws repeatable numbers: each draw advances a 64-bit state by a fixed step and mixes it, and
 * both ranges cut their result from one draw.
 */
#include "engine/Random.h"

#include "engine/App.h"

namespace engine {

Random& Random::Shared() {
    return App::Current().Chance();
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because INT_MIN to INT_MAX would overflow an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

float Random::Range(float min, float max) {
    // 24 bits fit a float exactly, so the fraction can reach both 0 and 1.
    constexpr std::uint64_t STEPS = (1 << 24) - 1;
    return min + (max - min) * (static_cast<float>(next() & STEPS) / STEPS);
}

// SplitMix64. Unlike the standard distributions, it draws the same on every compiler.
std::uint64_t Random::next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

}  // namespace engine
