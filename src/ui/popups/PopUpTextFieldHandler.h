/*
 * Adds typing to the yes and no window: one box, and a second for an email address where the Field
 * asks for it. The captions are set once, in the constructor, and survive later calls of
 * UpdatePopUpInfo and Show.
 */
#pragma once

#include "ui/popups/PopUpHandler.h"

namespace game {

/// A question that is answered by typing.
class PopUpTextFieldHandler : public PopUpHandler {
public:
    struct Field {
        const char* placeholderKey;
        const char* yesKey;
        int limit;
        bool asksForEmail = false;
    };

    PopUpTextFieldHandler(std::string layout, const Field& field)
        : PopUpHandler(std::move(layout)),
          inputField(Add<engine::InputField>("Field", engine::InputField::Options{.limit = field.limit})) {
        inputField.Add<Label>("Placeholder", field.placeholderKey);
        emailField.Add<Label>("Placeholder", "popup_email_placeholder");
        // The box exists even when it is hidden, so ClearTextField needs no check.
        emailField.SetActive(field.asksForEmail);
        yesBtn.label.SetKey(field.yesKey);
        noBtn.label.SetKey("popup_cancel");
    }

    void ClearTextField() {
        inputField.SetText("");
        emailField.SetText("");
    }

    engine::InputField& inputField;
    engine::InputField& emailField = Add<engine::InputField>("Email");
};

}  // namespace game
