#pragma once

#include "engine/Widgets.h"
#include "engine/io/Preferences.h"

namespace game {

/// Points at a button until that is first pressed, in this run or any earlier one.
class BandTourArrow : public engine::Component {
public:
    /// The arrow is remembered by its parent's name.
    explicit BandTourArrow(engine::Button& button) : button(button) { SetLayout("ui/HintArrow"); }

protected:
    void OnStart() override {
        const std::string key = "bandarrow_" + Parent()->Name();
        if (engine::Prefs().GetInt(key) == 1) return SetActive(false);
        button.ClickEvent.Subscribe(*this, [this, key] {
            engine::Prefs().SetInt(key, 1);
            SetActive(false);
        });
    }

private:
    engine::Button& button;
};

}  // namespace game
