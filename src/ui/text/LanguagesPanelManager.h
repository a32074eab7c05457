#pragma once

#include "engine/Widgets.h"
#include "ui/text/Label.h"

namespace game {

/// One language to choose, under its own name and its English one.
class LanguagesPanelHandler : public engine::Button {
public:
    explicit LanguagesPanelHandler(const TranslationManager::LanguageInfo& language);

    std::string Caption() const override { return languageTxt.GetText(); }

private:
    void highlightIfCurrent();

    std::string languageCode;
    Label& languageTxt = Add<Label>("Name");
    Label& languageNativeTxt = Add<Label>("Native");
    engine::Node& highlight = Add("Selected");
};

/// The choice of languages. A page embeds it as a child, and shows it with a Slot.
class LanguagesPanelManager : public engine::Node {
public:
    LanguagesPanelManager();
};

}  // namespace game
