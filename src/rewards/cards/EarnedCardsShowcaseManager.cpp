/*
 * Presents a list of cards for the player to turn over. ShowCards rebuilds the previews, selecting
 * one flips them all, and showRevealed switches the hint and the Done button between the two
 * stages. After the flip, a card can be tapped for its details.
 */
#include "rewards/cards/EarnedCardsShowcaseManager.h"

#include "engine/Random.h"
#include "rewards/cards/CardShowInfoHandler.h"
#include "rewards/cards/CardsManager.h"

namespace game {
namespace {

// A tilt to either side that is never zero, so no card lies quite straight.
float randomTilt() {
    engine::Random& random = engine::Random::Shared();
    const int degrees = random.Range(4, 11);
    return static_cast<float>(random.Range(0, 2) == 0 ? degrees : -degrees);
}

}  // namespace

EarnedCardsShowcaseManager::EarnedCardsShowcaseManager() : ObjectWindowHandler("rewards/cards/EarnedCardsWindow") {
    // A click beside the cards does not close the window, so it can't end the reveal by accident.
    fadeHandler.CloseOnClick = false;
}

void EarnedCardsShowcaseManager::ShowCards(const CardIds& cardIds) {
    cardsPreview.DestroyChildren();
    for (const int id : cardIds) {
        if (IsCardId(id)) addCard(id);
    }
    // With no valid id there is nothing to tap and flipAll would never run, so Done has to be
    // there from the start.
    showRevealed(cardsPreview.Count() == 0);
    Show();
}

void EarnedCardsShowcaseManager::addCard(int id) {
    CardPreview& card = cardsPreview.Append();
    card.ScaleDownCard(true);
    card.SetRotation(randomTilt());
    // Shows the number owned at this moment, so the cards must have been added to CardsManager
    // before ShowCards is called.
    card.SetCardId(id, CardsManager::Instance().GetAmount(id), false, false, false);
    card.DealIn(cardsPreview.Count() - 1);
    card.ShowMoreInfoEvent.Subscribe(*this, [](int tapped) { CardShowInfoHandler::Instance().ShowOwnedCard(tapped); });
    card.SelectedCardEvent.Subscribe(*this, [this](CardPreview&) { flipAll(); });
}

void EarnedCardsShowcaseManager::flipAll() {
    for (CardPreview& card : cardsPreview) card.FlipCard();
    showRevealed(true);
}

void EarnedCardsShowcaseManager::showRevealed(bool revealed) {
    doneBtn.SetActive(revealed);
    description.SetActive(cardsPreview.Count() > 0);
    description.SetKey(revealed ? "cards_hint_details" : "cards_hint_turn");
}

}  // namespace game
