#pragma once

#include "engine/Event.h"
#include "engine/Instances.h"
#include "engine/widgets/Image.h"

namespace engine {

/// A widget that the player works. While it is not interactable it is shown dimmed and ignores them.
class Control : public Image {
public:
    void SetInteractable(bool newInteractable) { set(interactable, newInteractable); }
    bool IsInteractable() const { return interactable; }
    bool CanBeUsed() const { return interactable && IsOnScreen(); }

    /// What the player's finger does.
    void PointerDown();
    void PointerUp();
    void Click();

    Event<> PointerDownEvent;
    /// Follows every PointerDownEvent, wherever the finger is lifted.
    Event<> PointerUpEvent;

    std::string State() const override { return interactable ? "" : "off"; }

protected:
    virtual void clicked() {}

private:
    bool interactable = true;
    bool held = false;
};

/// Tells of every click on any control, before the control acts on it.
struct Clicks : Service<Clicks> {
    Event<Control&> ClickedEvent;
};

}  // namespace engine
