/*
 * Turns the finger's moves into clicks: PointerDown begins a press, ClickHeld may click during it,
 * and `pressClicked` then makes the closing Click do nothing, once.
 */
#include "engine/widgets/Control.h"

namespace engine {

void Control::PointerDown() {
    if (held) return;
    pressClicked = false;
    if (!CanBeUsed()) return;
    held = true;
    PointerDownEvent.Raise();
}

void Control::PointerUp() {
    // CanBeUsed is not asked here, so a control disabled during the press still raises its
    // release.
    if (std::exchange(held, false)) PointerUpEvent.Raise();
}

void Control::PointerLeave() {
    if (held) PointerLeftEvent.Raise();
}

void Control::Click() {
    if (std::exchange(pressClicked, false)) return;
    act();
}

void Control::ClickHeld() {
    if (!held) return;
    pressClicked = true;
    act();
}

void Control::act() {
    if (!CanBeUsed()) return;
    Clicks::Instance().ClickedEvent.Raise(*this);
    clicked();
}

}  // namespace engine
