#include "core/QuitQuestion.h"

#include "engine/Input.h"
#include "engine/Scenes.h"
#include "ui/popups/ExitPopUpHandler.h"
#include "ui/popups/PopUpManager.h"

namespace game {

void QuitQuestion::OnUpdate() {
    if (WindowHandlerBase::HasOpenWindows() || !engine::Input::Instance().WentUp(engine::Key::Back)) return;
    PopUpManager::Instance().ShowPopUp([this] { checkExitApplication(); }, GetText("quitgame_title"),
                                       GetText("quitgame_description"));
}

// The question stays open beneath the farewell, so that closing the farewell comes back to it.
void QuitQuestion::checkExitApplication() {
    ExitPopUpHandler& exitPopUp = ExitPopUpHandler::Instance();
    if (exitPopUp.receivedGames) {
        exitPopUp.Show();
    } else {
        engine::RequestQuit();
    }
}

}  // namespace game
