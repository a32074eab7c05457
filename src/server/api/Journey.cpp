/*
 * Answers the login and the request to move on by calling the other services in a fixed order.
 * LogIn deals with the device's state before it adds content.
 */
#include "server/api/Journey.h"

namespace server {

void Journey::LogIn(Call& call) {
    if (store.players.StateOf(call.Device()) == DeviceState::AwaitsRecord) {
        sync.Load(call);
    } else {
        store.players.PutInPlay(call.player, call.Device());
    }
    call.reply.Embed("maps", catalogue.MapsJson());
    call.reply.Embed("cards", catalogue.CardsJson());
    call.reply["cardsThumbVersion"] = config.versions.cards;
    call.reply["news"] = config.news;
    call.reply["newsVersion"] = config.versions.news;
    dailyRewards.ReportBrokenStreak(call);
}

void Journey::AllowMove(Call& call) {
    const int townNumber = call.Integer("city");
    sync.Offer(call);
    // A stopped call must not go on to offer child moves.
    if (call.Stopped()) return;
    // With 30 towns, a request for 29 goes on and one for 30 ends here, before any child moves are
    // offered.
    if (townNumber >= catalogue.TownCount()) {
        call.reply["mapNotAvailable"] = true;
        return;
    }
    call.reply["cardsThumbVersion"] = config.versions.cards;
    if (const int childMoves = families.OfferChildMoves(call.player); childMoves > 0) {
        call.reply["child_resets"] = childMoves;
    }
}

}  // namespace server
