#pragma once

#include "rewards/cards/CardUpgradeButton.h"
#include "rewards/cards/CardsBoostPackHandler.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// The pack window: five packs, of which the lowest on offer is free, and three upgrades that make
/// the free pack rarer, show more cards and keep more. The record counts the upgrades.
class CardsBoostWindowManager : public ObjectWindowHandler, public engine::Singleton<CardsBoostWindowManager> {
public:
    CardsBoostWindowManager();

    /// Takes the counts from the record, which it first brings within their limits.
    void UpdateCardsData();
    /// Applies one of the three upgrades once it is paid for, here or in the shop. Throws on any other item.
    void onCardsBoosterBought(const ShopItemData& boughtItem);
    /// The price of one of the three. Throws on any other id.
    int GetCost(const std::string& id) const;
    /// Those of the three that are at their limits.
    std::vector<std::string> SoldOutUpgrades() const;

protected:
    void OnCreate() override { UpdateCardsData(); }

private:
    void buyPack(int cost, const CardPack& pack);
    /// The shop over this window, which stays open beneath it for the way back.
    void openShop();
    void offerShop();
    std::array<CardUpgradeButton*, 3> upgrades() const { return {&keepMoreBtn, &showMoreBtn, &rarerBtn}; }

    Label& description = Add<Label>("Description");
    engine::ScrollList<CardsBoostPackHandler>& packHandlers = Add<engine::ScrollList<CardsBoostPackHandler>>("Packs");
    CardUpgradeButton& keepMoreBtn = Add<CardUpgradeButton>("KeepMore", CardUpgrades::KEEP_MORE, "cardpacks_keep_more");
    CardUpgradeButton& showMoreBtn = Add<CardUpgradeButton>("ShowMore", CardUpgrades::SHOW_MORE, "cardpacks_show_more");
    CardUpgradeButton& rarerBtn = Add<CardUpgradeButton>("Rarer", CardUpgrades::RARER, "cardpacks_rarer");
    engine::Button& shopBtn = Add<engine::Button>("Shop", [this] { openShop(); });
};

}  // namespace game
