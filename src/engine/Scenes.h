#pragma once

#include "engine/Node.h"

namespace engine {

/// Adds a scene's components to its root, in the order in which they are to run.
using SceneBuilder = std::function<void(Node& root)>;

void RegisterScene(std::string name, SceneBuilder build);
/// At the end of the frame the current scene is destroyed, and then the named one is built.
void LoadScene(std::string name);
Node& SceneRoot();
/// The parent of the components that live across scenes. They run before the scene's.
Node& PersistentRoot();

/// The screen in its own units: 540 wide and at least 960 high.
Vec2 ScreenSize();
/// Ends the program after this frame, with the usual OnQuit.
void RequestQuit();

}  // namespace engine
