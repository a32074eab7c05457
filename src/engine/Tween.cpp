/*
 * Moves progress along an easing curve over time. Each step adds the frame's time, waits out the
 * delay, asks `begin` once for the function to apply, and then hands that the eased progress.
 */
#include "engine/Tween.h"

#include "engine/Time.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr float OVERSHOOT = 1.70158f;

// Dips below 0 before it climbs to 1: with the plain overshoot, t = 0.5 gives about -0.088.
float inBack(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float inOutBack(float t) {
    constexpr float STRONGER = OVERSHOOT * 1.525f;
    // Two half-size copies, the second turned about, which meet at 0.5.
    return t < 0.5f ? inBack(2 * t, STRONGER) / 2 : 1 - inBack(2 - 2 * t, STRONGER) / 2;
}

}  // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) return 0;
    // Pins the end, which OutExpo would miss by 2^-10.
    if (progress >= 1) return 1;
    const float left = 1 - progress;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::OutSine: return std::sin(progress * PI / 2);
        case Ease::InOutSine: return (1 - std::cos(progress * PI)) / 2;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::OutQuart: return 1 - left * left * left * left;
        case Ease::OutExpo: return 1 - std::exp2(-10 * progress);
        case Ease::InBack: return inBack(progress, OVERSHOOT);
        case Ease::OutBack: return 1 - inBack(left, OVERSHOOT);
        case Ease::InOutBack: return inOutBack(progress);
        case Ease::InElastic: return std::exp2(-10 * left) * std::cos(left * 2 * PI / 0.3f);
    }
    return progress;
}

Tween& Tween::SetEase(Ease newEase) {
    ease = newEase;
    return *this;
}

Tween& Tween::SetDelay(float delay) {
    // The delay is time below zero, which Step has to count up before anything is applied.
    elapsed = -delay;
    return *this;
}

Tween& Tween::OnComplete(Action action) {
    onComplete = std::move(action);
    return *this;
}

Tween& Tween::PingPong() {
    pingPong = true;
    return *this;
}

void Tween::Step() {
    elapsed += DeltaTime();
    if (elapsed < 0) return;
    if (!apply) apply = begin();

    if (pingPong) {
        elapsed = std::fmod(elapsed, 2 * seconds);
        // Up and then down: with 2 seconds, an elapsed 3 gives 1 - |1.5 - 1| = 0.5 on the way
        // back. This branch never finishes, so onComplete is not called.
        apply(Eased(ease, 1 - std::abs(elapsed / seconds - 1)));
    } else if (elapsed < seconds - TIME_TOLERANCE) {
        apply(Eased(ease, elapsed / seconds));
    } else {
        Finish();
        // Lands exactly on the end, whatever the ease or the frame's length.
        apply(1);
        if (onComplete) onComplete();
    }
}

}  // namespace engine
