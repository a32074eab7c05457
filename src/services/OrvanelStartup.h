#pragma once

namespace game::OrvanelStartup {

/// The version of the game that the preferences belong to.
inline constexpr const char* VERSION_PREF = "DVS_GameVersion";

/// The first thing that a launch does. After an update it clears the preferences, all but the
/// player's game and who they are; then it starts the services that live across scenes.
void Run();

}  // namespace game::OrvanelStartup
