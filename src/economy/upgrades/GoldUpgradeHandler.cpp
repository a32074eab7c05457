/*
 * Fills a shop row from an item and keeps a copy of it, which a click on the buy button hands to
 * the subscribers; SetUpgrade has to come before the first click.
 */
#include "economy/upgrades/GoldUpgradeHandler.h"

#include "core/InfiniteNumber.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"

namespace game {

void GoldUpgradeHandler::SetUpgrade(const ShopItemData& item) {
    upgradeRef = item;
    icon.SetSprite(item.icon);
    nameText.SetKey(item.title);
    descriptionText.SetKey(item.description);
    buyBtn.label.SetText(engine::FormatNumber(InfiniteNumber(item.gold).GetAmountCompare()));
}

void GoldUpgradeHandler::buyClicked() const {
    if (!BuyClickedEvent.HasSubscribers()) engine::LogInfo("No registered event");
    BuyClickedEvent.Raise(upgradeRef);
}

}  // namespace game
