/*
 * Declares the handler for scores and rankings, which holds references to the store, configuration
 * and tournament, so these must outlive it.
 */
#pragma once

#include "server/api/Call.h"
#include "server/api/Tournament.h"
#include "server/content/Config.h"

namespace server {

/// Takes scores and shows the boards.
class Leaderboards {
public:
    Leaderboards(Store& store, const Config& config, Tournament& tournament)
        : store(store), config(config), tournament(tournament) {}

    void SubmitScore(Call& call);
    void Fetch(Call& call);
    void WeeklyRanks(Call& call);

private:
    // Throws BadRequest for a name that is not one of the known boards.
    Board boardNamed(std::string_view name, wire::Ticks now) const;
    int wantedRank(const Call& call, const Board& board);

    Store& store;
    const Config& config;
    Tournament& tournament;
};

}  // namespace server
