#pragma once

#include "engine/Component.h"
#include "engine/widgets/Control.h"

namespace game {

/// Repeats a button's click, faster and faster, while the button is held. The first comes with the
/// press, and the click that lifting the finger makes is not another, so a tap clicks once:
///
///     buyBtn.Add<BtnHelper>("Repeat", buyBtn, nullptr, 0.5f, 0.1f);
///
/// The hold ends for good when the finger lifts or slides off, when the button is off, hidden or
/// covered, and when the game is paused or loses focus.
class BtnHelper : public engine::Component {
public:
    /// The interval starts at `minRate` seconds and shrinks to `maxRate`. `action`, if any, runs
    /// after each click.
    BtnHelper(engine::Control& button, engine::Action action, float minRate = 0.3f, float maxRate = 0.06f);

    void MyClickEvent() { clickEvent.Raise(); }
    /// Ends the hold, though the finger stays down. It clicks no more until it is pressed again.
    void Release();

    engine::Event<> clickEvent;

protected:
    void OnUpdate() override;
    void OnDisable() override { Release(); }
    void OnPause(bool paused) override {
        if (paused) Release();
    }
    void OnFocus(bool focused) override {
        if (!focused) Release();
    }

private:
    void press();
    bool buttonIsUsable() const;

    engine::Control& button;
    float minRate;
    float maxRate;
    float pressRate;
    /// In game time.
    float nextPress = 0;
    bool heldDown = false;
};

}  // namespace game
