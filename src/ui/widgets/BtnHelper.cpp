/*
 * Turns a held button into a run of clicks that come ever closer together. A press goes straight
 * through OnUpdate, which clicks whenever nextPress has been reached. Each way of ending the hold
 * leads to Release, which also resets the pace.
 */
#include "ui/widgets/BtnHelper.h"

#include "engine/App.h"
#include "engine/Time.h"

namespace game {
namespace {

constexpr float PRESS_MODIFIER = 0.02f;

}  // namespace

BtnHelper::BtnHelper(engine::Control& button, engine::Action action, float minRate, float maxRate)
    : button(button), minRate(minRate), maxRate(maxRate), pressRate(minRate) {
    clickEvent.Subscribe(*this, [this] { this->button.ClickHeld(); });
    if (action) clickEvent.Subscribe(*this, std::move(action));
    button.PointerDownEvent.Subscribe(*this, &BtnHelper::press);
    button.PointerUpEvent.Subscribe(*this, &BtnHelper::Release);
    button.PointerLeftEvent.Subscribe(*this, &BtnHelper::Release);
}

void BtnHelper::OnUpdate() {
    if (!heldDown) return;
    if (!buttonIsUsable()) return Release();
    const auto now = static_cast<float>(engine::GameTime());
    if (now < nextPress) return;
    nextPress = now + pressRate;
    // maxRate is the shorter interval and must not exceed minRate, or the clamp has no valid
    // range. With the defaults the waits are 0.3, 0.28, 0.26 and so on down to 0.06.
    pressRate = std::clamp(pressRate - PRESS_MODIFIER, maxRate, minRate);
    MyClickEvent();
}

/// A tap may begin and end between two frames, or follow hard on another, and must count all the same.
void BtnHelper::press() {
    heldDown = true;
    // Zero means that no wait is left from the last click, so OnUpdate clicks at once.
    nextPress = 0;
    OnUpdate();
}

void BtnHelper::Release() {
    heldDown = false;
    pressRate = minRate;
}

bool BtnHelper::buttonIsUsable() const {
    return button.CanBeUsed() && !engine::App::Current().CoverOf(button);
}

}  // namespace game
