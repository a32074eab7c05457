#pragma once

#include "engine/JsonFwd.h"

#include <limits>
#include <string>
#include <vector>

namespace game {

/// One row of a leaderboard.
struct RankInfo {
    int Rank = 0;
    std::string Username;
    double Score = 0;
    bool Online = false;
};

/// The rows of one leaderboard that have been fetched so far.
struct RanksData {
    /// Takes in a reply's "rankings", leaving out the ranks that it has already. Throws on a
    /// malformed one, and then changes nothing.
    void Merge(const engine::Json& rankings);

    // The server brings a target inside the board, so a target at the end of the span is the board's end.
    bool HasMoreAbove() const { return RankMin > 1 && RankMin < LastTargetRank; }
    bool HasMoreBelow() const { return !Ranks.empty() && LastTargetRank < RankMax; }

    /// Best first.
    std::vector<RankInfo> Ranks;
    int RankMin = std::numeric_limits<int>::max();
    int RankMax = std::numeric_limits<int>::min();
    int LastTargetRank = -1;
    /// How the list was scrolled when the player left it: 1 at the top and 0 at the bottom.
    float LastNormalizedPosition = 0.5f;
    /// Whether these rows were fetched from the top down, and not from around the player.
    bool FromTheTop = false;
};

}  // namespace game
