#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

/// In place of a row's slot: every row.
inline constexpr int MASS_COLLECTOR_INDEX = 20000;

enum class BonusTypeCategory { Collect_Increase, Time_Reduce };

/// A factor on a row's profit or cycle time, earned by reaching a level.
struct CollectorLevelBonus {
    BonusTypeCategory BonusType = BonusTypeCategory::Collect_Increase;
    int Level = 0;
    float Multiplier = 1;
    /// The slot that receives it, which need not be the one that earns it.
    int ReferencesBusiness = MASS_COLLECTOR_INDEX;

    /// By how much the profit rises or the time falls.
    float Percent() const;
    std::string GetDescription() const;
};

/// Never empty, and by strictly ascending level.
using CollectorLevelBonuses = std::vector<CollectorLevelBonus>;

/// The way to the next level bonus.
struct BusinessLevelBonusInfo {
    int prevLvl = 0;
    /// The last bonus's level when all are reached.
    int nextLvl = 0;
    /// A row's levels or, for the mass list, the number of rows that have reached `nextLvl`.
    int curLvl = 0;
    std::optional<CollectorLevelBonus> LevelBonus;

    /// Of a row, from 0 to 1.
    float Progress() const;
};

/// `reached` entries of the list are behind.
BusinessLevelBonusInfo LevelBonusInfoAfter(const CollectorLevelBonuses& list, int reached);

struct LevelBonusCount {
    int reached = 0;
    int total = 0;
};

}  // namespace game
