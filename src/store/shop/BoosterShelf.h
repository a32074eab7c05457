#pragma once

#include "store/shop/IAPCell.h"

namespace game {

/// The boosters that gold buys.
class BoosterShelf : public engine::Component {
public:
    BoosterShelf();

    /// Takes these off the shelf, and puts all others back.
    void UpdateBoughtBoosters(std::vector<std::string> ids);
    /// The card upgrades are not sold during an event.
    void UpdateVisibility();
    /// Two of the upgrades cost more with each level.
    void UpdatePrices();

    engine::Event<> BoughtEvent;
    engine::Event<const ShopItemData&, int> BuyBoosterEvent;
    engine::ScrollView& scroll = Add<engine::ScrollView>("Scroll");

private:
    void offer(const ShopItemData& item);
    void buyBooster(const ShopItemData& item);

    CellList& cells = scroll.Add<CellList>("Boosters");
    std::vector<std::string> boughtBoosters;
};

}  // namespace game
