#pragma once

#include <cstdint>

namespace engine {

/// A source of chance for play. It is small and repeatable from its seed, and no good for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// The running App's source.
    static Random& Shared();
    /// A source of its own, seeded from this one.
    Random Fork() { return Random(next()); }

    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    /// From `min` to `max`.
    float Range(float min, float max);

private:
    std::uint64_t next();

    std::uint64_t state;
};

}  // namespace engine
