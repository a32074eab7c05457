#pragma once

#include "engine/Event.h"
#include "engine/Instances.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace game {

/// What goes in place of "{0}", "{1}" and so on.
using TextValues = std::vector<std::string>;

/// Turns keys into texts of the player's language, falling back to English and then to the key.
/// A file in the data folder's "lang" is read in place of the shipped one of the same name.
class TranslationManager : public engine::Service<TranslationManager> {
public:
    static constexpr const char* LANG_CODE_PREF = "LANG_CODE";
    static constexpr const char* ENGLISH = "en_US";
    static constexpr const char* FARSI = "fa_EG";

    struct LanguageInfo {
        std::string code;
        std::string label;
        std::string native;
    };

    TranslationManager();

    const std::string& CurrentLanguageCode() const { return currentLanguageCode; }
    bool IsFarsi() const { return currentLanguageCode == FARSI; }
    const std::vector<LanguageInfo>& ActiveLanguages() const { return activeLanguages; }
    /// A code that is not on the list gives English.
    void ChangeLanguage(const std::string& code);
    /// Adds the texts of an event's translation file, in place of any earlier event's. Empty for the main game.
    void MergeEventTranslations(std::string translationsFile);

    /// Ready to show: in Farsi, formed for right-to-left drawing.
    std::string GetText(const std::string& key, const TextValues& values = {}) const;
    /// For a text that goes into another as a value.
    std::string GetTextWithoutArabicFixing(const std::string& key, const TextValues& values = {}) const;
    std::string GetTextRaw(const std::string& key) const;
    std::string GetEnglishTextRaw(const std::string& key) const;

    /// The token by which the server knows this game's requests.
    static const std::string& GetJsonDict();

    engine::Event<> LanguageChangedEvent;

private:
    using Dictionary = std::unordered_map<std::string, std::string>;

    void initAvailableLanguages();
    void setCurrentLanguageCode(const std::string& code);
    Dictionary loadDictionary(const std::string& code) const;

    std::vector<LanguageInfo> activeLanguages;
    std::string currentLanguageCode = ENGLISH;
    std::string eventTranslations;
    Dictionary translationsDictionary;
    Dictionary englishTranslationsDictionary;
};

inline std::string GetText(const std::string& key, const TextValues& values = {}) {
    return TranslationManager::Instance().GetText(key, values);
}

}  // namespace game
