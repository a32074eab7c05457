#pragma once

#include "core/ManagerBase.h"
#include "economy/businesses/CollectorLevelBonus.h"
#include "engine/Widgets.h"
#include "ui/text/Label.h"

namespace game {

/// The next level bonus of one row, or of all rows.
class UnlockableHandler : public engine::Node {
public:
    void Show(int slot, const std::optional<CollectorLevelBonus>& next);

private:
    engine::Image& icon = Add<engine::Image>("Icon");
    Label& nameTxt = Add<Label>("Name");
    Label& levelsTxt = Add<Label>("Level");
    Label& valueTxt = Add<Label>("Value");
};

/// One level bonus in the gallery, locked or earned.
class GalleryCollectorLevelBonusHandler : public engine::Node {
public:
    GalleryCollectorLevelBonusHandler(engine::Sprite sprite, int level);

    void SetLocked(bool locked);

private:
    engine::Image& lockImg = Add<engine::Image>("Lock", "icons/lock");
    engine::Image& tickImg = AddHidden<engine::Image>("Tick", "icons/check");
};

/// A gallery of every level bonus. It is shelved: nothing fills it or opens it. Each argument has an
/// entry for every row, and after those one for all rows.
class UnlocksManager : public ManagerBase {
public:
    void Reset(bool /*withGold*/) override {}

    void SetNewLevelBonuses(const std::vector<CollectorLevelBonuses>& lists);
    void UpdateUnlockables(LevelBonusCount count, const std::vector<std::optional<CollectorLevelBonus>>& next);
    void UpdateUnlockedList(const std::vector<LevelBonusCount>& counts);

private:
    Label& unlocksCountTxt = Add<Label>("Count");
    engine::List<UnlockableHandler>& unlockableHandlers = Add<engine::List<UnlockableHandler>>("Next");
    engine::List<GalleryCollectorLevelBonusHandler>& gallery =
        Add<engine::List<GalleryCollectorLevelBonusHandler>>("Gallery");
};

}  // namespace game
