#pragma once

#include "economy/businesses/CollectorLevelBonus.h"
#include "engine/JsonFwd.h"
#include "engine/Types.h"

namespace game {

/// The town has this many rows. An area may use fewer.
inline constexpr int MAX_BUSINESS_ROWS = 10;
/// The patent cards and the deeds know this many.
inline constexpr int MAX_BUSINESSES = 20;
/// Far beyond what any cash can buy.
inline constexpr int MAX_BUSINESS_LEVEL = 1'000'000;

/// Finds a picture that a table names, in the game's art or in a bundle.
using SpriteSource = std::function<engine::Sprite(const std::string& name)>;

struct CollectorBaseValues {
    /// Seconds for a cycle.
    float TimeToCollect = 1;
    /// Of the first level.
    double Cost = 1;
    /// For each cycle and level.
    double Profit = 1;
    /// How much dearer each level is than the last.
    double CostMultiplier = 2;
};

struct BusinessDesign {
    std::string name;
    std::string nameKey;
    CollectorBaseValues baseValues;
    engine::Sprite picture;
    /// The part of the picture that moves by itself. There may be none.
    engine::Sprite accent;
    engine::Sprite smallIcon;
};

/// One bonus, earned again every so many levels. Lists are stored so, and expanded for one area at a time.
struct LevelBonusRun {
    CollectorLevelBonus first;
    int every = 1;
    int count = 1;
    /// The receiver counts on from the earning row, so that one list serves every row.
    bool relative = false;
};

struct AreaDesign {
    /// By slot.
    std::vector<int> BusinessesIds;
    std::int64_t costMultiplier = 1;
    engine::Color barColor;
    engine::Color barShadowColor;
    /// Which of the tables' bonus lists each slot has, and after those the mass list.
    std::vector<int> bonusLists;

    int RowCount() const { return static_cast<int>(BusinessesIds.size()); }
};

/// The businesses of one mode, and where they stand in each area.
struct BusinessTables {
    static BusinessTables Read(const engine::Json& json, const SpriteSource& sprites);

    /// The slot after an area's last gives its mass list.
    CollectorLevelBonuses LevelBonuses(const AreaDesign& area, int slot) const;

    /// By business id.
    std::vector<BusinessDesign> designs;
    std::vector<AreaDesign> areas;
    std::vector<std::vector<LevelBonusRun>> bonusLists;
    engine::Sprite allBusinessesIcon;
    engine::Sprite pioneerIcon;
};

}  // namespace game
