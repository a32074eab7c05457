#pragma once

#include "engine/Component.h"
#include "rewards/cards/ShopPack.h"

#include <optional>

namespace game {

/// The ways in which the rest of the game gives the player cards. Whoever sells some compares the
/// price with the wallet first.
class CardGrants : public engine::Component, public engine::Singleton<CardGrants> {
public:
    void GrantCard(int cardId);
    /// Unique includes the triple cards. Nothing when the card table has no such card.
    std::optional<int> GrantRandomCard(CardQualityType quality);
    /// Opens no window.
    CardIds GetFreeCardPack(CardShopPack buyPack);
    CardIds BuyCardPack(int goldCost, CardShopPack buyPack);
    /// A card of the day.
    void BuyCard(int goldCost, int cardId);
    void AddCardsOfQualities(int plain, int special, int unique, int master);
    static void SpendGoldOnCards(int gold);

    /// Draws the cards that a move west earns, before the move resets what they are counted from.
    void calculateResetCards();
    void claimResetCards();
    const CardIds& ResetCards() const { return cardIds; }

    /// Tells the shop which card upgrades it has no more of to sell.
    void calculateBoughtBoosters();

protected:
    void OnCreate() override;

private:
    CardIds cardIds;
};

}  // namespace game
