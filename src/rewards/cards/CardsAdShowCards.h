#pragma once

#include "rewards/cards/CardPreview.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// A deal of mystery cards. The player picks blind, and then sees what the others would have been.
class CardsAdShowCards : public engine::Node {
public:
    void ShowRandomCards(const CardChances& chances, int newCardsKept);

    /// The player has seen enough.
    engine::Event<> CompletedEvent;

private:
    void addCard(int id);
    void pick(CardPreview& card);
    void revealAll();
    bool isPicked(const CardPreview& card) const;
    bool isSelectionFull() const { return std::ssize(cardsSelected) >= cardsKeptAmount; }

    Label& cardsDescription = Add<Label>("Description");
    engine::List<CardPreview>& cardsPreview = Add<engine::List<CardPreview>>("Cards");
    TextButton& closeBtn = AddHidden<TextButton>("Done", "cards_done", [this] { CompletedEvent.Raise(); });

    CardIds cardsSelected;
    int cardsKeptAmount = 0;
};

}  // namespace game
