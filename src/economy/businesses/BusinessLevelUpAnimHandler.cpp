/*
 * Runs one fixed show in which all later steps are queued at the start, and the last of them hides
 * the object so that the next bonus can begin a new show.
 */
#include "economy/businesses/BusinessLevelUpAnimHandler.h"

#include "ui/audio/Sounds.h"

namespace game {

BusinessLevelUpAnimHandler::BusinessLevelUpAnimHandler() {
    Present("economy/BonusEarned", engine::Layer::Effects);
}

void BusinessLevelUpAnimHandler::PlayAnimation(const engine::Sprite& icon, std::string label) {
    businessIcon.SetSprite(icon);
    bonusText.SetText(std::move(label));
    // A second set of steps would overlap the first, whose hiding step at 2.6 seconds would cut
    // the newer show short.
    if (IsActive()) return;

    SetActive(true);
    SetTrigger("enter");
    Invoke(0.4f, [this] { playRicochet("right"); });
    Invoke(0.8f, [this] {
        SetTrigger("can");
        playRicochet("bottom");
    });
    Invoke(1.2f, [this] { playRicochet("left"); });
    Invoke(1.6f, [] { PlaySound("metal-hit"); });
    Invoke(2.6f, [this] { SetActive(false); });
}

void BusinessLevelUpAnimHandler::playRicochet(const char* side) {
    RandomAudio("ricochet", 3).PlayRandomAudioClip();
    SetTrigger(side);
}

}  // namespace game
