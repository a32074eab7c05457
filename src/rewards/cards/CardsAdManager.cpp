/*
 * Runs the mystery-card window through its three pages: the offer, the claim and the deal. The
 * offer is paid for by a subscription, an advert or gold, and all three ways meet in
 * grantClaimSoon, which reports the claim and opens the second page. From there showCards starts
 * the deal with the current chances and number of cards kept. Those two values are changed through
 * ChangeBonuses, which also updates the upgrade buttons.
 */
#include "rewards/cards/CardsAdManager.h"

#include "core/GameManager.h"
#include "rewards/cards/CardGrants.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/ShopItemData.h"
#include "store/ShopManager.h"
#include "store/Subscription.h"
#include "store/ads/AdsManager.h"
#include "ui/popups/PopUpManager.h"

namespace game {
namespace {

/// By upgrade level: Plain, Special, Unique, Master and triple cards.
constexpr std::array<CardChances, 6> CARD_CHANCES{{
    {84, 14, 1, 1, 0},
    {74, 20, 3, 2, 1},
    {63, 26, 6, 3, 2},
    {52, 31, 9, 5, 3},
    {41, 35, 13, 7, 4},
    {30, 38, 17, 9, 6},
}};
constexpr int LAST_CHANCES_INDEX = CARD_CHANCES.size() - 1;
/// The price of a claim where adverts may not be shown.
constexpr int GOLD_COST = 50;
constexpr float CLAIM_DELAY = 1;

}  // namespace

CardsAdManager::CardsAdManager() : ObjectWindowHandler("rewards/cards/MysteryWindow") {
    Add<Label>("Title", "adpatent_title");
    claimInfoPopUp.Add<Label>("Description", "adpatent_claim_description");
    claimInfoPopUp.Add<TextButton>("Deal", "adpatent_claim", [this] { showCards(); });
    showCardsPopUp.CompletedEvent.Subscribe(*this, &CardsAdManager::Hide);
    // Both buttons share the same handlers, so onUpgradeBought tells them apart by the item's id.
    for (CardUpgradeButton* upgrade : {&extraCardBonus, &increaseChancesBonus}) {
        upgrade->BoughtEvent.Subscribe(*this, &CardsAdManager::onUpgradeBought);
        upgrade->ShortOfGoldEvent.Subscribe(*this, &CardsAdManager::offerShop);
    }
}

// The offer is described anew on each opening, since the way to pay may have changed since the
// last.
void CardsAdManager::Show() {
    describeOffer();
    showPanel(showAdPopUp);
    ObjectWindowHandler::Show();
}

void CardsAdManager::ChangeBonuses(int newCardsKept, int newActiveChancesIndex) {
    cardsKept = std::clamp(newCardsKept, INIT_CARDS_KEPT, MAX_CARDS_KEPT);
    activeChancesIndex = std::clamp(newActiveChancesIndex, 0, LAST_CHANCES_INDEX);

    const bool canImprove = activeChancesIndex < LAST_CHANCES_INDEX;
    // The new price has to be set before Refresh, which reads it for the label. At the last index
    // there is no next price, and the button is hidden instead.
    if (canImprove) increaseChancesBonus.ItemData().ChangeGold(GetIncreasedChancesBonus());
    increaseChancesBonus.descriptionTxt.SetText("lvl " + std::to_string(activeChancesIndex + 1));
    increaseChancesBonus.Refresh(canImprove);
    extraCardBonus.Refresh(cardsKept == INIT_CARDS_KEPT);
}

int CardsAdManager::GetIncreasedChancesBonus() const {
    if (activeChancesIndex == LAST_CHANCES_INDEX) return -1;
    // The price grows with the power 1.5 of the level: index 0 costs 49, index 1 costs 139 (138.59
    // rounded) and index 3 costs 49 * 8 = 392.
    return static_cast<int>(std::nearbyint(49 * std::pow(activeChancesIndex + 1, 1.5)));
}

std::vector<std::string> CardsAdManager::SoldOutUpgrades() const {
    std::vector<std::string> ids;
    if (cardsKept > INIT_CARDS_KEPT) ids.emplace_back(CardUpgrades::SECOND_MYSTERY_CARD);
    if (activeChancesIndex == LAST_CHANCES_INDEX) ids.emplace_back(CardUpgrades::MYSTERY_CHANCES);
    return ids;
}

/// Past the offer the claim has been counted, so a stray tap must not close the window on it.
void CardsAdManager::showPanel(const engine::Node& shown) {
    // Pages are compared by address, so showing one hides the other two.
    for (Node* page : std::initializer_list<Node*>{&showAdPopUp, &claimInfoPopUp, &showCardsPopUp}) {
        page->SetActive(page == &shown);
    }
    SetDismissable(&shown == &showAdPopUp);
}

void CardsAdManager::describeOffer() {
    // These cases and their order must match those in showAd, or the button would promise one way
    // to pay and use another.
    if (Subscription::IsRunning()) {
        descriptionTxt.SetKey("adpatent_description_free");
        watchBtn.label.SetKey("cardpacks_free");
        priceIcon.SetSprite("icons/gift");
    } else if (AdsManager::Instance().CanWatchAd()) {
        descriptionTxt.SetKey("adpatent_description_ad");
        watchBtn.label.SetKey("adpatent_watch");
        priceIcon.SetSprite("icons/advert");
    } else {
        descriptionTxt.SetKey("adpatent_description_gold");
        watchBtn.label.SetText(std::to_string(GOLD_COST));
        priceIcon.SetSprite("icons/gold");
    }
}

void CardsAdManager::showAd() {
    if (Subscription::IsRunning()) return grantClaimSoon();
    AdsManager& adverts = AdsManager::Instance();
    // Availability is tested again at the tap. If the advert has gone since the offer was
    // described, the player is asked before any gold is spent.
    if (!adverts.CanWatchAd()) return askForGold();
    adverts.ShowVideoAd(Guard([this] { grantClaimSoon(); }), Guard([this] { Show(); }));
}

void CardsAdManager::askForGold() {
    PopUpManager::Instance().ShowPopUp(
        Guard([this] { payGold(); }), GetText("adpatent_description_purchase_title"),
        GetText("adpatent_description_purchase_description", {std::to_string(GOLD_COST)}));
}

void CardsAdManager::payGold() {
    PopUpManager::Instance().ClosePopUp();
    // The balance is checked after the player agrees: 50 gold is enough, while 49 leads to the
    // shop and grants no claim.
    if (ShopManager::Instance().CurrentGold() < GOLD_COST) return offerShop();
    CardGrants::SpendGoldOnCards(GOLD_COST);
    grantClaimSoon();
}

void CardsAdManager::grantClaimSoon() {
    // A second tap meanwhile would use up two claims for one deal.
    watchBtn.SetInteractable(false);
    Invoke(CLAIM_DELAY, [this] {
        watchBtn.SetInteractable(true);
        AnalyticsManager::Instance().LogEvent("patent_cards_mystery_card");
        // CardsAdButtonHandler adds one to its count here, before the player has seen any card.
        ClaimedCard.Raise();
        // The window can be closed during the delay. Show opens it on the offer, so the claim page
        // must be chosen afterwards.
        if (!IsVisible()) Show();
        showPanel(claimInfoPopUp);
    });
}

void CardsAdManager::showCards() {
    showPanel(showCardsPopUp);
    // ChangeBonuses clamps the index to the table's rows, so it needs no check here.
    showCardsPopUp.ShowRandomCards(CARD_CHANCES[activeChancesIndex], cardsKept);
}

void CardsAdManager::onUpgradeBought(const ShopItemData& item) {
    // The extra card goes straight to its limit, while the chances rise by one level for each
    // purchase.
    if (item.id == CardUpgrades::SECOND_MYSTERY_CARD) {
        ChangeBonuses(MAX_CARDS_KEPT, activeChancesIndex);
    } else {
        ChangeBonuses(cardsKept, activeChancesIndex + 1);
    }
    // The bonuses are already changed at this point, so subscribers and the save that follows come
    // after the new values.
    BoughtBooster.Raise();
    GameManager::Instance().saveCurrentState();
}

void CardsAdManager::offerShop() {
    ShopManager::Instance().OfferShop(Guard([this] { Hide(); }));
}

}  // namespace game
