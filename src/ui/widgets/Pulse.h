#pragma once

#include "engine/Component.h"

namespace game {

/// Makes its parent throb, to catch the eye, for as long as it is active. Switched off, it leaves the parent at
/// its own size.
class Pulse : public engine::Component {
public:
    explicit Pulse(float time = 0.85f) : time(time) {}

protected:
    void OnEnable() override {
        rest = Parent()->GetPose().scale;
        TweenValue(1, 1.1f, time, [this](float grown) { Parent()->SetScale(rest * grown); })
            .SetEase(engine::Ease::InElastic)
            .PingPong();
    }
    void OnDisable() override {
        CancelTweens();
        Parent()->SetScale(rest);
    }

private:
    float time;
    engine::Vec2 rest{1, 1};
};

}  // namespace game
