/*
 * Shows a shop upgrade with its price and carries a tap through to payment. A tap asks in a popup,
 * and the player's consent leads to buy, which either reports too little gold or takes it and
 * raises BoughtEvent. The button does not apply the upgrade; that is left to whoever subscribes.
 * The item is looked up afresh at each step, so an unknown id throws on first use and not in the
 * constructor.
 */
#include "rewards/cards/CardUpgradeButton.h"

#include "core/GameManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/ShopCatalogue.h"
#include "store/ShopManager.h"
#include "ui/audio/Sounds.h"
#include "ui/popups/PopUpManager.h"
#include "ui/text/RightToLeft.h"

#include <stdexcept>

namespace game {

CardUpgradeButton::CardUpgradeButton(std::string itemId, std::string captionKey)
    : Button([this] { ask(); }), itemId(std::move(itemId)) {
    Add<Label>("Label", std::move(captionKey));
}

ShopItemData& CardUpgradeButton::ItemData() const {
    ShopItemData* item = ShopCatalogue::Instance().FindBooster(itemId);
    if (!item) throw std::invalid_argument("Item not found: " + itemId);
    return *item;
}

void CardUpgradeButton::Refresh(bool onSale) {
    SetActive(onSale);
    SetSprite(ItemData().icon);
    costTxt.SetText(LocaliseText(std::to_string(ItemData().gold)));
}

void CardUpgradeButton::ask() {
    const ShopItemData& item = ItemData();
    PopUpManager::Instance().ShowImageBuyPopUp(item, Guard([this] { buy(); }), GetText(item.title),
                                               GetText(item.description), true);
}

void CardUpgradeButton::buy() {
    PopUpManager::Instance().CloseImgBuyPopUp();
    const ShopItemData& item = ItemData();
    ShopManager& wallet = ShopManager::Instance();
    // The balance is compared when the player confirms, and having exactly the price is enough.
    // Nothing has been spent or logged when this returns.
    if (wallet.CurrentGold() < item.gold) return ShortOfGoldEvent.Raise();

    AnalyticsManager::Instance().LogEvent(GameManager::Instance().WithModePrefix("gold_spend_shopboosters"),
                                          "goldSpent", item.gold);
    wallet.UseUpGold(item.gold);
    PlaySound("upgrade");
    // This comes last because a subscriber may reprice the item, as CardsAdManager does, and the
    // log and the payment need the price that was agreed.
    BoughtEvent.Raise(item);
}

}  // namespace game
