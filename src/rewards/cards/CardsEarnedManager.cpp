/*
 * Deals the cards of an opened pack and lets the player keep some of them. GrantCards fills the
 * list and sets cardsToKeep; selecting one card turns them all over, and asking for details
 * remembers that card in showingCard and opens the shared details window. That window's
 * TakenCardEvent leads back to takeCard, which adds the remembered card to the collection and
 * counts down until the window hides.
 */
#include "rewards/cards/CardsEarnedManager.h"

#include "rewards/cards/CardDeck.h"
#include "rewards/cards/CardShowInfoHandler.h"
#include "rewards/cards/CardsBoostPackHandler.h"
#include "rewards/cards/CardsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/Sounds.h"

namespace game {

CardsEarnedManager::CardsEarnedManager() : ObjectWindowHandler("rewards/cards/OpenedPackWindow") {
    SetDismissable(false);
}

void CardsEarnedManager::OnCreate() {
    CardShowInfoHandler::Instance().TakenCardEvent.Subscribe(*this, &CardsEarnedManager::takeCard);
}

void CardsEarnedManager::GrantCards(const CardPack& pack, int cardsShown, int cardsKept) {
    cardsPreview.DestroyChildren();
    for (const int id : CardDeck(rand).DealPack(pack.chances, cardsShown)) addCard(id);
    // The player can't be asked for more cards than were dealt: 2 to keep with 1 on the table
    // becomes 1. If none were dealt, the window must not open at all, because it can't be
    // dismissed and there would be nothing to choose.
    cardsToKeep = std::min(cardsKept, cardsPreview.Count());
    if (cardsToKeep <= 0) return;

    askForChoice();
    description.SetKey("cards_hint_turn");
    wrapper.SetSprite(pack.picture);
    anim.SetTrigger("Opened");
    Show();
    PlaySound("whoosh");
}

void CardsEarnedManager::addCard(int id) {
    CardPreview& card = cardsPreview.Append();
    card.ScaleDownCard(true);
    card.SetCardId(id, CardPreview::NEXT_LEVEL, true, false, false);
    card.DealIn(cardsPreview.Count() - 1);
    card.SelectedCardEvent.Subscribe(*this, [this](CardPreview&) { flipAll(); });
    card.ShowMoreInfoEvent.Subscribe(*this, [this, &card](int) { showDetails(card); });
}

void CardsEarnedManager::flipAll() {
    for (CardPreview& card : cardsPreview) card.FlipCard();
    description.SetKey("cards_hint_details");
}

void CardsEarnedManager::showDetails(CardPreview& card) {
    showingCard = card;
    CardShowInfoHandler& details = CardShowInfoHandler::Instance();
    details.ShowBottomButtons(true);
    details.ShowCard(card.CardId(), true, true);
}

void CardsEarnedManager::takeCard() {
    // Taking the card out of the handle also clears it, so a repeated event finds nothing and
    // can't grant the card twice. The details window serves other windows too, hence the check
    // that this one is visible.
    CardPreview* card = std::exchange(showingCard, {}).Get();
    if (!card || !IsVisible()) return;

    AnalyticsManager::Instance().LogEvent("cards_sum_earned", "cardAmount", 1);
    // The card is only switched off, not removed from the list, so the cards left keep their
    // places.
    card->SetActive(false);
    PlaySound("reward");
    CardsManager::Instance().AddCard(card->CardId());
    if (--cardsToKeep == 0) return Hide();
    askForChoice();
}

void CardsEarnedManager::askForChoice() {
    title.SetKey(cardsToKeep == 1 ? "free_selectcard_single" : "free_selectcard_mult", {std::to_string(cardsToKeep)});
}

}  // namespace game
