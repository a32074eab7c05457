#pragma once

#include "engine/widgets/Button.h"
#include "ui/popups/PopUpManager.h"

namespace game {

/// A window's question mark, which explains it in the help pop-up. The kit's HelpButton shows it.
class WindowHelpInfo : public engine::Button {
public:
    explicit WindowHelpInfo(std::string helpKey) : Button([this] { ShowHelp(); }), helpKey(std::move(helpKey)) {}

    void ShowHelp() const { PopUpManager::Instance().ShowHelpPopUp(GetText(helpKey)); }

private:
    std::string helpKey;
};

}  // namespace game
