#pragma once

#include "engine/Task.h"
#include "engine/Types.h"

namespace engine {

enum class Ease { Linear, OutSine, InOutSine, OutCubic, OutQuart, OutExpo, InBack, OutBack, InOutBack, InElastic };

/// Maps progress from 0 to 1 onto a curve from 0 to 1, which may overshoot on the way.
float Eased(Ease ease, float progress);

/// A change spread over time. Set it up in the statement that starts it, and do not keep it:
///
///     card.TweenScale(1, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { flip(); });
class Tween : public Task {
public:
    using Apply = std::function<void(float eased)>;
    /// Runs once the delay is over, so that the tween starts from where things are by then.
    using Begin = std::function<Apply()>;

    Tween(float seconds, Begin begin) : seconds(seconds), begin(std::move(begin)) {}

    Tween& SetEase(Ease newEase);
    Tween& SetDelay(float delay);
    Tween& OnComplete(Action action);
    /// Goes there and back for ever.
    Tween& PingPong();

    void Step() override;

private:
    float seconds;
    float elapsed = 0;
    Ease ease = Ease::Linear;
    bool pingPong = false;
    Begin begin;
    Apply apply;
    Action onComplete;
};

}  // namespace engine
