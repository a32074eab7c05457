#pragma once

#include <functional>
#include <map>

#include "server/api/Accounts.h"
#include "server/api/Flags.h"
#include "server/api/FrontDesk.h"
#include "server/api/Journey.h"
#include "server/api/Leaderboards.h"
#include "server/api/MapEditing.h"
#include "server/api/Privacy.h"
#include "server/api/Profiles.h"
#include "server/api/Receipts.h"

namespace server {

/// Everything under the API's path. It opens a request, checks it, has the right handler answer it
/// in one transaction, and seals the reply.
class Api {
public:
    Api(const Settings& settings, const Config& config);

    /// The path is the part after the API's own.
    Response Answer(std::string_view path, const Request& request, wire::Ticks now);

private:
    enum Trait : unsigned {
        /// The player did not ask for it, so maintenance turns it away without a word.
        BACKGROUND = 1,
        /// Its reply may bring gifts and results.
        DELIVERS = 2,
        /// Carried out even for a game that is too old to be told anything but to update.
        WHEN_OUTDATED = 4,
        DURING_MAINTENANCE = 8,
    };

    struct Route {
        std::function<void(Call&)> handle;
        unsigned traits = 0;
    };

    void addProgressRoutes();
    void addPlayerRoutes();
    void addContestRoutes();
    template <class Handler>
    void route(std::string_view path, Handler& handler, void (Handler::*handle)(Call&), unsigned traits = 0);

    Response answerInTheClear(std::string_view path, const Request& request, wire::Ticks now);
    Response answerPost(std::string_view path, const Request& request, wire::Ticks now);
    Call open(const Request& request, wire::Ticks now) const;
    void serve(const Route& route, Call& call);
    void carryOut(const Route& route, Call& call, bool outdated);
    Response failure(const char* why, PlayerId player);

    const Settings& settings;
    const Config& config;
    Store store{settings};
    Catalogue catalogue{settings.resourceFolder / "tables", store.database};

    Accounts accounts{store, settings.cheapPasswordHashes};
    Tournament tournament{store};
    Families families{store, tournament};
    Events events{config, tournament};
    Sync sync{store, tournament, families, events};
    DailyRewards dailyRewards{store};
    Journey journey{store, config, catalogue, sync, families, dailyRewards};
    Leaderboards leaderboards{store, config, tournament};
    Profiles profiles{store};
    FrontDesk frontDesk{store, config};
    Privacy privacy{store};
    MapEditing mapEditing{catalogue};
    Receipts receipts{store};
    Flags flags{store, config, receipts};

    std::map<std::string_view, Route> routes;
};

}  // namespace server
