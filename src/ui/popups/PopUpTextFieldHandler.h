#pragma once

#include "ui/popups/PopUpHandler.h"

namespace game {

/// A question that is answered by typing.
class PopUpTextFieldHandler : public PopUpHandler {
public:
    struct Field {
        const char* name;
        const char* placeholderKey;
        int limit;
    };

    PopUpTextFieldHandler(std::string layout, const char* yesKey, std::initializer_list<Field> fields);

    void ClearTextField();
    /// What is typed in a box, counting from the top.
    const std::string& Typed(std::size_t field = 0) const { return inputFields.at(field)->GetText(); }

private:
    std::vector<engine::InputField*> inputFields;
};

}  // namespace game
