#pragma once

#include <array>
#include <vector>

namespace game {

/// Whose profit a card raises: every business's, or the one whose id is one less than the number.
/// No card is of the last three, which name the numbers that all triple cards share.
// clang-format off
enum class CardType {
    ALL, E1, E2, E3, E4, E5, E6, E7, E8, E9, E10, E11, E12, E13, E14, E15, E16, E17, E18, E19, E20, Ex, Ey, Ez
};
// clang-format on
enum class CardQuality { Leader, Iron, Steel, Bronze, Silver, Gold, Diamond, Titanium };
/// The groups of qualities by which cards are drawn, priced and framed.
enum class CardQualityType { Master, Plain, Special, Unique };

/// Amounts are indexed by card id, and 0 is no card.
inline constexpr int MAX_CARDS = 379;
inline constexpr int CARDS_PER_BUSINESS = 8;
inline constexpr int TRIPLE_SLOTS = 10;
inline constexpr int CARD_BUSINESSES = 20;

using CardIds = std::vector<int>;
/// The weights of Master, Plain, Special, Unique and triple cards. A weight of 0 is never drawn.
using CardChances = std::array<int, 5>;

constexpr bool IsCardId(int id) {
    return id > 0 && id < MAX_CARDS;
}

constexpr CardType CardTypeOfBusiness(int businessId) {
    return static_cast<CardType>(businessId + 1);
}

/// ALL comes after the last business, as its icon does.
constexpr int BusinessOfCardType(CardType type) {
    return type == CardType::ALL ? CARD_BUSINESSES : static_cast<int>(type) - 1;
}

}  // namespace game
