#pragma once

#include "server/api/Call.h"
#include "server/api/Receipts.h"
#include "server/api/Tournament.h"
#include "server/content/Config.h"

namespace server {

/// Adds the members that any reply may carry, by which the server steers the game.
class Flags {
public:
    Flags(Store& store, const Config& config, Receipts& receipts) : store(store), config(config), receipts(receipts) {}

    /// Who the player is and what is on today. The game takes a missing "parent" or "offer" to mean
    /// that there is none, so every reply has these.
    void AddStanding(Call& call);

    /// Gifts and results. Each is sent once, so they go only to the device whose game is being kept.
    void Deliver(Call& call);

private:
    void addPlayer(Call& call);
    void addShop(Call& call) const;
    void addEvent(Call& call) const;
    void deliverGifts(Call& call);
    void deliverOldest(Call& call, Alert kind);

    Store& store;
    const Config& config;
    Receipts& receipts;
};

}  // namespace server
