#pragma once

#include "ui/popups/SimplePopUpHandler.h"
#include "ui/text/LanguagesPanelManager.h"

namespace game {

/// The choice of languages, which closes once one is chosen.
class LanguageWindow : public SimplePopUpHandler, public engine::Singleton<LanguageWindow> {
public:
    LanguageWindow() : SimplePopUpHandler("profile/LanguageWindow") {
        Add<Label>("Title", "home_window_settings_language_button");
        Add<LanguagesPanelManager>("List");
    }

protected:
    void OnCreate() override {
        TranslationManager::Instance().LanguageChangedEvent.Subscribe(*this, [this] { Hide(); });
    }
};

}  // namespace game
