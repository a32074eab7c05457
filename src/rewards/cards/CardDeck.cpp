/*
 * Sorts card ids into categories once, in the constructor, and then draws with equal chance within
 * a category. Weighted draws first roll for the category and then pick a card in it, and the
 * distinct deals repeat that until the hand is full or the draw limit is reached. The Random is
 * held by reference, so it has to outlive the deck.
 */
#include "rewards/cards/CardDeck.h"

#include "rewards/cards/CardsBoostManager.h"
#include "services/content/GameDataHandler.h"

#include <algorithm>
#include <numeric>

namespace game {
namespace {

/// Ends a deal from a table that has too few different cards to fill it.
constexpr int MAX_DRAWS_PER_DEAL = 1000;

// Turns the index of a mystery weight into a category, as those weights do not follow the enum:
// index 0 is Plain here, but Master in CardCategory.
constexpr std::array MYSTERY_ORDER{CardCategory::Plain, CardCategory::Special, CardCategory::Unique,
                                   CardCategory::Master, CardCategory::Triple};

}  // namespace

// Keys count from 1, so Master, which is 0, gives "patents_window_card_category_1_camel".
// Reordering the enum would change the names shown.
std::string CategoryNameKey(CardCategory category) {
    return "patents_window_card_category_" + std::to_string(static_cast<int>(category) + 1) + "_camel";
}

CardDeck::CardDeck(engine::Random& random) : CardDeck(GameDataHandler::Instance().GetCardIds(), random) {}

CardDeck::CardDeck(const CardIds& ids, engine::Random& random) : random(random) {
    for (const int id : ids) {
        if (IsCardId(id)) categories[static_cast<std::size_t>(CategoryOf(id))].push_back(id);
    }
}

// The cast relies on the quality types being numbered like the first four categories. Triples have
// to be picked out before it.
CardCategory CardDeck::CategoryOf(int id) {
    if (CardsBoostManager::IsTripleCard(id)) return CardCategory::Triple;
    return static_cast<CardCategory>(CardsBoostManager::GetCardQualityType(id));
}

CardIds CardDeck::Draw(CardCategory category, int amount) {
    CardIds hand;
    for (int drawn = 0; drawn < amount; ++drawn) drawInto(hand, category);
    return hand;
}

CardIds CardDeck::Draw(const CardChances& chances, int amount) {
    CardIds hand;
    for (int drawn = 0; drawn < amount; ++drawn) drawInto(hand, rollCategory(chances));
    return hand;
}

// Works on a copy, so adding the triples, which are the last category, leaves the deck unchanged.
// Each card has the same chance: 30 unique and 10 triple cards make a triple come up one time in
// four.
std::optional<int> CardDeck::DrawOfQualityType(CardQualityType quality) {
    CardIds ids = categories.at(static_cast<std::size_t>(quality));
    if (quality == CardQualityType::Unique) std::ranges::copy(categories.back(), std::back_inserter(ids));
    if (ids.empty()) return std::nullopt;
    return ids[random.Range(0, static_cast<int>(ids.size()))];
}

// A repeated card is taken out again but still uses up a draw, as does a draw from an empty
// category. The hand may therefore come back shorter than `amount`.
template <class ChooseCategory>
CardIds CardDeck::dealDistinct(int amount, ChooseCategory choose) {
    CardIds hand;
    for (int draws = 0; std::ssize(hand) < amount && draws < MAX_DRAWS_PER_DEAL; ++draws) {
        drawInto(hand, choose(hand));
        if (!hand.empty() && std::ranges::count(hand, hand.back()) > 1) hand.pop_back();
    }
    return hand;
}

CardIds CardDeck::DealPack(const CardChances& chances, int amount) {
    return dealDistinct(amount, [&](const CardIds&) { return rollCategory(chances); });
}

CardIds CardDeck::DealMystery(const CardChances& weights, int amount) {
    return dealDistinct(amount, [&](const CardIds& hand) {
        const std::optional<int> rolled = rollWeight(weights);
        if (std::ranges::any_of(hand, CardsBoostManager::IsTripleCard)) return CardCategory::Triple;
        // Nothing is rolled when no weight is positive, and Master stands in.
        return rolled ? MYSTERY_ORDER[*rolled] : CardCategory::Master;
    });
}

/// The roll includes both 0 and the sum, which gives the first positive weight one chance more than it says.
std::optional<int> CardDeck::rollWeight(const CardChances& weights) {
    // Weights of 70, 20 and 10 give a roll from 0 to 100: 0 to 70 picks the first, 71 to 90 the
    // second and 91 to 100 the third.
    const int roll = random.Range(0, std::reduce(weights.begin(), weights.end()) + 1);
    int total = 0;
    for (int index = 0; index < std::ssize(weights); ++index) {
        total += weights[index];
        // Without the test for a positive weight, a roll of 0 would pick a leading entry whose
        // weight is 0.
        if (weights[index] > 0 && total >= roll) return index;
    }
    return std::nullopt;
}

// These chances run in the order of CardCategory, so the index is the category itself. Without a
// positive chance the result is Master.
CardCategory CardDeck::rollCategory(const CardChances& chances) {
    return static_cast<CardCategory>(rollWeight(chances).value_or(0));
}

void CardDeck::drawInto(CardIds& hand, CardCategory category) {
    const CardIds& ids = categories.at(static_cast<std::size_t>(category));
    if (!ids.empty()) hand.push_back(ids[random.Range(0, static_cast<int>(ids.size()))]);
}

}  // namespace game
