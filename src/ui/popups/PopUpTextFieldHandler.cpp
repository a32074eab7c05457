/*
 * Builds the window from a list of fields, with one input box and placeholder for each, and keeps
 * the boxes in inputFields in the list's order so that ClearTextField can empty them.
 */
#include "ui/popups/PopUpTextFieldHandler.h"

namespace game {

PopUpTextFieldHandler::PopUpTextFieldHandler(std::string layout, const char* yesKey, std::initializer_list<Field> fields)
    : PopUpHandler(std::move(layout)) {
    yesBtn.label.SetKey(yesKey);
    noBtn.label.SetKey("popup_cancel");
    for (const Field& field : fields) {
        auto& box = Add<engine::InputField>(field.name, engine::InputField::Options{.limit = field.limit});
        box.Add<Label>("Placeholder", field.placeholderKey);
        inputFields.push_back(&box);
    }
}

void PopUpTextFieldHandler::ClearTextField() {
    for (engine::InputField* field : inputFields) field->SetText("");
}

}  // namespace game
