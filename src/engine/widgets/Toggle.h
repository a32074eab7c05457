#pragma once

#include "engine/widgets/Control.h"

namespace engine {

/// A tick box or a switch.
class Toggle : public Control {
public:
    explicit Toggle(std::function<void(bool)> onChanged = nullptr) {
        if (onChanged) ChangedEvent.Subscribe(*this, std::move(onChanged));
    }

    /// Raises nothing: only the player's own change does.
    void SetOn(bool newOn) { set(on, newOn); }
    bool IsOn() const { return on; }

    Event<bool> ChangedEvent;

    std::string_view Kind() const override { return "toggle"; }
    std::string Caption() const override { return on ? "yes" : "no"; }

protected:
    void clicked() override {
        SetOn(!on);
        ChangedEvent.Raise(on);
    }

private:
    bool on = false;
};

}  // namespace engine
