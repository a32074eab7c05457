/*
 * Fills the one shared pop-up in two steps: the text is shown first and the buttons are set
 * afterwards. MakeErrorBox() changes the buttons of that same pop-up, so it comes after
 * ShowMessage().
 */
#include "profile/Messages.h"

#include "ui/popups/PopUpManager.h"

namespace game {

void ShowMessage(std::string text) {
    PopUpManager::Instance().ShowPopUp(std::move(text));
    PopUpManager::Instance().MakeOkBox();
}

void ShowMessage(std::string title, std::string text, const std::string& captionKey) {
    PopUpManager::Instance().ShowPopUp(std::move(title), std::move(text));
    PopUpManager::Instance().MakeOkBox(captionKey);
}

void MakeErrorBox(std::string caption) {
    PopUpManager::Instance().HideYesButton();
    PopUpManager::Instance().ChangeNoButtonText(std::move(caption));
}

}  // namespace game
