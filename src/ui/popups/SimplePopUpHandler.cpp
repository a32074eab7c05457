#include "ui/popups/SimplePopUpHandler.h"

namespace game {

SimplePopUpHandler::SimplePopUpHandler(std::string layout) : ObjectWindowHandler(std::move(layout)) {
    closeBtn.SetAction([this] { ClosePopUp(); });
}

void SimplePopUpHandler::Show() {
    ObjectWindowHandler::Show();
    panel.CancelTweens();
    panel.SetScale(0.6f);
    panel.TweenScale(1, 0.3f).SetEase(engine::Ease::OutBack);
}

void SimplePopUpHandler::Hide() {
    // First, so that a listener who shows the pop-up again can switch them off again.
    fadeHandler.CloseOnClick = true;
    CheckKeyboardInput = true;
    ObjectWindowHandler::Hide();
}

void SimplePopUpHandler::ClosePopUp() {
    if (CloseEvent.HasSubscribers()) {
        CloseEvent.Raise();
    } else {
        Hide();
    }
}

void SimplePopUpHandler::UpdateOnlyDescriptionText(std::string newTxt) {
    onlyDescriptionText.SetText(std::move(newTxt));
    onlyDescriptionText.SetActive(true);
}

}  // namespace game
