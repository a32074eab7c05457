/*
 * Keeps a text's source apart from what is drawn. SetKey, write and a change of language update
 * the source or the settings, and show() then works out font, direction and digits afresh from
 * them. Text::write gets only the finished result.
 */
#include "ui/text/Label.h"

#include "ui/text/LanguageStyle.h"
#include "ui/text/RightToLeft.h"

namespace game {

Label::Label(std::string key, TextValues values) : key(std::move(key)), values(std::move(values)) {
    TranslationManager::Instance().LanguageChangedEvent.Subscribe(*this, &Label::onChangeLanguage);
    onChangeLanguage();
}

void Label::SetKey(std::string newKey, TextValues newValues) {
    key = std::move(newKey);
    values = std::move(newValues);
    updateText();
}

void Label::SetBestFit(bool newBestFit) {
    isBestFit = newBestFit;
    show();
}

void Label::SetLanguage(std::string code) {
    ownLanguage = std::move(code);
    show();
}

void Label::SetWesternDigits(bool keep) {
    westernDigits = keep;
    show();
}

void Label::write(std::string newText, bool asLiteral) {
    // The binding ends even when the text is the same and nothing is redrawn; otherwise the next
    // change of language would replace what was written.
    key.clear();
    if (newText == source && asLiteral == isSourceLiteral) return;
    source = std::move(newText);
    isSourceLiteral = asLiteral;
    show();
}

void Label::onChangeLanguage() {
    updateText();
    // Needed even after updateText, which does nothing for a text without a key or one that reads
    // the same in both languages. Either may still need another font or other digits.
    show();
}

void Label::updateText() {
    if (key.empty()) return;
    std::string translated = TranslationManager::Instance().GetTextWithoutArabicFixing(key, values);
    if (translated == source && !isSourceLiteral) return;
    source = std::move(translated);
    isSourceLiteral = false;
    show();
}

void Label::show() {
    const std::string& language =
        ownLanguage.empty() ? TranslationManager::Instance().CurrentLanguageCode() : ownLanguage;
    // The letters decide, not the language: a text with Arabic letters is drawn from the right in
    // the Farsi font whatever language is set.
    const bool rightToLeft = HasArabicGlyphs(source);
    engine::TextStyle newStyle = StyleOfLanguage(rightToLeft ? TranslationManager::FARSI : language, isBestFit);
    newStyle.rightToLeft = rightToLeft;
    SetStyle(std::move(newStyle));

    if (rightToLeft) {
        std::string formed = FormForDrawing(source, westernDigits);
        Text::write(westernDigits ? std::move(formed) : ConvertNumeralsToArabic(formed), isSourceLiteral);
    } else if (isSourceLiteral) {
        // A name, an address or a code must read as it is typed.
        Text::write(source, true);
    } else {
        // Digits are converted both ways, so a text that arrives with Arabic numerals shows
        // Western ones outside Farsi, or wherever westernDigits is set.
        const bool farsiDigits = language == TranslationManager::FARSI && !westernDigits;
        Text::write(farsiDigits ? ConvertNumeralsToArabic(source) : ConvertNumeralsToEnglish(source), false);
    }
}

}  // namespace game
