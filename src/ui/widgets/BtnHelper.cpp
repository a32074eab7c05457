#include "ui/widgets/BtnHelper.h"

#include "engine/Time.h"

namespace game {
namespace {

constexpr float PRESS_MODIFIER = 0.02f;

}  // namespace

BtnHelper::BtnHelper(engine::Control& button, engine::Action action, float minRate, float maxRate)
    : button(button), minRate(minRate), maxRate(maxRate), pressRate(minRate) {
    if (action) clickEvent.Subscribe(*this, std::move(action));
    button.PointerDownEvent.Subscribe(*this, &BtnHelper::press);
    button.PointerUpEvent.Subscribe(*this, &BtnHelper::release);
}

void BtnHelper::OnUpdate() {
    if (!heldDown || engine::GameTime() < nextPress || !button.CanBeUsed()) return;
    nextPress = engine::GameTime() + pressRate;
    pressRate = std::clamp(pressRate - PRESS_MODIFIER, maxRate, minRate);
    MyClickEvent();
}

/// A tap may begin and end between two frames, or follow hard on another, and must count all the same.
void BtnHelper::press() {
    heldDown = true;
    nextPress = 0;
    OnUpdate();
}

void BtnHelper::release() {
    heldDown = false;
    pressRate = minRate;
}

}  // namespace game
