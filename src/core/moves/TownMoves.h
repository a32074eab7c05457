#pragma once

#include "engine/Component.h"
#include "engine/JsonFwd.h"

namespace game {

class ResetMovie;

/// The main game's three ways to start over: a reset in the town, which claims the pioneers; a
/// move to the next town, which the server must allow; and a restart, which claims nothing.
class TownMoves : public engine::Component, public engine::Singleton<TownMoves> {
public:
    TownMoves();

    void CheckSoftReset();
    void RequestFreeReset();
    void RequestGoldReset();
    void restartCityProgress();
    /// The outro on its own, for a player who is in the last town.
    void playOutro();

private:
    /// A move that the server has been asked about.
    struct Move {
        int fromTown;
        bool withGold;
        /// For the moves that the player's family children have made.
        int familyGold = 0;
    };

    void resetInTown();
    void checkCanReset(bool withGold);
    void onCanReset(Move move, const engine::Json& reply);
    static bool isStillPossible(const Move& move);
    void goWest(const Move& move);
    static void settleGold(const Move& move);
    static void leaveTown(bool withGold);
    static void showRewards(int familyGold);

    ResetMovie& movie;
};

}  // namespace game
