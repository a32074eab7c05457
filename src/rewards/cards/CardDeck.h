#pragma once

#include "engine/Random.h"
#include "rewards/cards/CardTypes.h"

#include <optional>
#include <string>

namespace game {

enum class CardCategory { Master, Plain, Special, Unique, Triple };

std::string CategoryNameKey(CardCategory category);

/// The cards in play, sorted into their five categories, and the ways of drawing from them. The
/// server decides which cards there are, so a category may be empty: a draw from it gives no card.
class CardDeck {
public:
    /// Of the game's card table.
    explicit CardDeck(engine::Random& random = engine::Random::Shared());
    /// Leaves out ids that are no card's.
    CardDeck(const CardIds& ids, engine::Random& random);

    static CardCategory CategoryOf(int id);

    /// These may give a card more than once.
    CardIds Draw(CardCategory category, int amount);
    CardIds Draw(const CardChances& chances, int amount);
    /// Here the triple cards count as Unique.
    std::optional<int> DrawOfQualityType(CardQualityType quality);
    /// Different cards, for the player to choose from.
    CardIds DealPack(const CardChances& chances, int amount);
    /// The same for mystery cards, whose weights run Plain, Special, Unique, Master, triple. After
    /// one triple card, the rest of the deal are triples too.
    CardIds DealMystery(const CardChances& weights, int amount);

private:
    std::optional<int> rollWeight(const CardChances& weights);
    CardCategory rollCategory(const CardChances& chances);
    void drawInto(CardIds& hand, CardCategory category);
    template <class ChooseCategory>
    CardIds dealDistinct(int amount, ChooseCategory choose);

    std::array<CardIds, 5> categories;
    engine::Random& random;
};

}  // namespace game
