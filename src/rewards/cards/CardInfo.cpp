/*
 * Computes a boost as 1 plus amount times level to a power: amount 0.5 and power 2 give 5.5 at
 * level 3. A Leader's amount is first multiplied by the owned count.
 */
#include "rewards/cards/CardInfo.h"

#include "rewards/cards/CardsBoostManager.h"

#include <cmath>

namespace game {

float CardCurve::At(int level) const {
    return amount * std::pow(static_cast<float>(level), power);
}

float CardInfo::GetBoost(int atLevel, bool preview) const {
    CardCurve scaled = curve;
    if (cardQuality == CardQuality::Leader) {
        const int owned = preview ? manager->GetCount(cardType, CardQuality::Leader) : manager->GetCount(cardType);
        scaled.amount *= static_cast<float>(owned);
    }
    return scaled.At(atLevel) + 1;
}

}  // namespace game
