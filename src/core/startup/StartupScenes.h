#pragma once

// A launch goes from the logo, by way of the login scene the first time, to the loading scene and the town.
namespace game {

inline constexpr const char* LOGO_SCENE = "Logo";
inline constexpr const char* LOGIN_SCENE = "Login";
inline constexpr const char* LOADING_SCENE = "Loading";

/// Set once the player has chosen how to play.
inline constexpr const char* USER_SELECTED_PROGRESS_ID = "UserSelectedProgress";

}  // namespace game
