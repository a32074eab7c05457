#pragma once

#include "engine/Widgets.h"
#include "ui/text/Label.h"

namespace game {

/// The bit of trick shooting that announces a level bonus: three ricochets and a tin can.
class BusinessLevelUpAnimHandler : public engine::Animator {
public:
    BusinessLevelUpAnimHandler();

    /// While it is playing, another bonus only replaces the picture and the words.
    void PlayAnimation(const engine::Sprite& icon, std::string label);

private:
    void playRicochet(const char* side);

    engine::Image& businessIcon = Add<engine::Image>("Icon");
    Label& title = Add<Label>("Title", "businesslevel_earned");
    Label& bonusText = Add<Label>("Bonus");
};

}  // namespace game
