#pragma once

#include "services/content/GameDataHandler.h"

// What the game makes do with until its first login.
namespace game {

inline constexpr const char* OFFLINE_MAP_PATH = "Images/Maps/001.png";
inline constexpr int LAST_CARD_ID = 378;

GameDataHandler::Page OfflineCities();
std::map<int, CardDescription> OfflineCards();

}  // namespace game
