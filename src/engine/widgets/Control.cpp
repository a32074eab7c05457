#include "engine/widgets/Control.h"

namespace engine {

void Control::PointerDown() {
    if (CanBeUsed() && !std::exchange(held, true)) PointerDownEvent.Raise();
}

void Control::PointerUp() {
    if (std::exchange(held, false)) PointerUpEvent.Raise();
}

void Control::Click() {
    if (!CanBeUsed()) return;
    Clicks::Instance().ClickedEvent.Raise(*this);
    clicked();
}

}  // namespace engine
