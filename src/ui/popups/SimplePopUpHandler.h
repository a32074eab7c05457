#pragma once

#include "ui/text/Label.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// A window that pops in.
class SimplePopUpHandler : public ObjectWindowHandler {
public:
    explicit SimplePopUpHandler(std::string layout);

    void Show() override;
    /// Also undoes the two switches below.
    void Hide() override;
    /// What the cross does: it asks the pop-up's owner to close it, and with no owner listening just hides.
    void ClosePopUp();

    void DisableClickOnFade() { fadeHandler.CloseOnClick = false; }
    void DisableKeyboardInput() { CheckKeyboardInput = false; }
    void UpdateOnlyDescriptionText(std::string newTxt);

    engine::Event<> CloseEvent;

protected:
    Label& onlyDescriptionText = AddHidden<Label>("Message");
};

}  // namespace game
