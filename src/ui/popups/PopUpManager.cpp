#include "ui/popups/PopUpManager.h"

namespace game {

PopUpManager::PopUpManager() {
    popUpHandler.CloseEvent.Subscribe(*this, &PopUpManager::ClosePopUp);
}

PopUpHandler& PopUpManager::ShowPopUp(Action yesAction, Action noAction, std::string titleStr,
                                      std::string descriptionStr) {
    popUpHandler.UpdatePopUpInfo(std::move(yesAction), std::move(noAction), std::move(titleStr),
                                 std::move(descriptionStr));
    return showGeneric();
}

PopUpHandler& PopUpManager::ShowPopUp(Action yesAction, Action noAction, std::string onlyDescriptionStr) {
    popUpHandler.UpdatePopUpInfo(std::move(yesAction), std::move(noAction), std::move(onlyDescriptionStr));
    return showGeneric();
}

PopUpHandler& PopUpManager::ShowPopUp(Action yesAction, std::string titleStr, std::string descriptionStr) {
    return ShowPopUp(std::move(yesAction), closing(), std::move(titleStr), std::move(descriptionStr));
}

PopUpHandler& PopUpManager::ShowPopUp(Action yesAction, std::string onlyDescriptionStr) {
    return ShowPopUp(std::move(yesAction), closing(), std::move(onlyDescriptionStr));
}

PopUpHandler& PopUpManager::ShowPopUp(std::string titleStr, std::string descriptionStr) {
    return ShowPopUp(closing(), std::move(titleStr), std::move(descriptionStr));
}

PopUpHandler& PopUpManager::ShowPopUp(std::string onlyDescriptionStr) {
    return ShowPopUp(closing(), std::move(onlyDescriptionStr));
}

void PopUpManager::ClosePopUp() {
    popUpHandler.Hide();
}

void PopUpManager::MakeOkBox(const std::string& captionKey) {
    HideNoButton();
    popUpHandler.yesBtn.label.SetKey(captionKey);
}

void PopUpManager::DisableCloseOnInputOrInput() {
    popUpHandler.DisableKeyboardInput();
    popUpHandler.DisableClickOnFade();
}

engine::Action PopUpManager::closing() {
    return [this] { ClosePopUp(); };
}

PopUpHandler& PopUpManager::showGeneric() {
    popUpHandler.yesBtn.label.SetKey("popup_generic_yes");
    popUpHandler.noBtn.label.SetKey("popup_generic_no");
    popUpHandler.Show();
    return popUpHandler;
}

}  // namespace game
