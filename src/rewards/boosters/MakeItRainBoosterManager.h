#pragma once

#include "store/ShopItemData.h"
#include "ui/popups/SimplePopUpHandler.h"

namespace game {

/// One offer's button: its hours, the cash that they would pay just now, and its price.
class MakeItRainBoosterHandler : public engine::Button {
public:
    explicit MakeItRainBoosterHandler(ShopItemData offer);

    void UpdateProfitUI();

    const ShopItemData shopItemData;

private:
    Label& profitText = Add<Label>("Cash");
};

/// The town's short cut to hours of running profit, paid at once, for gold.
class MakeItRainBoosterManager : public engine::Component, public engine::Singleton<MakeItRainBoosterManager> {
public:
    MakeItRainBoosterManager();

    void ShowOffers() { window.Show(); }
    /// The businesses' profits have changed.
    void UpdateHandlersProfitUI();

    /// With the price. Whoever listens pays the cash and takes the gold.
    engine::Event<const ShopItemData&, int> ItemBoughtEvent;

private:
    void ShowBuyBoosterPopUp(const ShopItemData& item);
    void BuyBoost(const ShopItemData& item);

    SimplePopUpHandler& window = Add<SimplePopUpHandler>("Window", "rewards/MakeItRainPopUp");
    engine::List<MakeItRainBoosterHandler>& handlers = window.Add<engine::List<MakeItRainBoosterHandler>>("Offers");
};

}  // namespace game
