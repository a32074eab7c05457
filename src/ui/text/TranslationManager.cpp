/*
 * Looks texts up in two dictionaries in memory, one for English and one for the language in use.
 * Both are built by loadDictionary, which joins a language file with the event's texts kept in
 * eventTranslations, so that member must be set before a load. A lookup goes through layers:
 * GetTextRaw finds the text, GetTextWithoutArabicFixing puts the values in, and GetText localises
 * the finished line last.
 */
#include "ui/text/TranslationManager.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "ui/text/RightToLeft.h"

namespace game {
namespace {

/// Hands `read` the "data" member of the player's own file, or of the shipped one when theirs is missing or faulty.
template <class Read>
void readLanguageFile(const std::string& name, Read read) {
    const auto tryFile = [&](const engine::Files& files, const std::string& path) {
        try {
            const std::optional<std::string> text = files.Read(path);
            // The parsed JSON lives only for this call, so `read` has to copy what it keeps. A
            // missing "data" throws, which counts as a faulty file.
            if (text) read(nlohmann::json::parse(*text).at("data"));
            return text.has_value();
        } catch (const std::exception& error) {
            engine::LogError("The language file {} cannot be read: {}", path, error.what());
            return false;
        }
    };
    if (tryFile(engine::DataFolder(), "lang/" + name + ".lang.json")) return;
    if (!tryFile(engine::Resources(), "Translations/" + name + ".lang")) engine::LogError("No texts for {}", name);
}

/// Texts that the dictionary has already win.
void addTexts(std::unordered_map<std::string, std::string>& dictionary, const nlohmann::json& texts) {
    for (const auto& [key, text] : texts.get_ref<const nlohmann::json::object_t&>()) {
        if (text.is_string()) dictionary.try_emplace(key, text.get_ref<const std::string&>());
    }
}

/// Early versions of the game stored shorter codes.
std::string modernCode(const std::string& code) {
    static const std::map<std::string, std::string> OLD_CODES{
        {"EL", "el_GR"}, {"EN", "en_US"}, {"PO", "pl_PL"}, {"ES", "es_ES"}, {"KR", "kt_KT"},
        {"DE", "de_DE"}, {"PT", "pt_PT"}, {"RU", "ru_RU"}, {"FR", "fr_FR"}, {"CN_POLISHED", "cn_CN_simplified"}};
    const auto found = OLD_CODES.find(code);
    return found == OLD_CODES.end() ? code : found->second;
}

}  // namespace

// English is loaded before the body runs. loadDictionary reads eventTranslations, so that member
// must stay declared above the dictionaries.
TranslationManager::TranslationManager() : englishTranslationsDictionary(loadDictionary(ENGLISH)) {
    // The list has to be filled before a code is set, for a code that is not on it becomes
    // English.
    initAvailableLanguages();
    setCurrentLanguageCode(engine::Prefs().GetString(LANG_CODE_PREF, ENGLISH));
    ChangeLanguage(modernCode(currentLanguageCode));
}

void TranslationManager::ChangeLanguage(const std::string& code) {
    setCurrentLanguageCode(code);
    // English leaves this dictionary empty, and every lookup then falls through to the English
    // one. The event comes after the load, so that its subscribers already get the new texts.
    translationsDictionary = currentLanguageCode == ENGLISH ? Dictionary() : loadDictionary(currentLanguageCode);
    LanguageChangedEvent.Raise();
}

void TranslationManager::MergeEventTranslations(std::string translationsFile) {
    if (translationsFile == eventTranslations) return;
    eventTranslations = std::move(translationsFile);
    // Loaded afresh, because addTexts only adds: an earlier event's texts would otherwise stay.
    englishTranslationsDictionary = loadDictionary(ENGLISH);
    if (currentLanguageCode != ENGLISH) translationsDictionary = loadDictionary(currentLanguageCode);
}

std::string TranslationManager::GetText(const std::string& key, const TextValues& values) const {
    return LocaliseText(GetTextWithoutArabicFixing(key, values));
}

std::string TranslationManager::GetTextWithoutArabicFixing(const std::string& key, const TextValues& values) const {
    std::string text = GetTextRaw(key);
    for (std::size_t index = 0; index < values.size(); ++index) {
        // The pattern comes out as "{0}", "{1}" and so on. Values go back to reading order first,
        // so that the whole line is formed only once. A placeholder without a value stays in the
        // text.
        text = engine::ReplaceAll(std::move(text), fmt::format("{{{}}}", index), Unform(values[index]));
    }
    return text;
}

std::string TranslationManager::GetTextRaw(const std::string& key) const {
    const auto found = translationsDictionary.find(key);
    // An empty text counts as found and does not fall back to English.
    return found != translationsDictionary.end() ? found->second : GetEnglishTextRaw(key);
}

std::string TranslationManager::GetEnglishTextRaw(const std::string& key) const {
    const auto found = englishTranslationsDictionary.find(key);
    return found != englishTranslationsDictionary.end() ? found->second : key;
}

const std::string& TranslationManager::GetJsonDict() {
    return engine::Setting("apiToken");
}

void TranslationManager::initAvailableLanguages() {
    readLanguageFile("all_ALL", [this](const nlohmann::json& data) {
        const auto column = [&data](const char* name) { return engine::Split(data.at(name).get<std::string>(), ','); };
        const auto codes = column("iso");
        const auto labels = column("label");
        const auto natives = column("native");
        // Checked before anything is added, so that a faulty file leaves no entries behind when
        // the shipped one is read after it.
        if (labels.size() != codes.size() || natives.size() != codes.size()) {
            throw std::invalid_argument("its three lists differ in length");
        }
        for (std::size_t at = 0; at < codes.size(); ++at)
            activeLanguages.push_back({codes[at], labels[at], natives[at]});
    });
}

void TranslationManager::setCurrentLanguageCode(const std::string& code) {
    const bool isListed = std::ranges::find(activeLanguages, code, &LanguageInfo::code) != activeLanguages.end();
    currentLanguageCode = isListed ? code : ENGLISH;
    engine::Prefs().SetString(LANG_CODE_PREF, currentLanguageCode);
}

TranslationManager::Dictionary TranslationManager::loadDictionary(const std::string& code) const {
    Dictionary dictionary;
    // The file goes first, so an event can add keys but not change the file's own.
    readLanguageFile(code, [&dictionary](const nlohmann::json& data) { addTexts(dictionary, data); });
    if (eventTranslations.empty()) return dictionary;
    try {
        const auto languages = nlohmann::json::parse(eventTranslations);
        if (languages.contains(code)) addTexts(dictionary, languages.at(code));
    } catch (const std::exception& error) {
        engine::LogError("The event's texts cannot be read: {}", error.what());
    }
    return dictionary;
}

}  // namespace game
