#pragma once

#include "economy/businesses/CollectorLevelBonus.h"
#include "engine/Widgets.h"
#include "ui/text/Label.h"

namespace game {

/// The cartridge belt over the rows. It gains a bullet for each row that has reached the level of
/// the next mass bonus, and goes off when all have.
class CollectorLevelBonusBeltHandler : public engine::Button {
public:
    explicit CollectorLevelBonusBeltHandler(engine::Action open);

    void updateBeltUI(const BusinessLevelBonusInfo& info, const std::vector<int>& totalLevels,
                      bool playBulletAnimation);

private:
    engine::List<engine::Animator>& bullets = Add<engine::List<engine::Animator>>("Bullets");
    Label& counterTxt = Add<Label>("Counter");
    engine::Animator& explosionAnimator = Add<engine::Animator>("Explosion");
    int previousLvlBonus = 0;
};

}  // namespace game
