#include "core/StartGame.h"

#include "core/MainScene.h"
#include "engine/Scenes.h"

namespace game {

void StartGame() {
    engine::RegisterScene(MAIN_SCENE, BuildMainScene);
    engine::LoadScene(MAIN_SCENE);
}

}  // namespace game
