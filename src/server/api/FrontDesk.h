#pragma once

#include "server/api/Call.h"
#include "server/content/Config.h"
#include "server/data/Store.h"

namespace server {

/// The small errands: orders, vouchers, bug reports and the list of our other games.
class FrontDesk {
public:
    FrontDesk(Store& store, const Config& config) : store(store), config(config) {}

    void TakeOrder(Call& call);
    void RedeemVoucher(Call& call);
    void TakeBugReport(Call& call);
    void ListOtherGames(Call& call);

private:
    std::optional<wire::Ticks> redeemedAt(PlayerId player, const std::string& code);

    Store& store;
    const Config& config;
};

}  // namespace server
