/*
 * Links players to parents and keeps the account of child moves for which a parent is still owed.
 * A child's moves add to child_moves_unpaid in the parent's row, OfferChildMoves marks part of
 * that as offered, and the parent's own next NoteMoves takes the offered part off.
 */
#include "server/api/Families.h"

#include "server/Text.h"

namespace server {
namespace {

// Keeps the gold that the game makes of it well inside its 32 bits. The rest waits for the next move.
constexpr int MAX_MOVES_PAID_AT_ONCE = 100'000;

}  // namespace

void Families::Join(Call& call) {
    const PlayerId parent = store.players.FindByFamilyId(NormaliseCode(call.Text("parentUid")));
    if (parent == NOBODY) return call.Refuse("No player has that family id");
    if (store.players.Get(call.player).parent != NOBODY) return call.Refuse("The player has a parent");
    // The parent links must stay free of loops, or the walk in descendsFrom might not end. It
    // starts at the parent itself, so a player who gives their own family id is refused too.
    if (descendsFrom(parent, call.player)) return call.Refuse("Nobody can be their own ancestor");
    store.database.Run("UPDATE players SET parent = ? WHERE id = ?", parent, call.player);
}

void Families::Leave(Call& call) {
    if (store.players.Get(call.player).parent == NOBODY) return call.Refuse("The player has no parent");
    store.database.Run("UPDATE players SET parent = NULL WHERE id = ?", call.player);
}

int Families::OfferChildMoves(PlayerId player) {
    // Sets the offer instead of adding to it, so asking twice before a move changes nothing. With
    // 250,000 unpaid, 100,000 are offered and 150,000 stay owed after the move.
    store.database.Run("UPDATE players SET child_moves_offered = min(child_moves_unpaid, ?) WHERE id = ?",
                       MAX_MOVES_PAID_AT_ONCE, player);
    auto offered = store.database.Query("SELECT child_moves_offered FROM players WHERE id = ?", player);
    return offered.Next() ? static_cast<int>(offered.Integer(0)) : 0;
}

void Families::NoteMoves(PlayerId player, int moves, wire::Ticks now) {
    // SQL works out both values from the old row, so the subtraction still sees the offer that the
    // same statement clears.
    store.database.Run(
        "UPDATE players SET child_moves_unpaid = child_moves_unpaid - child_moves_offered, child_moves_offered = 0"
        " WHERE id = ?",
        player);
    const PlayerId parent = store.players.Get(player).parent;
    if (parent == NOBODY) return;
    store.database.Run("UPDATE players SET child_moves_unpaid = child_moves_unpaid + ? WHERE id = ?", moves, parent);
    tournament.CountChildMoves(parent, moves, now);
}

bool Families::descendsFrom(PlayerId player, PlayerId ancestor) {
    while (player != NOBODY && player != ancestor) player = store.players.Get(player).parent;
    return player == ancestor;
}

}  // namespace server
