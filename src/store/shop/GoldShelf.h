/*
 * Declares the money side of the shop as one scrolling page, with the advert entry first among its
 * members, then special offers, packs and subscriptions. The widgets are references made by their
 * initialisers, so the order of declaration matters as well as the names.
 */
#pragma once

#include "store/shop/IAPAdToGold.h"
#include "store/shop/IAPCell.h"

namespace game {

/// What the shop sells for money, and which of it is on show just now.
class GoldShelf : public engine::Component {
public:
    static constexpr const char* LimitedTimes = "LimitedTimes";

    GoldShelf();

    /// Nothing for an id that is no product's.
    IAPCell* FindCell(std::string_view productId) const;
    // Call it again after a change of mode, discount or offer, since OnUpdate refreshes nothing
    // but the subscription text.
    void UpdateGoldItemsInShop();
    void HideCells(ItemType type);
    void SetCurrencyTypeText(const std::string& currency);

    engine::Event<IAPCell&> buyEvent;
    engine::ScrollView& scroll = Add<engine::ScrollView>("Scroll");
    IAPAdToGold& iapToGold = scroll.Add<IAPAdToGold>("AdToGold");

protected:
    void OnUpdate() override;

private:
    void addCell(CellList& list, ShopItemData& item);

    // This and the members below call scroll.Add as they are initialised, so scroll must stay
    // declared above them, and saleBtn above saleText.
    CellList& specials = scroll.Add<CellList>("Specials");
    Label& packsHeading = scroll.Add<Label>("PacksHeading", "iap_heading_gold");
    engine::Button& saleBtn = scroll.AddHidden<engine::Button>("Sale");
    Label& saleText = saleBtn.Add<Label>("Label", "iap_sale_banner");
    CellList& packs = scroll.Add<CellList>("Packs");
    Label& subscriptionsHeading = scroll.Add<Label>("SubscriptionsHeading", "iap_heading_subscriptions");
    Label& subscribedText = scroll.AddHidden<Label>("Subscribed");
    CellList& subscriptions = scroll.Add<CellList>("Subscriptions");
    Label& currencyText = scroll.AddHidden<Label>("Currency");

    // Every cell of the three lists, subscriptions first, in the order the constructor made them.
    std::vector<IAPCell*> cells;
};

}  // namespace game
