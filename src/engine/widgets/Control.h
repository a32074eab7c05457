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
    /// The finger slides off while it is down.
    void PointerLeave();
    void Click();
    /// Clicks it while the finger is still down, as a control that acts on the press and repeats while
    /// held does. The click that ends the same press is then not another.
    void ClickHeld();
    /// Whether the finger that is down, or was last, has clicked it so.
    bool ClickedWhileHeld() const { return pressClicked; }

    Event<> PointerDownEvent;
    /// Follows every PointerDownEvent, wherever the finger is lifted.
    Event<> PointerUpEvent;
    /// The press goes on until the finger is lifted, and a PointerUpEvent follows.
    Event<> PointerLeftEvent;

    std::string State() const override { return interactable ? "" : "off"; }

protected:
    virtual void clicked() {}

private:
    void act();

    bool interactable = true;
    bool held = false;
    bool pressClicked = false;
};

/// Tells of every click on any control, before the control acts on it.
struct Clicks : Service<Clicks> {
    Event<Control&> ClickedEvent;
};

}  // namespace engine
