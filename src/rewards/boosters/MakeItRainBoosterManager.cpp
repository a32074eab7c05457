/*
 * Sells hours of running profit for gold. Each row of OFFERS becomes a copy of the shop's item
 * with its own hours and price, held by a button in the window. A press opens a buying pop-up
 * whose confirmation runs BuyBoost, which checks profit and gold before it raises ItemBoughtEvent.
 */
#include "rewards/boosters/MakeItRainBoosterManager.h"

#include "core/InfiniteNumber.h"
#include "store/GoldBoosters.h"
#include "store/ShopCatalogue.h"
#include "store/ShopManager.h"
#include "ui/popups/PopUpManager.h"

namespace game {
namespace {

struct Terms {
    int hours;
    int gold;
};

constexpr std::array<Terms, 3> OFFERS{{{1, 60}, {8, 360}, {24, 900}}};

// The shop's own make-it-rain item, on other terms.
ShopItemData offerOn(Terms terms) {
    // Copied, so that the new hours and price leave the catalogue's own item as it was.
    ShopItemData offer = *ShopCatalogue::Instance().FindBooster("MakeItRain");
    offer.AdditionalValue = terms.hours;
    offer.ChangeGold(terms.gold);
    return offer;
}

double cashOf(const ShopItemData& offer) {
    return GoldBoosters::GetMakeItRainProfit(offer.AdditionalValue);
}

}  // namespace

MakeItRainBoosterHandler::MakeItRainBoosterHandler(ShopItemData offer) : shopItemData(std::move(offer)) {
    Add<Label>("Hours", "makeitrain_hours", TextValues{std::to_string(shopItemData.AdditionalValue)});
    Add<Label>("Cost").SetText(shopItemData.cost);
}

void MakeItRainBoosterHandler::UpdateProfitUI() {
    profitText.SetText(InfiniteNumber(cashOf(shopItemData)).ToStringMinimal());
}

MakeItRainBoosterManager::MakeItRainBoosterManager() {
    window.Add<Label>("Title", "iap_makeitrain_title");
    window.Add<Label>("Description", "makeitrain_description");
    window.ShowWindowEvent.Subscribe(*this, &MakeItRainBoosterManager::UpdateHandlersProfitUI);
    for (const Terms terms : OFFERS) {
        MakeItRainBoosterHandler& handler = handlers.Append(offerOn(terms));
        // The action refers to the button itself, so the list must keep its buttons in place as
        // further ones are appended.
        handler.SetAction([this, &handler] { ShowBuyBoosterPopUp(handler.shopItemData); });
    }
}

void MakeItRainBoosterManager::UpdateHandlersProfitUI() {
    // Hidden labels may go stale, since ShowWindowEvent brings them up to date. IsVisible must
    // already be true when that event is raised.
    if (!window.IsVisible()) return;
    for (MakeItRainBoosterHandler& handler : handlers) handler.UpdateProfitUI();
}

void MakeItRainBoosterManager::ShowBuyBoosterPopUp(const ShopItemData& item) {
    GoldBoosters::Instance().SetMakeItRainProfitTemp(item);
    PopUpManager::Instance().ShowImageBuyPopUp(item, Guard([this, item] { BuyBoost(item); }), GetText(item.title),
                                               GoldBoosters::GetBoosterBuyDescription(item), true);
}

void MakeItRainBoosterManager::BuyBoost(const ShopItemData& item) {
    PopUpManager::Instance().CloseImgBuyPopUp();
    if (!GoldBoosters::RequireProfit(item)) return;
    // Exactly enough will do: an item at 360 gold is sold to a player with 360, while one with 359
    // is offered the shop.
    if (ShopManager::Instance().CurrentGold() < item.gold) {
        ShopManager::Instance().OfferShop(Guard([this] { window.Hide(); }), "gold_buy_error_title",
                                          "gold_buy_error_description");
    } else {
        window.Hide();
        ItemBoughtEvent.Raise(item, item.gold);
    }
}

}  // namespace game
