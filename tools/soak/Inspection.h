#pragma once

#include "engine/App.h"
#include "engine/widgets/Control.h"

#include <vector>

// What can be said of a running game without knowing what the player has done.
namespace soak {

/// Throws a Failure when a text on screen holds a NaN, a translation key or an unfilled "{0}".
void InspectScreen(engine::App& app);
/// Throws a Failure when the record holds a NaN or a debt of gold, or failed to load.
void InspectRecord();

/// Everything that a finger could reach, in the order of the tree.
std::vector<engine::Control*> UsableControls(engine::App& app);
/// The front-most window, lesson or overlay. Null when the scene lies open.
const engine::Node* FrontCover(engine::App& app);

}  // namespace soak
