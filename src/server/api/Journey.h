#pragma once

#include "server/api/DailyRewards.h"
#include "server/api/Sync.h"
#include "server/content/Catalogue.h"
#include "server/content/Config.h"

namespace server {

/// The two requests that the trail depends on: the day's login, which brings the towns, cards and
/// news, and the leave to move on to the next town.
class Journey {
public:
    Journey(Store& store, const Config& config, Catalogue& catalogue, Sync& sync, Families& families,
            DailyRewards& dailyRewards)
        : store(store),
          config(config),
          catalogue(catalogue),
          sync(sync),
          families(families),
          dailyRewards(dailyRewards) {}

    void LogIn(Call& call);
    void AllowMove(Call& call);

private:
    Store& store;
    const Config& config;
    Catalogue& catalogue;
    Sync& sync;
    Families& families;
    DailyRewards& dailyRewards;
};

}  // namespace server
