#pragma once

#include "engine/Instances.h"
#include "rewards/cards/CardInfo.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// What every patent card does, and what the owned ones add up to for each business. The collection
/// sets the levels; the businesses read the totals.
///
/// Ids 1 to 160 are eight qualities for each business and 161 to 168 the same for ALL. The triple
/// cards follow in tens, ALL's first.
class CardsBoostManager : public engine::Service<CardsBoostManager> {
public:
    /// From the tables that ship with the game.
    CardsBoostManager();
    /// From the two tables' CSV. Throws when a row is missing or cannot be read.
    CardsBoostManager(std::string_view numberData, std::string_view tripleData);
    CardsBoostManager(const CardsBoostManager&) = delete;
    CardsBoostManager& operator=(const CardsBoostManager&) = delete;

    static bool IsTripleCard(int id);
    /// Throws when the id is no card's.
    static CardType GetCardType(int id);
    static CardQuality GetCardQuality(int id);
    static CardQualityType GetCardQualityType(int id);
    /// From 1 to 10. Throws when the id is no triple card's.
    static int GetSlot(int id);
    static int GetCardId(CardType type, CardQuality quality);

    /// Of any card. Throws when the id is no card's.
    const CardInfo& GetCardInfo(int id) const;
    const TripleCardInfo& GetTripleCardInfo(int id) const;
    /// How many qualities of the type are owned, counting the previewed one as owned.
    int GetCount(CardType type, std::optional<CardQuality> previewQuality = {}) const;

    /// Leaves the totals as they are, and ignores an id that is no card's.
    void SetCard(int id, int level);
    void CalculateAllBonuses();
    /// Every total becomes 1, whatever the levels.
    void ResetAllBoosters();

    /// The gains of a type's own cards add up.
    double GetBoost(CardType type) const { return allBoosters.at(index(type)); }
    /// The profit multiplier of a business: its own boost times ALL's.
    double GetTotalBoost(CardType type) const { return GetBoost(type) * GetBoost(CardType::ALL); }
    /// What the cost of a business's levels is divided by.
    double GetDiscount(CardType type) const {
        return allDiscounts[index(CardType::ALL)] * allDiscounts.at(index(type));
    }

private:
    static constexpr std::size_t TYPES_WITH_CARDS = CARD_BUSINESSES + 1;

    static std::size_t index(CardType type) { return static_cast<std::size_t>(type); }
    void modifyBoost(CardType type, double value) { allBoosters[index(type)] += value - 1; }

    std::array<std::array<CardInfo, CARDS_PER_BUSINESS>, TYPES_WITH_CARDS> allCards;
    std::array<std::array<TripleCardInfo, TRIPLE_SLOTS>, TYPES_WITH_CARDS> allTripleCards;
    std::array<double, static_cast<std::size_t>(CardType::Ez) + 1> allBoosters;
    decltype(allBoosters) allDiscounts;
};

}  // namespace game
