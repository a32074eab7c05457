#include "core/Relays.h"

// WIRE(core): the bodies follow; core wires every call that they make.
namespace game {

void Relays::onBonusChanged() {}
void Relays::onAdBonusChanged() {}
void Relays::onProfitBoosterChanged() {}
void Relays::onChangedStyle(int) {}
void Relays::onIAPBought() {}
void Relays::UpdateAllNotificationSettings() {}
int Relays::getAdsBoost() const {
    return 1;
}
int Relays::getPianoBoost() const {
    return 1;
}

}  // namespace game
