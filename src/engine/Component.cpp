/*
 * Moves a component through creation and in and out of its running state. Each flag changes before
 * its callback runs, so a callback that leads back here finds the step already taken.
 */
#include "engine/Component.h"

#include "engine/App.h"

namespace engine {

void Component::create() {
    if (!inScene || std::exchange(created, true)) return;
    App::Current().Attempt([this] { OnCreate(); });
}

void Component::refreshRunning() {
    const bool shouldRun = created && IsActiveInScene();
    if (std::exchange(running, shouldRun) == shouldRun) return;
    App& app = App::Current();
    app.componentsChanged();
    app.Attempt([this] { running ? OnEnable() : OnDisable(); });
}

}  // namespace engine
