#pragma once

#include "server/api/Call.h"
#include "server/api/Tournament.h"

namespace server {

/// Families: a player may have one parent, who earns gold for each of the player's moves west.
class Families {
public:
    Families(Store& store, Tournament& tournament) : store(store), tournament(tournament) {}

    void Join(Call& call);
    void Leave(Call& call);

    /// The children's moves that the player's next move will pay for. They stay owed until that move
    /// shows in a save, so a move that falls through loses nothing.
    int OfferChildMoves(PlayerId player);

    /// The player has moved: that paid what was offered, and earns the parent something.
    void NoteMoves(PlayerId player, int moves, wire::Ticks now);

private:
    bool descendsFrom(PlayerId player, PlayerId ancestor);

    Store& store;
    Tournament& tournament;
};

}  // namespace server
