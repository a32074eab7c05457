/*
 * Sells boosters for gold. Each catalogue item becomes a cell whose buy button opens a confirming
 * pop-up; after consent the booster's own conditions and the gold are checked, and BuyBoosterEvent
 * hands the item and its price to the subscribers. Cells are hidden when sold out or, for card
 * upgrades, during an event.
 */
#include "store/shop/BoosterShelf.h"

#include "core/GameManager.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "rewards/cards/CardsAdManager.h"
#include "rewards/cards/CardsBoostWindowManager.h"
#include "store/GoldBoosters.h"
#include "store/ShopCatalogue.h"
#include "store/ShopManager.h"
#include "ui/popups/PopUpManager.h"

namespace game {
namespace {

/// Whether there is a resting piano to tune. When not, tells the player so.
bool RequireRestingPiano() {
    const ProfitBoosterHandler& piano = ProfitBoosterHandler::Instance();
    // A piano whose booster is ready or active is not resting, so either state refuses the
    // purchase.
    if (!piano.IsBoosterReady() && !piano.IsBoosterActive()) return true;
    PopUpManager& popUps = PopUpManager::Instance();
    popUps.ShowPopUp(GetText("iap_tunepiano_errordescription"));
    popUps.HideYesButton();
    popUps.HideNoButton();
    return false;
}

}  // namespace

BoosterShelf::BoosterShelf() {
    SetLayout("store/BoosterShelf");
    for (ShopItemData& item : ShopCatalogue::Instance().BoostersShop.Items) {
        cells.Add<IAPCell>(item.id, item).buyEvent.Subscribe(*this, [this](IAPCell& cell) { offer(cell.Item); });
    }
}

void BoosterShelf::UpdateBoughtBoosters(std::vector<std::string> ids) {
    boughtBoosters = std::move(ids);
    UpdateVisibility();
}

void BoosterShelf::UpdateVisibility() {
    const bool inEvent = !GameManager::Instance().IsDefaultMode();
    for (IAPCell& cell : cells) {
        const std::string& id = cell.Item.id;
        const bool soldOut = std::ranges::find(boughtBoosters, id) != boughtBoosters.end();
        // Both rules are worked out together for every cell, so a card upgrade that is sold out
        // stays hidden when the event ends.
        cell.SetActive(!soldOut && !(inEvent && GoldBoosters::IsCardUpgrade(id)));
    }
}

// Only these two prices are looked up afresh; the other cells keep the gold they have.
void BoosterShelf::UpdatePrices() {
    for (IAPCell& cell : cells) {
        const std::string& id = cell.Item.id;
        if (id == CardUpgrades::RARER) cell.ChangeGold(CardsBoostWindowManager::Instance().GetCost(id));
        if (id == CardUpgrades::MYSTERY_CHANCES) cell.ChangeGold(CardsAdManager::Instance().GetIncreasedChancesBonus());
    }
}

void BoosterShelf::offer(const ShopItemData& item) {
    GoldBoosters& boosters = GoldBoosters::Instance();
    boosters.SetMakeItRainProfitTemp(item);
    PopUpManager::Instance().ShowImageBuyPopUp(
        item, [this, &item] { buyBooster(item); }, GetText(item.title), boosters.GetBoosterBuyDescription(item), true);
}

void BoosterShelf::buyBooster(const ShopItemData& item) {
    PopUpManager::Instance().CloseImgBuyPopUp();
    // These conditions come before the gold check, so a player who cannot use the booster is told
    // that rather than asked for gold.
    if (item.id == "MakeItRain" && !GoldBoosters::RequireProfit(item)) return;
    if (item.id == "TuneThePiano" && !RequireRestingPiano()) return;
    if (!ShopManager::Instance().RequireGold(item.gold)) return;

    BuyBoosterEvent.Raise(item, item.gold);
    // Must follow the event, as the purchase can raise an upgrade's level and with it the next
    // price.
    UpdatePrices();
    BoughtEvent.Raise();
}

}  // namespace game
