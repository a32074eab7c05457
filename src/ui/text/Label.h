#pragma once

#include "engine/widgets/Text.h"
#include "ui/text/TranslationManager.h"

namespace game {

/// Every text that the game shows. Bound to a key, it follows the language by itself; a write of
/// plain text ends the binding.
///
/// It settles its font, its direction and its digits at each write, from the language and from what
/// was written, so its owner never has to. Writing the same thing again costs one comparison.
class Label : public engine::Text {
public:
    explicit Label(std::string key = "", TextValues values = {});

    void SetKey(std::string newKey, TextValues newValues = {});
    const std::string& Key() const { return key; }

    /// Makes it smaller in the languages that run long or tall.
    void SetBestFit(bool newBestFit);
    /// For a text that is in one language whatever the player's is.
    void SetLanguage(std::string code);
    /// For figures that are put together here rather than translated, which keep their digits in Farsi too.
    void SetWesternDigits(bool keep);

protected:
    void write(std::string newText, bool asLiteral) override;

private:
    void onChangeLanguage();
    void updateText();
    void show();

    std::string key;
    TextValues values;
    /// As it was written. What is shown is always made from this, so nothing is ever converted twice.
    std::string source;
    std::string ownLanguage;
    bool isSourceLiteral = false;
    bool isBestFit = false;
    bool westernDigits = false;
};

}  // namespace game
