#pragma once

#include "engine/Component.h"

namespace game {

/// The main game's three ways to start over: a reset in the town, which claims the pioneers; a
/// move to the next town, which the server must allow; and a restart, which claims nothing.
class TownMoves : public engine::Component, public engine::Singleton<TownMoves> {
public:
    void CheckSoftReset();
    void RequestFreeReset();
    void RequestGoldReset();
    void restartCityProgress();
    /// The outro on its own, for a player who is in the last town.
    void playOutro();
};

}  // namespace game
