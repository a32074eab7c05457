/*
 * Puts level bonuses into figures and text, and finds the next one in a sorted list.
 */
#include "economy/businesses/CollectorLevelBonus.h"

#include "engine/Maths.h"
#include "ui/text/TranslationManager.h"

namespace game {

float CollectorLevelBonus::Percent() const {
    // A time factor of 0.75 gives -0.25 * -100 = 25, and a profit factor of 1.5 gives 50.
    return (Multiplier - 1) * (BonusType == BonusTypeCategory::Time_Reduce ? -100.0f : 100.0f);
}

std::string CollectorLevelBonus::GetDescription() const {
    const bool faster = BonusType == BonusTypeCategory::Time_Reduce;
    return GetText(faster ? "collector_level_timereduced" : "collector_level_profitboost",
                   {std::to_string(engine::Saturate<int>(std::nearbyint(Percent())))});
}

float BusinessLevelBonusInfo::Progress() const {
    return LevelBonus ? static_cast<float>(curLvl - prevLvl) / static_cast<float>(nextLvl - prevLvl) : 1;
}

BusinessLevelBonusInfo LevelBonusInfoAfter(const CollectorLevelBonuses& list, int reached) {
    BusinessLevelBonusInfo info;
    if (engine::HasIndex(list, reached)) {
        info.prevLvl = reached > 0 ? list[reached - 1].Level : 0;
        info.LevelBonus = list[reached];
    }
    // The argument list.back() is evaluated even when a bonus was found, so the list must not be
    // empty.
    info.nextLvl = info.LevelBonus.value_or(list.back()).Level;
    return info;
}

}  // namespace game
