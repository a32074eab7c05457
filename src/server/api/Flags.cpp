/*
 * Fills a reply with the player's standing, the shop and the event, and separately hands over
 * gifts and alerts. Deliver uses up what it gives, by storing claims and deleting alerts, so it
 * works through the receipts, which can repeat a reward.
 */
#include "server/api/Flags.h"

namespace server {

void Flags::AddStanding(Call& call) {
    addPlayer(call);
    addShop(call);
    addEvent(call);
    call.reply["weeklyEndTs"] = wire::FormatDateTime(WeekAt(call.now).end);
}

void Flags::Deliver(Call& call) {
    const auto cloud = store.saves.Find(call.player);
    // Nothing is handed over before the player has a stored save, or to a device other than the
    // one that wrote it.
    if (!call.FromMainScene() || !cloud || cloud->writer != call.Device()) return;
    // While an earlier delivery to this device is unsigned, that one is repeated and this function
    // is not run, so newer gifts wait.
    receipts.HandOver(call, "deliveries", [&] {
        deliverGifts(call);
        // The game has room for one alert of each kind, and leaves a weekly one unopened during an event.
        if (call.Mode() == "default") deliverOldest(call, Alert::WeeklyResults);
        deliverOldest(call, Alert::EventResults);
    });
}

void Flags::addPlayer(Call& call) {
    const Player player = store.players.Get(call.player);
    const bool hasParent = player.parent != NOBODY;
    call.reply["uid"] = player.familyId;
    call.reply["username"] = player.name;
    call.reply["childCount"] = player.children;
    // Counts the player too: with two children and a parent the family size is 4.
    call.reply["familySize"] = 1 + player.children + (hasParent ? 1 : 0);
    if (hasParent) call.reply["parent"] = store.players.Get(player.parent).familyId;
    if (player.deleteAt) call.reply["deleteAccount"] = wire::FormatDateTime(*player.deleteAt);
}

void Flags::addShop(Call& call) const {
    Json& daily = call.reply["dailyCards"];
    daily["day"] = wire::FormatDateTime(wire::StartOfDay(call.now));
    const auto cards = DailyCardsAt(call.now);
    for (std::size_t slot = 0; slot < cards.size(); ++slot) daily["cards"][DAILY_CARD_SLOTS[slot]] = cards[slot];
    call.reply["cardsCosts"] = Dump(config.dailyCardCosts);

    if (const auto offer = config.calendar.OfferAt(call.now)) {
        call.reply["offer"] = {{"start", wire::FormatDateTime(offer->start)},
                               {"end", wire::FormatDateTime(offer->end)},
                               {"offerVersion", config.versions.offer},
                               {"offerType", offer->type}};
    }
}

void Flags::addEvent(Call& call) const {
    const auto run = config.calendar.LatestRunAt(call.now);
    Json& event = call.reply["event"];
    // The latest run need not be running. Its dates and texts are then still sent, with active at
    // 0; with no run at all, active is the one member sent.
    event["active"] = run && run->running ? 1 : 0;
    if (!run) return;
    event["start"] = wire::FormatDateTime(run->start);
    event["end"] = wire::FormatDateTime(run->end);
    event["eventCode"] = run->event.code;
    event["eventId"] = run->id;
    event["name"] = run->event.name;
    event["description_start"] = run->event.startDescription;
    event["description_end"] = run->event.endDescription;
    event["eventVersion"] = config.versions.event;
}

void Flags::deliverGifts(Call& call) {
    std::int64_t gold = 0;
    for (const Gift& gift : config.gifts) {
        // A gift without a family id is meant for everybody.
        if (!gift.familyId.empty() && store.players.FindByFamilyId(gift.familyId) != call.player) continue;
        // The claim row makes the gift a one-time matter. If the player already has one for this
        // gift id, the insert is ignored, Run gives 0 and the gold is left out.
        const bool isNew =
            store.database.Run("INSERT OR IGNORE INTO claims VALUES (?, 'gift', ?, ?)", call.player, gift.id, call.now);
        if (isNew) gold += gift.gold;
    }
    // The reply has one amount for all new gifts, so gifts of 50 and 20 arrive as 70.
    if (gold > 0) call.reply["grantGold"] = gold;
}

void Flags::deliverOldest(Call& call, Alert kind) {
    const int alertId = static_cast<int>(kind);
    // Picks and removes the alert in one statement, so it cannot be read and then left behind.
    // Later alerts of the same kind wait for another call.
    auto alert = store.database.Query(
        "DELETE FROM alerts WHERE id = (SELECT min(id) FROM alerts WHERE player = ? AND kind = ?) RETURNING data",
        call.player, alertId);
    if (alert.Next()) call.reply["alerts"].push_back({{"alert_id", alertId}, {"data", Json::parse(alert.Text(0))}});
}

}  // namespace server
