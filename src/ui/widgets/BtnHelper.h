#pragma once

#include "engine/Component.h"
#include "engine/widgets/Control.h"

namespace game {

/// Repeats an action, faster and faster, while a button is held. The first comes at once, so the
/// button itself needs no action:
///
///     buyBtn.Add<BtnHelper>("Repeat", buyBtn, [this] { buy(); });
class BtnHelper : public engine::Component {
public:
    /// The interval starts at `minRate` seconds and shrinks to `maxRate`.
    BtnHelper(engine::Control& button, engine::Action action, float minRate = 0.3f, float maxRate = 0.06f);

    void MyClickEvent() { clickEvent.Raise(); }

    engine::Event<> clickEvent;

protected:
    void OnUpdate() override;
    void OnDisable() override { release(); }

private:
    void press();
    void release();

    engine::Control& button;
    float minRate;
    float maxRate;
    float pressRate;
    double nextPress = 0;
    bool heldDown = false;
};

}  // namespace game
