#pragma once

#include "rewards/cards/CardPreview.h"
#include "ui/widgets/TextButton.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// Shows cards that have just joined the collection, face down. One tap turns them all over.
class EarnedCardsShowcaseManager : public ObjectWindowHandler, public engine::Singleton<EarnedCardsShowcaseManager> {
public:
    EarnedCardsShowcaseManager();

    void ShowCards(const CardIds& cardIds);

private:
    void addCard(int id);
    void flipAll();
    void showRevealed(bool revealed);

    Label& title = Add<Label>("Title", "cards_earned_title");
    Label& description = Add<Label>("Description");
    engine::ScrollList<CardPreview>& cardsPreview = Add<engine::ScrollList<CardPreview>>("Cards");
    TextButton& doneBtn = AddHidden<TextButton>("Done", "cards_done", [this] { Hide(); });
};

}  // namespace game
