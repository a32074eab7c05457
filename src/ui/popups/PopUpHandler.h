#pragma once

#include "ui/popups/SimplePopUpHandler.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// A pop-up that asks: a title and a description, or one message, over a yes and a no button.
/// The actions do not close it; they must see to that themselves. While it has a title and is on
/// top, Return answers yes and the back key no.
class PopUpHandler : public SimplePopUpHandler {
public:
    explicit PopUpHandler(std::string layout = "ui/PopUp");

    /// Brings both buttons back.
    void Show() override;

    void UpdatePopUpInfo(engine::Action yesAction, engine::Action noAction, std::string titleStr,
                         std::string descriptionStr);
    virtual void UpdatePopUpInfo(engine::Action yesAction, engine::Action noAction, std::string onlyDescriptionStr);
    /// A click on the fade counts as no.
    void UpdatePopUpInfo(engine::Action yesAction, engine::Action noAction);

    void ChangeYesText(std::string newStr) { yesBtn.label.SetText(std::move(newStr)); }
    virtual void ChangeNoText(std::string newStr) { noBtn.label.SetText(std::move(newStr)); }
    void HideYesButton() { yesBtn.SetActive(false); }
    void HideNoButton() { noBtn.SetActive(false); }

    TextButton& yesBtn = Add<TextButton>("Yes", "popup_generic_yes");
    TextButton& noBtn = Add<TextButton>("No", "popup_generic_no");

protected:
    void OnUpdate() override;

    Label& titleText = Add<Label>("Title");
    Label& descriptionText = Add<Label>("Description");
};

}  // namespace game
