#pragma once

#include "rewards/deeds/AchievementIds.h"

#include <array>
#include <string>
#include <vector>

namespace game {

inline constexpr std::array<const char*, 3> TROPHY_TYPES{"Bronze", "Silver", "Gold"};
inline constexpr int NO_TROPHY = -1;

/// What an achievement asks and pays. None of it is saved, so it may change between versions.
struct AchievementDesign {
    /// As analytics and the log know it.
    std::string name;
    /// The middle of its translation keys.
    std::string key;
    /// The stage, from 0, that carries each of TROPHY_TYPES.
    std::array<int, 3> trophyStages;
    std::vector<int> goldRewards;
    std::vector<double> stageGoals;
};

const AchievementDesign& GetAchievementDesign(AchievementIds id);

}  // namespace game
