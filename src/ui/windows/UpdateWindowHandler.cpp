/*
 * Fills a window with fixed English text and a button that opens the store page.
 */
#include "ui/windows/UpdateWindowHandler.h"

#include "engine/io/Settings.h"
#include "engine/io/Shell.h"

namespace game {

UpdateWindowHandler::UpdateWindowHandler() : ObjectWindowHandler("ui/UpdateWindow") {
    bottomDescriptionText.SetText("Please download the latest version of the game to continue!");
    linkBtn.label.SetText("Update");
    // The address is read at the click, not when the window is built.
    linkBtn.SetAction([] { engine::Desktop().OpenUrl(engine::Setting("storePageUrl")); });
}

}  // namespace game
