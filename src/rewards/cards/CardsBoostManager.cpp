/*
 * Builds every card's data from two tables, translates between ids and a card's type, quality and
 * slot, and sums up what the owned cards give. The id arithmetic is static and works without the
 * tables. SetCard only stores levels, so CalculateAllBonuses has to run afterwards for the totals
 * to follow.
 */
#include "rewards/cards/CardsBoostManager.h"

#include "engine/io/Files.h"
#include "rewards/cards/CardTable.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

// The first id after the single cards: 21 types with 8 qualities each take up 1 to 168.
constexpr int FIRST_TRIPLE_ID = 169;

}  // namespace

CardsBoostManager::CardsBoostManager()
    : CardsBoostManager(engine::ReadResource("tables/EXPORT_NUMBERS.txt"),
                        engine::ReadResource("tables/EXPORT_TRIPLES.txt")) {}

CardsBoostManager::CardsBoostManager(std::string_view numberData, std::string_view tripleData) {
    const CardTable numbers("EXPORT_NUMBERS", numberData);
    const CardTable triples("EXPORT_TRIPLES", tripleData);
    for (std::size_t row = 0; row < TYPES_WITH_CARDS; ++row) {
        const auto type = static_cast<CardType>(row);
        for (int quality = 0; quality < CARDS_PER_BUSINESS; ++quality) {
            allCards[row][quality] = {this, type, static_cast<CardQuality>(quality), numbers.Curve(type, quality)};
        }
        for (int slot = 0; slot < TRIPLE_SLOTS; ++slot) {
            // All triple cards share the first number pair of the rows Ex, Ey and Ez. Only the
            // second type and the discount type differ, and they come from the triples table: slot
            // 0 reads columns 1 and 2, slot 9 reads 19 and 20.
            allTripleCards[row][slot] = {{this, type, CardQuality::Titanium, numbers.Curve(CardType::Ex, 0)},
                                         triples.Type(type, 2 * slot + 1),
                                         numbers.Curve(CardType::Ey, 0),
                                         triples.Type(type, 2 * slot + 2),
                                         numbers.Curve(CardType::Ez, 0)};
        }
    }
    // The totals have no initial values of their own, so they must be filled before anyone reads
    // them.
    ResetAllBoosters();
}

bool CardsBoostManager::IsTripleCard(int id) {
    return id >= FIRST_TRIPLE_ID;
}

CardType CardsBoostManager::GetCardType(int id) {
    if (!IsCardId(id)) throw std::out_of_range(fmt::format("Uknown card type of id: {}", id));
    // ALL is 0 in the enum and comes first here: 169 to 178 are ALL's, 179 begins E1's, and 378 is
    // the last of E20's.
    if (IsTripleCard(id)) return static_cast<CardType>((id - FIRST_TRIPLE_ID) / TRIPLE_SLOTS);
    // Among single cards ALL comes last: id 1 gives business 0 and so E1, 160 gives 19 and so E20,
    // and 161 gives 20, which is ALL.
    const int business = (id - 1) / CARDS_PER_BUSINESS;
    return business == CARD_BUSINESSES ? CardType::ALL : CardTypeOfBusiness(business);
}

CardQuality CardsBoostManager::GetCardQuality(int id) {
    return IsTripleCard(id) ? CardQuality::Titanium : static_cast<CardQuality>((id - 1) % CARDS_PER_BUSINESS);
}

CardQualityType CardsBoostManager::GetCardQualityType(int id) {
    const CardQuality quality = GetCardQuality(id);
    // The tests run from the top down and depend on the order of CardQuality. Iron to Bronze end
    // up as Plain, Silver and Gold as Special, and triple cards, being Titanium, as Unique.
    if (quality >= CardQuality::Diamond) return CardQualityType::Unique;
    if (quality >= CardQuality::Silver) return CardQualityType::Special;
    return quality >= CardQuality::Iron ? CardQualityType::Plain : CardQualityType::Master;
}

int CardsBoostManager::GetSlot(int id) {
    if (!IsTripleCard(id)) throw std::out_of_range(fmt::format("Card isn't triple card. Id: {}", id));
    return (id - FIRST_TRIPLE_ID) % TRIPLE_SLOTS + 1;
}

// Gives single cards only: E1 with Leader is 1, and ALL with Titanium is 20 * 8 + 7 + 1 = 168.
int CardsBoostManager::GetCardId(CardType type, CardQuality quality) {
    return BusinessOfCardType(type) * CARDS_PER_BUSINESS + static_cast<int>(quality) + 1;
}

const CardInfo& CardsBoostManager::GetCardInfo(int id) const {
    if (IsTripleCard(id)) return GetTripleCardInfo(id);
    return allCards[index(GetCardType(id))][static_cast<std::size_t>(GetCardQuality(id))];
}

const TripleCardInfo& CardsBoostManager::GetTripleCardInfo(int id) const {
    return allTripleCards[index(GetCardType(id))][GetSlot(id) - 1];
}

int CardsBoostManager::GetCount(CardType type, std::optional<CardQuality> previewQuality) const {
    if (index(type) >= TYPES_WITH_CARDS) return 0;
    return static_cast<int>(std::ranges::count_if(allCards[index(type)], [previewQuality](const CardInfo& card) {
        // A card that is both owned and previewed counts once, and an empty preview matches no
        // card.
        return card.level > 0 || card.cardQuality == previewQuality;
    }));
}

void CardsBoostManager::SetCard(int id, int level) {
    // The cast is sound because the cards are non-const members and this method is non-const too.
    if (IsCardId(id)) const_cast<CardInfo&>(GetCardInfo(id)).level = level;
}

void CardsBoostManager::CalculateAllBonuses() {
    // Without the reset, each run would add the same gains again.
    ResetAllBoosters();
    for (std::size_t row = 0; row < TYPES_WITH_CARDS; ++row) {
        for (const CardInfo& card : allCards[row]) {
            if (card.level > 0) modifyBoost(card.cardType, card.GetBoost(card.level, false));
        }
        for (const TripleCardInfo& card : allTripleCards[row]) {
            if (card.level <= 0) continue;
            modifyBoost(card.cardType, card.GetBoost(card.level, false));
            modifyBoost(card.secondType, card.GetSecondBoost(card.level));
            // Discounts multiply while boosts add: two discounts of 2 make 4, but two boosts of 2
            // make 1 + 1 + 1 = 3. A triple card can feed the totals of types other than its own.
            allDiscounts[index(card.discountType)] *= card.GetDiscount(card.level);
        }
    }
}

void CardsBoostManager::ResetAllBoosters() {
    allBoosters.fill(1);
    allDiscounts.fill(1);
}

}  // namespace game
