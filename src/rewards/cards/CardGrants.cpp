#include "rewards/cards/CardGrants.h"

#include "rewards/cards/CardsManager.h"
#include "rewards/cards/EarnedCardsShowcaseManager.h"

// WIRE(GameManager): the record, the wallet and analytics throughout

namespace game {

void CardGrants::GrantCard(int cardId) {
    CardsManager::Instance().AddCard(cardId);
}

std::optional<int> CardGrants::GrantRandomCard(CardQualityType) {
    return std::nullopt;
}

CardIds CardGrants::GetFreeCardPack(CardShopPack buyPack) {
    const CardIds ids = CardsManager::GetCardsByChances(ShopPack::Chances(buyPack), ShopPack::CARDS_PER_PACK);
    CardsManager::Instance().AddCards(ids);
    return ids;
}

CardIds CardGrants::BuyCardPack(int, CardShopPack buyPack) {
    return GetFreeCardPack(buyPack);
}

void CardGrants::BuyCard(int, int cardId) {
    GrantCard(cardId);
}

void CardGrants::AddCardsOfQualities(int, int, int, int) {}

void CardGrants::calculateResetCards() {}

void CardGrants::claimResetCards() {}

void CardGrants::calculateBoughtBoosters() {}

}  // namespace game
