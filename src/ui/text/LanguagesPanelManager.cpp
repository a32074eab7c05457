/*
 * Builds a button for each active language that LANG_EXCLUSIONS does not name. The list is filled
 * once, when the panel is constructed. Pressing a button changes the language, and each button
 * then sets its own highlight when LanguageChangedEvent fires.
 */
#include "ui/text/LanguagesPanelManager.h"

#include <array>

namespace game {
namespace {

/// Never offered, though a player who has one of them stored keeps it.
constexpr std::array LANG_EXCLUSIONS{
    "ja_JP", "vi_VT", "hi_IN", "he_IL", "th_TH", "cs_CZ", "cn_CN_Polished", "cn_CN_Traditional",
    "tr_TR", "it_IT", "nl_NL", "da_DK", "sv_SE", "nn_NO", "fi_FI",          "id_ID",
    "ro_RO", "ph_PH"};

}  // namespace

// The Button base is built before languageCode is filled in, so the lambda reads the field when it
// runs instead of copying it.
LanguagesPanelHandler::LanguagesPanelHandler(const TranslationManager::LanguageInfo& language)
    : Button([this] { TranslationManager::Instance().ChangeLanguage(languageCode); }), languageCode(language.code) {
    // Each label is tied to the language it is written in, so its font does not follow the
    // player's choice.
    languageTxt.SetLanguage(TranslationManager::ENGLISH);
    languageTxt.SetLiteral(language.label);
    languageNativeTxt.SetLanguage(language.code);
    languageNativeTxt.SetLiteral(language.native);
    TranslationManager::Instance().LanguageChangedEvent.Subscribe(*this, &LanguagesPanelHandler::highlightIfCurrent);
    // The event tells only of later changes, so the first state is set here.
    highlightIfCurrent();
}

void LanguagesPanelHandler::highlightIfCurrent() {
    highlight.SetActive(TranslationManager::Instance().CurrentLanguageCode() == languageCode);
}

LanguagesPanelManager::LanguagesPanelManager() {
    SetLayout("ui/LanguagesPanel");
    for (const auto& language : TranslationManager::Instance().ActiveLanguages()) {
        if (std::ranges::find(LANG_EXCLUSIONS, language.code) == LANG_EXCLUSIONS.end()) {
            Add<LanguagesPanelHandler>(language.code, language);
        }
    }
}

}  // namespace game
