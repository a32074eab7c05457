#pragma once

#include "rewards/cards/CardTypes.h"

#include <string>

namespace game {

enum class CardShopPack { Basic, Silver, Gold, Platinum, Legendary };

/// The shop's packs of five cards, and the price of its cards of the day.
namespace ShopPack {

inline constexpr int CARDS_PER_PACK = 5;

const CardChances& Chances(CardShopPack pack);
std::string NameKey(CardShopPack pack);
std::string GetTitleFromCardPack(CardShopPack pack);
/// Its chances, a category to a line.
std::string GetDescriptionFromCardPack(CardShopPack pack);

/// What a card of the day costs now: each one of its quality type that was bought today makes it dearer.
int GetDailyCardPrice(int cardId, int baseGold);
void ResetDailyPurchases();

}  // namespace ShopPack
}  // namespace game
