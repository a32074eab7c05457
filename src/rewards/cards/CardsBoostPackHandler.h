#pragma once

#include "engine/Widgets.h"
#include "rewards/cards/CardDeck.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// A pack of the pack window, as it is designed.
struct CardPack {
    const char* nameKey;
    const char* picture;
    /// In gold, while it is not the free one.
    int cost;
    /// In percent.
    CardChances chances;
};

/// The chances of a draw, as a label for each category that it can give.
class CardsBoostChancesHandler : public engine::Node {
public:
    explicit CardsBoostChancesHandler(const CardChances& chances);
};

/// One pack on offer. The free one opens at a tap; for any other the player is asked first.
class CardsBoostPackHandler : public engine::Node {
public:
    explicit CardsBoostPackHandler(const CardPack& pack);

    /// 0 makes it the free one.
    void UpdateCost(int newCost);

    /// With the price.
    engine::Event<int, const CardPack&> BuyEvent;

private:
    void attemptToBuy();
    void buy();

    const CardPack& pack;
    int cost = 0;
    TextButton& buyBtn = Add<TextButton>("Buy", "", [this] { attemptToBuy(); });
    engine::Node& freeStamp = AddHidden("Free");
};

}  // namespace game
