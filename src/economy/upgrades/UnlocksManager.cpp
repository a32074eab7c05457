/*
 * Draws the level bonuses as a list of the next ones and a gallery of them all. SetNewLevelBonuses
 * builds the gallery cells, and UpdateUnlockedList then finds them by position alone, so it has to
 * run after, with counts in the same slot order. UpdateUnlockables rebuilds its own list on each
 * call and needs neither.
 */
#include "economy/upgrades/UnlocksManager.h"

#include "economy/businesses/BusinessesManager.h"
#include "engine/Log.h"

namespace game {

void UnlockableHandler::Show(int slot, const std::optional<CollectorLevelBonus>& next) {
    const BusinessesManager& businesses = BusinessesManager::Instance();
    icon.SetSprite(businesses.SmallIconAt(slot));
    // A slot past the active rows stands for all businesses and has no design to ask for a name.
    nameTxt.SetKey(slot < businesses.ActiveRowCount() ? businesses.DesignAt(slot).nameKey : "patents_all_businesses");
    levelsTxt.SetText(next ? std::to_string(next->Level) : "");
    if (!next) {
        valueTxt.SetText("");
    } else if (next->BonusType == BonusTypeCategory::Collect_Increase) {
        valueTxt.SetText("Profit x" + engine::FormatNumber(next->Multiplier));
    } else {
        // The multiplier is written as a percentage: 0.25 reads as Time 25%.
        valueTxt.SetText("Time " + engine::FormatNumber(next->Multiplier * 100) + "%");
    }
}

GalleryCollectorLevelBonusHandler::GalleryCollectorLevelBonusHandler(engine::Sprite sprite, int level) {
    Add<engine::Image>("Icon", std::move(sprite));
    Add<Label>("Level").SetText(std::to_string(level));
}

void GalleryCollectorLevelBonusHandler::SetLocked(bool locked) {
    lockImg.SetActive(locked);
    tickImg.SetActive(!locked);
}

void UnlocksManager::SetNewLevelBonuses(const std::vector<CollectorLevelBonuses>& lists) {
    gallery.DestroyChildren();
    for (int slot = 0; slot < std::ssize(lists); ++slot) {
        for (const CollectorLevelBonus& bonus : lists[slot]) {
            gallery.Append(BusinessesManager::Instance().SmallIconAt(slot), bonus.Level);
        }
    }
}

void UnlocksManager::UpdateUnlockables(LevelBonusCount count,
                                       const std::vector<std::optional<CollectorLevelBonus>>& next) {
    unlocksCountTxt.SetText(fmt::format("{}/{}", count.reached, count.total));
    unlockableHandlers.DestroyChildren();
    for (int slot = 0; slot < std::ssize(next); ++slot) unlockableHandlers.Append().Show(slot, next[slot]);
}

void UnlocksManager::UpdateUnlockedList(const std::vector<LevelBonusCount>& counts) {
    int cell = 0;
    for (const LevelBonusCount& count : counts) {
        // The cell number runs on from slot to slot: totals of 3 and 2 with 1 and 2 reached unlock
        // cell 0, lock 1 and 2, and unlock 3 and 4. The totals must not add up to more cells than
        // the gallery holds.
        for (int place = 0; place < count.total; ++place) gallery[cell++].SetLocked(place >= count.reached);
    }
}

}  // namespace game
