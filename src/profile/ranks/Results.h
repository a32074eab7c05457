#pragma once

#include "engine/JsonFwd.h"
#include "profile/ranks/RankingType.h"
#include "rewards/cards/CardTypes.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

/// The position, from 0 to 14, of the band in which a rank lies.
int RankBand(int rank);
/// Such as "3" or "4-10".
std::string RankBandName(int rank);

/// How many cards a place in that band wins, and a fresh draw of them.
int WeeklyPatentAmount(int band);
CardIds DrawWeeklyPatents(int band);

/// Where the player finished in one race.
struct Placement {
    int rank = 0;
    /// What the race was about: the score, the moves, the profits or the milestones.
    double points = 0;
    int weeklyPoints = 0;
};

using Usernames = std::vector<std::string>;

/// The server's word on a week that has ended. Both lists go by WEEKLY_CATEGORIES.
struct WeeklyResults {
    /// Throws on a malformed record. A missing list of names is an empty one.
    static WeeklyResults Read(const engine::Json& record);

    std::string weekId;
    /// Nothing for a race in which the player gained nothing.
    std::array<std::optional<Placement>, WEEKLY_CATEGORIES.size()> placements;
    std::array<Usernames, WEEKLY_CATEGORIES.size()> top10;
    int totalWeeklyPoints = 0;
};

/// The same for a run of an event.
struct EventResults {
    static EventResults Read(const engine::Json& record);

    std::string eventId;
    std::string eventCode;
    Placement profits;
    std::optional<Placement> milestones;
    Usernames topProfits;
    Usernames topMilestones;
    int totalWeeklyPoints = 0;
};

}  // namespace game
