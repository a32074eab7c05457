#pragma once

#include "engine/Maths.h"
#include "engine/NumberFormat.h"
#include "engine/widgets/Control.h"

namespace engine {

/// A value from 0 to 1: a progress bar or, given a listener, something for the player to drag.
class Slider : public Control {
public:
    explicit Slider(std::function<void(float)> onChanged = nullptr) {
        if (onChanged) ChangedEvent.Subscribe(*this, std::move(onChanged));
    }

    /// Raises nothing: only the player's own change does.
    void SetValue(float newValue) { set(value, limited(newValue)); }
    float Value() const { return value; }

    void Drag(float to) {
        if (CanBeUsed() && set(value, limited(to))) ChangedEvent.Raise(value);
    }
    Event<float> ChangedEvent;

    std::string_view Kind() const override { return "slider"; }
    std::string Caption() const override { return FormatNumber(value, "0.##"); }

private:
    static float limited(float any) { return std::isnan(any) ? 0 : std::clamp(any, 0.0f, 1.0f); }

    float value = 0;
};

}  // namespace engine
