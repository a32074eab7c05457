#pragma once

#include "engine/widgets/Control.h"

namespace engine {

class Button : public Control {
public:
    explicit Button(Action action = nullptr) { SetAction(std::move(action)); }

    /// Replaces every listener with this one; with none, the button does nothing.
    void SetAction(Action action) {
        ClickEvent.Clear();
        if (action) ClickEvent.Subscribe(*this, std::move(action));
    }

    Event<> ClickEvent;

    std::string_view Kind() const override { return "button"; }

protected:
    void clicked() override { ClickEvent.Raise(); }
};

}  // namespace engine
