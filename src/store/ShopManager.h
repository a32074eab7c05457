#pragma once

#include "core/ManagerBase.h"
#include "ui/text/Label.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// The gold wallet, and the plate that shows it in town. Gold is shared by every mode and outlasts
/// every kind of reset. The wallet does not refuse to go below zero: ask RequireGold before spending.
class ShopManager : public ManagerBase, public engine::Singleton<ShopManager> {
public:
    ShopManager();

    int CurrentGold() const { return currentGold; }
    /// What the plate reads, which lags behind during a count-up.
    int ShownGold() const { return shownGold; }
    int TotalBoughtGold() const { return totalBoughtGold; }
    int TotalSpentGold() const { return totalSpentGold; }

    /// Installs a loaded record's values, with no count-up and no event.
    void SetGold(int newAmount, int spent, int gained);
    void UseUpGold(int amount);
    /// Gold that was earned.
    void GrantFreeGold(int amount);
    /// Gold that was paid for.
    void BoughtGold(int amount);

    /// Whether the player can pay. When not, tells them how much is missing.
    bool RequireGold(int price);
    static void ShowNotEnoughGoldPopUp(int missingGold);
    /// The other way to say that gold is short: a question whose yes runs `beforeOpening` and opens the shop.
    void OfferShop(engine::Action beforeOpening = nullptr, const std::string& titleKey = "gold_reset_error_title",
                   const std::string& descriptionKey = "gold_reset_error_description");

    void OpenShop();
    /// Closes every other window first.
    void ShowOnlyShopWindow();

    void Reset(bool /*withGold*/) override {}

    /// False while a record is being installed.
    bool CanSpend = true;
    engine::Event<> GoldBoughtEvent;

    engine::Handle<WindowHandlerBase> shopWindow;
    /// The dot on the plate.
    engine::Node& shopNotification = AddHidden("Badge");

protected:
    void OnUpdate() override;

private:
    void addGold(int amount);
    void showGain();
    void showBalance(int gold);

    engine::Button& openBtn = Add<engine::Button>("Open", [this] { OpenShop(); });
    Label& canvasGoldText = Add<Label>("Gold");
    Label& newGoldText = AddHidden<Label>("Gain");

    int currentGold = 0;
    int shownGold = 0;
    int totalBoughtGold = 0;
    int totalSpentGold = 0;

    /// The count-up: what is still to be shown, what is shown, and when it starts to move.
    float newGoldGained = 0;
    float oldGold = 0;
    std::int64_t newGoldUpdateTs = 0;
};

}  // namespace game
