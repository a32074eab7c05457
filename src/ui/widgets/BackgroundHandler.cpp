/*
 * Sets the town's background from the map bundle, waiting for the bundle if it has not loaded, and
 * keeps the last picture where it has none.
 */
#include "ui/widgets/BackgroundHandler.h"

#include "core/GameManager.h"
#include "services/content/ContentBundles.h"

#include <fmt/core.h>

namespace game {
namespace {

ContentBundles::FixedBundle& mapBundle() {
    return ContentBundles::Instance().AssetBundleMapHandler;
}

}  // namespace

void BackgroundHandler::ChangeEra(int newEra) {
    if (eraIndex <= 0 && newEra == eraIndex) return;
    eraIndex = newEra;
    // Ends a wait begun for an earlier area, so there is at most one. The callback reads eraIndex
    // when it runs and thus loads the latest area.
    mapBundle().LoadedEvent.Unsubscribe(*this);
    if (mapBundle().Loaded()) return loadBackground();
    mapBundle().LoadedEvent.Subscribe(*this, [this](const std::string&) {
        mapBundle().LoadedEvent.Unsubscribe(*this);
        loadBackground();
    });
}

void BackgroundHandler::loadBackground() {
    if (!GameManager::Instance().IsDefaultMode()) return;
    if (engine::Sprite picture = mapBundle().LoadSprite(fmt::format("backgrounds/era-{}.svg", eraIndex))) {
        lastActiveSprite = std::move(picture);
    }
    image.SetSprite(lastActiveSprite);
}

}  // namespace game
