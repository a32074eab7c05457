#pragma once

#include "rewards/cards/CardTypes.h"

namespace game {

class CardsBoostManager;

/// How one effect of a card grows with its level. Single precision is part of the rule.
struct CardCurve {
    float amount = 0;
    float power = 0;

    float At(int level) const;
};

/// One card of the boost table. Its level is the number of copies that the player owns.
struct CardInfo {
    /// The profit multiplier at that level. A Leader's grows with every quality of its type that is
    /// owned, and a preview counts the Leader itself as one of them.
    float GetBoost(int atLevel, bool preview) const;

    const CardsBoostManager* manager = nullptr;
    CardType cardType = CardType::ALL;
    CardQuality cardQuality = CardQuality::Titanium;
    CardCurve curve;
    int level = 0;
};

/// A card that also boosts a second type and makes the levels of a third cheaper.
struct TripleCardInfo : CardInfo {
    float GetSecondBoost(int atLevel) const { return secondCurve.At(atLevel) + 1; }
    /// What costs are divided by. It is 0 for a card that is not owned.
    float GetDiscount(int atLevel) const { return discountCurve.At(atLevel); }

    CardType secondType = CardType::ALL;
    CardCurve secondCurve;
    CardType discountType = CardType::ALL;
    CardCurve discountCurve;
};

}  // namespace game
