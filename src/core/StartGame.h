#pragma once

namespace game {

/// Gives the running App the game's scenes, and loads the first.
void StartGame();

}  // namespace game
