#include "economy/businesses/BusinessLevelUpAnimHandler.h"

namespace game {

BusinessLevelUpAnimHandler::BusinessLevelUpAnimHandler() {
    Present("economy/BonusEarned", engine::Layer::Effects);
}

void BusinessLevelUpAnimHandler::PlayAnimation(const engine::Sprite& icon, std::string label) {
    businessIcon.SetSprite(icon);
    bonusText.SetText(std::move(label));
    if (IsActive()) return;

    SetActive(true);
    SetTrigger("enter");
    Invoke(0.4f, [this] { playRicochet("right"); });
    Invoke(0.8f, [this] {
        SetTrigger("can");
        playRicochet("bottom");
    });
    Invoke(1.2f, [this] { playRicochet("left"); });
    // WIRE(Audio): metal-hit at 1.6 s
    Invoke(2.6f, [this] { SetActive(false); });
}

void BusinessLevelUpAnimHandler::playRicochet(const char* side) {
    // WIRE(RandomAudio): one of ricochet-1..3
    SetTrigger(side);
}

}  // namespace game
