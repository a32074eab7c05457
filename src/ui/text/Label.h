#pragma once

#include "engine/widgets/Text.h"
#include "ui/text/TranslationManager.h"

namespace game {

/// Every text that the game shows. Bound to a key, it follows the language by itself; a write of
/// plain text ends the binding.
class Label : public engine::Text {
public:
    explicit Label(std::string key = "", TextValues values = {});

    void SetKey(std::string newKey, TextValues newValues = {});
    const std::string& Key() const { return key; }

protected:
    void write(std::string newText, bool asLiteral) override;

private:
    void updateText();

    std::string key;
    TextValues values;
};

}  // namespace game
