#pragma once

#include "engine/Node.h"

namespace engine {

/// Adds a scene's components to its root, in the order in which they are to run.
using SceneBuilder = std::function<void(Node& root)>;

void RegisterScene(std::string name, SceneBuilder build);
/// At the end of the frame the current scene is destroyed, and then the named one is built.
void LoadScene(std::string name);
Node& SceneRoot();
/// After a change under the whole scene in the middle of a frame, such as a game installed from a reply: the screen
/// keeps its last drawing until every component has had another update.
void Unsettle();
/// The parent of the components that live across scenes. They run before the scene's.
Node& PersistentRoot();

/// The screen in its own units: 540 wide and at least 960 high.
Vec2 ScreenSize();
/// Ends the program after this frame, with the usual OnQuit.
void RequestQuit();

}  // namespace engine
