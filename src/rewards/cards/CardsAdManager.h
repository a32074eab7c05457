#pragma once

#include "rewards/cards/CardUpgradeButton.h"
#include "rewards/cards/CardsAdShowCards.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// The mystery-card window. It offers a deal for an advert, lets the player claim it and deals it.
/// Two upgrades keep a second card and improve the chances.
class CardsAdManager : public ObjectWindowHandler, public engine::Singleton<CardsAdManager> {
public:
    static constexpr int INIT_CARDS_KEPT = 1;
    static constexpr int MAX_CARDS_KEPT = 2;

    CardsAdManager();

    /// Opens on the offer.
    void Show() override;

    int CardsKept() const { return cardsKept; }
    int ActiveChancesIndex() const { return activeChancesIndex; }
    /// Brings both within their limits.
    void ChangeBonuses(int newCardsKept, int newActiveChancesIndex);
    /// The price of the next chances upgrade, or -1 when there is none.
    int GetIncreasedChancesBonus() const;
    /// Those of the two that are at their limits.
    std::vector<std::string> SoldOutUpgrades() const;

    /// An upgrade was bought in this window.
    engine::Event<> BoughtBooster;
    engine::Event<> ClaimedCard;

protected:
    void OnCreate() override { ChangeBonuses(cardsKept, activeChancesIndex); }

private:
    void showPanel(const engine::Node& shown);
    void describeOffer();
    void showAd();
    void askForGold();
    void payGold();
    void grantClaimSoon();
    void showCards();
    void onUpgradeBought(const ShopItemData& item);
    void offerShop();

    engine::Node& showAdPopUp = Add("Offer");
    Label& descriptionTxt = showAdPopUp.Add<Label>("Description");
    TextButton& watchBtn = showAdPopUp.Add<TextButton>("Watch", "", [this] { showAd(); });
    engine::Image& priceIcon = showAdPopUp.Add<engine::Image>("Price");
    CardUpgradeButton& extraCardBonus =
        showAdPopUp.Add<CardUpgradeButton>("KeepMore", CardUpgrades::SECOND_MYSTERY_CARD, "cardpacks_keep_more");
    CardUpgradeButton& increaseChancesBonus =
        showAdPopUp.Add<CardUpgradeButton>("Chances", CardUpgrades::MYSTERY_CHANCES, "adpatent_better_odds");
    engine::Node& claimInfoPopUp = AddHidden("Claim");
    CardsAdShowCards& showCardsPopUp = AddHidden<CardsAdShowCards>("Deal");

    int cardsKept = INIT_CARDS_KEPT;
    int activeChancesIndex = 0;
};

}  // namespace game
