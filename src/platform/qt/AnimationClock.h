#pragma once

#include <QAnimationDriver>

namespace platform {

/// Drives QML's own animations from the game's frames, so that they run at its rate, stand still
/// while it is paused, and follow the test clock in a scenario.
class AnimationClock : public QAnimationDriver {
public:
    AnimationClock() { install(); }

    void Advance(double seconds) {
        milliseconds += seconds * 1000;
        if (isRunning()) advance();
    }

    qint64 elapsed() const override { return static_cast<qint64>(milliseconds); }

protected:
    void start() override {
        milliseconds = 0;
        QAnimationDriver::start();
    }

private:
    double milliseconds = 0;
};

}  // namespace platform
