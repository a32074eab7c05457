/*
 * Joins a button to a label and reports the label's current text as the caption.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "ui/text/Label.h"

namespace game {

/// A button with a caption.
class TextButton : public engine::Button {
public:
    explicit TextButton(std::string key = "", engine::Action action = nullptr)
        : Button(std::move(action)), label(Add<Label>("Label", std::move(key))) {}

    std::string Caption() const override { return label.GetText(); }

    // Public, so that an owner can replace the text later.
    Label& label;
};

}  // namespace game
