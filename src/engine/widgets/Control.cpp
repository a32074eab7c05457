#include "engine/widgets/Control.h"

namespace engine {

void Control::PointerDown() {
    if (!CanBeUsed() || std::exchange(held, true)) return;
    pressClicked = false;
    PointerDownEvent.Raise();
}

void Control::PointerUp() {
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
