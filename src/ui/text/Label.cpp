#include "ui/text/Label.h"

namespace game {

Label::Label(std::string key, TextValues values) : key(std::move(key)), values(std::move(values)) {
    TranslationManager::Instance().LanguageChangedEvent.Subscribe(*this, &Label::updateText);
    updateText();
}

void Label::SetKey(std::string newKey, TextValues newValues) {
    key = std::move(newKey);
    values = std::move(newValues);
    updateText();
}

void Label::write(std::string newText, bool asLiteral) {
    key.clear();
    Text::write(std::move(newText), asLiteral);
}

void Label::updateText() {
    if (!key.empty()) Text::write(game::GetText(key, values), false);
}

}  // namespace game
