/*
 * Shows the logo for LOGO_SECONDS, then loads the login scene unless the preferences already hold
 * USER_SELECTED_PROGRESS_ID; only the key's presence counts, not its value.
 */
#include "core/startup/LoadLoadingScreen.h"

#include "core/startup/StartupScenes.h"
#include "engine/Scenes.h"
#include "engine/io/Preferences.h"
#include "ui/text/Label.h"

namespace game {

LoadLoadingScreen::LoadLoadingScreen() {
    Add<engine::Text>("Maker", "ORVANEL");
    Add<Label>("Presents", "logo_presents");
    Present("startup/Logo", engine::Layer::Scene);
}

void LoadLoadingScreen::OnStart() {
    Invoke(LOGO_SECONDS,
           [] { engine::LoadScene(engine::Prefs().HasKey(USER_SELECTED_PROGRESS_ID) ? LOADING_SCENE : LOGIN_SCENE); });
}

}  // namespace game
