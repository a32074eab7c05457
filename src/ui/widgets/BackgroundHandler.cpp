#include "ui/widgets/BackgroundHandler.h"

#include "core/GameManager.h"

namespace game {

void BackgroundHandler::ChangeEra(int newEra) {
    if (eraIndex <= 0 && newEra == eraIndex) return;
    eraIndex = newEra;
    // WIRE(Bundles): wait for the map bundle
    loadBackground();
}

void BackgroundHandler::loadBackground() {
    if (!GameManager::Instance().IsDefaultMode()) return;
    // WIRE(Bundles): lastActiveSprite = the map bundle's picture of eraIndex
    image.SetSprite(lastActiveSprite);
}

}  // namespace game
