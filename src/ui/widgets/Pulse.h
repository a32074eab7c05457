#pragma once

#include "engine/Component.h"

namespace game {

/// Makes its parent throb, to catch the eye.
class Pulse : public engine::Component {
public:
    explicit Pulse(float time = 0.85f) : time(time) {}

protected:
    void OnStart() override {
        Parent()->TweenScale(Parent()->GetPose().scale * 1.1f, time).SetEase(engine::Ease::InElastic).PingPong();
    }

private:
    float time;
};

}  // namespace game
