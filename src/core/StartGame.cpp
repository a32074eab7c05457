#include "core/StartGame.h"

#include "core/MainScene.h"
#include "core/startup/LoadLoadingScreen.h"
#include "core/startup/LoginSceneController.h"
#include "core/startup/StartupScenes.h"
#include "core/startup/WelcomeManager.h"
#include "engine/Scenes.h"
#include "services/OrvanelStartup.h"
#include "services/network/NetworkRequests.h"
#include "ui/popups/StorageNotices.h"

namespace game {

void StartGame() {
    OrvanelStartup::Run();

    engine::RegisterScene(LOGO_SCENE, [](engine::Node& scene) { scene.Add<LoadLoadingScreen>("Logo"); });
    engine::RegisterScene(LOGIN_SCENE, [](engine::Node& scene) {
        scene.Add<NetworkRequests>("Network");
        scene.Add<LoginSceneController>("Login");
        // A first launch after the store was found damaged comes here: the player hears of it before choosing.
        scene.Add<StorageNotices>("StorageNotices");
    });
    engine::RegisterScene(LOADING_SCENE, [](engine::Node& scene) { scene.Add<WelcomeManager>("Loading"); });
    engine::RegisterScene(MAIN_SCENE, BuildMainScene);
    engine::LoadScene(LOGO_SCENE);
}

}  // namespace game
