/*
 * Gives the player cards that are bought, free, drawn at random or earned by a move west, and
 * keeps the analytics, purchase counters and gold that go with them. The cards are added through
 * CardsManager, and a sale takes its gold before that. Reset cards take two steps:
 * calculateResetCards draws a hand into cardIds, and claimResetCards later adds that same hand.
 * The shop's list of sold-out upgrades is gathered anew whenever a booster is bought.
 */
#include "rewards/cards/CardGrants.h"

#include "core/GameManager.h"
#include "core/saving/RecordInstaller.h"
#include "economy/pioneers/PioneerCurves.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/Maths.h"
#include "rewards/cards/CardDeck.h"
#include "rewards/cards/CardsAdManager.h"
#include "rewards/cards/CardsBoostManager.h"
#include "rewards/cards/CardsBoostWindowManager.h"
#include "rewards/cards/CardsManager.h"
#include "rewards/cards/EarnedCardsShowcaseManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/IAPManager.h"
#include "store/ShopManager.h"

namespace game {
namespace {

/// By pack. The first is misspelt in every report there has been, so it stays.
constexpr std::array PACK_EVENTS{"patent_cards_cowbow_pack", "patent_cards_giddyup_pack", "patent_cards_maverick_pack",
                                 "patent_cards_big_bang_pack", "patent_cards_legendary_pack"};
/// Keeps a damaged record from dealing cards without end.
constexpr int MAX_EXTRA_RESET_CARDS = 100;

// Ids without an event of their own give null, and BuyCard then skips logPurchase. The sale still
// goes through, and SpendGoldOnCards still logs its gold.
const char* cardOfTheDayEvent(int cardId) {
    switch (cardId) {
        case 101: return "patent_cards_special_of_the_day";
        case 113: return "patent_cards_master_of_the_day";
        case 162: return "patent_cards_plain_of_the_day";
        case 326: return "patent_cards_unique_of_the_day";
        default: return nullptr;
    }
}

void logPurchase(const char* event, int goldCost, int cards) {
    AnalyticsManager::Instance().LogEvent(event, "goldSpent", goldCost);
    AnalyticsManager::Instance().LogEvent("card_gain_from_shop", "cardsGained", cards);
    AnalyticsManager::Instance().LogEvent("cards_sum_bought", "cardAmount", cards);
}

}  // namespace

void CardGrants::OnCreate() {
    CardsAdManager::Instance().BoughtBooster.Subscribe(*this, &CardGrants::calculateBoughtBoosters);
}

void CardGrants::GrantCard(int cardId) {
    CardsManager::Instance().AddCard(cardId);
}

std::optional<int> CardGrants::GrantRandomCard(CardQualityType quality) {
    const std::optional<int> id = CardDeck().DrawOfQualityType(quality);
    if (id) GrantCard(*id);
    return id;
}

// The counter rises by the full pack size, even if the draw gave fewer cards. It is raised before
// AddCards, so that the save which new cards set off already includes it.
CardIds CardGrants::GetFreeCardPack(CardShopPack buyPack) {
    CardIds ids = CardsManager::GetCardsByChances(ShopPack::Chances(buyPack), ShopPack::CARDS_PER_PACK);
    engine::AddSaturated(GameManager::Instance().progressData.cardsbought, ShopPack::CARDS_PER_PACK);
    CardsManager::Instance().AddCards(ids);
    return ids;
}

CardIds CardGrants::BuyCardPack(int goldCost, CardShopPack buyPack) {
    // PACK_EVENTS.at throws for a pack outside the table, and as this comes first, no gold is gone
    // by then.
    logPurchase(PACK_EVENTS.at(static_cast<std::size_t>(buyPack)), goldCost, ShopPack::CARDS_PER_PACK);
    // Paid first, as the save that new cards set off must hold their price too.
    SpendGoldOnCards(goldCost);
    CardIds ids = GetFreeCardPack(buyPack);
    EarnedCardsShowcaseManager::Instance().ShowCards(ids);
    return ids;
}

void CardGrants::BuyCard(int goldCost, int cardId) {
    // An id that is no card's ends here, before anything is logged, counted or paid.
    if (!IsCardId(cardId)) return;
    if (const char* event = cardOfTheDayEvent(cardId)) logPurchase(event, goldCost, 1);

    GameManager& game = GameManager::Instance();
    // Purchases are counted by quality, not by card. The count and the payment both come before
    // GrantCard, for the same reason as in BuyCardPack.
    engine::AddSaturated(
        game.progressData.DailyPurchases[static_cast<std::size_t>(CardsBoostManager::GetCardQualityType(cardId))], 1);
    SpendGoldOnCards(goldCost);
    GrantCard(cardId);
    // Raised last, so listeners find the count, the gold and the card already updated.
    game.UpdatePatentDailyPurchasesEvent.Raise();
}

// Collects all four qualities into one hand first, so the cards are added in one batch and shown
// together rather than once for each quality.
void CardGrants::AddCardsOfQualities(int plain, int special, int unique, int master) {
    using enum CardQualityType;
    CardIds ids;
    for (const auto& [quality, amount] :
         {std::pair{Plain, plain}, {Special, special}, {Unique, unique}, {Master, master}}) {
        std::ranges::copy(CardsManager::GetRandomCardsOfQuality(quality, amount), std::back_inserter(ids));
    }
    CardsManager::Instance().AddCards(ids);
    EarnedCardsShowcaseManager::Instance().ShowCards(ids);
}

void CardGrants::SpendGoldOnCards(int gold) {
    AnalyticsManager::Instance().LogEvent("gold_spend_for_cards", "goldSpent", gold);
    ShopManager::Instance().UseUpGold(gold);
}

void CardGrants::calculateResetCards() {
    // A negative value in the record counts as 0, and 250 would count as 100.
    const int extra = std::clamp(GameManager::Instance().ModeData().CardsResetEarnedBooster, 0, MAX_EXTRA_RESET_CARDS);
    const int amount = PioneersManager::Instance().CalculateCardsEarnedForReset() + extra;
    AnalyticsManager::Instance().LogEvent("card_gain_from_reset", "cardsGained", amount);
    // The total, extra cards included, sets both the odds and the number of cards drawn. The hand
    // stays in cardIds, so what ResetCards shows is exactly what is claimed.
    cardIds = CardsManager::GetCardsByChances(GetCardProbabilitiesFromReset(amount), amount);
}

// Call this once for each calculation: the hand is not cleared afterwards, so a second call would
// add the same cards again. The logged amount is the number really drawn, which can be below the
// one logged by calculateResetCards.
void CardGrants::claimResetCards() {
    AnalyticsManager::Instance().LogEvent("cards_sum_gained", "cardAmount", static_cast<int>(cardIds.size()));
    CardsManager::Instance().AddCards(cardIds);
}

// Joins the sold-out lists of the two managers and adds the extra reset card, which counts as sold
// out as soon as the mode's record holds one.
void CardGrants::calculateBoughtBoosters() {
    RecordInstaller::Instance().updateProgress();
    std::vector<std::string> soldOut = CardsBoostWindowManager::Instance().SoldOutUpgrades();
    std::ranges::copy(CardsAdManager::Instance().SoldOutUpgrades(), std::back_inserter(soldOut));
    if (GameManager::Instance().ModeData().CardsResetEarnedBooster > 0)
        soldOut.emplace_back(CardUpgrades::EXTRA_RESET_CARD);
    IAPManager::Instance().UpdateBoughtBoosters(soldOut);
}

}  // namespace game
