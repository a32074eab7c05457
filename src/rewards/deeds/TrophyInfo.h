#pragma once

#include "rewards/deeds/AchievementIds.h"

#include <string>

namespace game {

/// One trophy: of a deed, of a place in a ranking, or of an event's milestone.
struct TrophyInfo {
    /// Only a deed's trophy has one.
    AchievementIds Id{};
    /// A deed's stage, from 0, or how often a place was won.
    int StageIndex = 0;
    bool IsCompleted = true;
    /// "Silver" for a deed, "resets_4-10" for a place, "event_duel+2" for a milestone.
    std::string type;
};

}  // namespace game
