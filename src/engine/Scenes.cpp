/*
 * Gives game code free functions for scenes, the screen and quitting, each passed on to the
 * running App.
 */
#include "engine/Scenes.h"

#include "engine/App.h"
#include "engine/View.h"

namespace engine {

void RegisterScene(std::string name, SceneBuilder build) {
    App::Current().RegisterScene(std::move(name), std::move(build));
}

void LoadScene(std::string name) {
    App::Current().LoadScene(std::move(name));
}

void Unsettle() {
    App::Current().Unsettle();
}

Node& SceneRoot() {
    return App::Current().Scene();
}

Node& PersistentRoot() {
    return App::Current().Persistent();
}

Vec2 ScreenSize() {
    const Screen* screen = App::Current().GetScreen();
    // Without a window there is still a size to lay out by, the smallest that a screen has.
    return screen ? screen->Size() : Vec2{540, 960};
}

void RequestQuit() {
    App::Current().RequestQuit();
}

}  // namespace engine
