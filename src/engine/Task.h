#pragma once

namespace engine {

/// Work that is spread over frames: a delayed call, a routine or a tween.
class Task {
public:
    /// Frame times are floats, so thirty frames may add up to a hair less than a second.
    static constexpr double TIME_TOLERANCE = 1e-5;

    virtual ~Task() = default;
    virtual void Step() = 0;

    void Finish() { finished = true; }
    bool IsFinished() const { return finished; }

private:
    bool finished = false;
};

}  // namespace engine
