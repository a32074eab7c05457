/*
 * Shows which rows have reached the next mass bonus level, with a bullet for each row and a
 * counter. State kept from the last update decides which animations play.
 */
#include "economy/businesses/CollectorLevelBonusBeltHandler.h"

#include "economy/businesses/BusinessTables.h"

#include <fmt/core.h>

namespace game {

CollectorLevelBonusBeltHandler::CollectorLevelBonusBeltHandler(engine::Action open) : Button(std::move(open)) {
    for (int slot = 0; slot < MAX_BUSINESS_ROWS; ++slot) bullets.Append().SetBool("loaded", false);
}

void CollectorLevelBonusBeltHandler::updateBeltUI(const BusinessLevelBonusInfo& info,
                                                  const std::vector<int>& totalLevels, bool playBulletAnimation) {
    for (int slot = 0; slot < bullets.Count(); ++slot) {
        engine::Animator& bullet = bullets[slot];
        bullet.SetActive(engine::HasIndex(totalLevels, slot));
        const bool loaded = bullet.IsActive() && totalLevels[slot] >= info.nextLvl;
        // The flag still holds the last update's state, so a bullet plays only on becoming loaded.
        if (loaded && playBulletAnimation && !bullet.GetBool("loaded")) bullet.SetTrigger("play");
        bullet.SetBool("loaded", loaded);
    }
    counterTxt.SetText(fmt::format("{}/{}", info.curLvl, totalLevels.size()));
    // A higher target than last time means that the mass list has moved on.
    if (playBulletAnimation && previousLvlBonus < info.nextLvl) explosionAnimator.SetTrigger("play");
    previousLvlBonus = info.nextLvl;
}

}  // namespace game
