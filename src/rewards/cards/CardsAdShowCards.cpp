/*
 * Deals mystery cards, lets the player pick as many as may be kept, and then reveals the rest. A
 * pick goes into the collection at once, without waiting for the Done button. The list of picked
 * ids decides when the selection is full, and with that when the cards are revealed and details
 * can be opened.
 */
#include "rewards/cards/CardsAdShowCards.h"

#include "rewards/cards/CardDeck.h"
#include "rewards/cards/CardShowInfoHandler.h"
#include "rewards/cards/CardsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/audio/Sounds.h"

namespace game {
namespace {

constexpr int CARDS_DEALT = 3;
constexpr float CLOSE_BUTTON_DELAY = 0.5f;

}  // namespace

void CardsAdShowCards::ShowRandomCards(const CardChances& chances, int newCardsKept) {
    // A timer left from the previous deal would otherwise bring up the Done button in the middle
    // of this one.
    CancelInvoke();
    closeBtn.SetActive(false);
    cardsSelected.clear();
    cardsPreview.DestroyChildren();
    for (const int id : CardDeck().DealMystery(chances, CARDS_DEALT)) addCard(id);

    // If fewer cards were dealt than may be kept, the limit drops to match; otherwise the
    // selection could never fill up. With no cards it is 0, which counts as full, and the reveal
    // below still leads to the Done button.
    cardsKeptAmount = std::min(newCardsKept, cardsPreview.Count());
    cardsDescription.SetKey(cardsKeptAmount == 1 ? "adpatents_selectcard_single" : "adpatents_selectcard_mult",
                            {std::to_string(cardsKeptAmount)});
    cardsDescription.SetActive(true);
    PlaySound("whoosh");
    if (isSelectionFull()) revealAll();
}

void CardsAdShowCards::addCard(int id) {
    CardPreview& card = cardsPreview.Append();
    card.SetCardId(id, CardsManager::Instance().GetAmount(id), false, false, true);
    card.ScaleDownCard(true);
    card.Dim(true);
    card.DealIn(cardsPreview.Count() - 1);
    card.SelectedCardEvent.Subscribe(*this, &CardsAdShowCards::pick);
    card.ShowMoreInfoEvent.Subscribe(*this, [this](int tapped) {
        // Details stay closed until the last pick, which keeps the choice blind.
        if (isSelectionFull()) CardShowInfoHandler::Instance().ShowOwnedCard(tapped);
    });
}

void CardsAdShowCards::pick(CardPreview& card) {
    // A repeated tap on a picked card would otherwise add it to the collection again and use up
    // another pick.
    if (isSelectionFull() || isPicked(card)) return;
    cardsSelected.push_back(card.CardId());

    AnalyticsManager::Instance().LogEvent("cards_sum_bought", "cardAmount", 1);
    CardsManager& collection = CardsManager::Instance();
    collection.AddCard(card.CardId());
    // The amount is read after AddCard so that it includes the new copy.
    card.RefreshData(collection.GetAmount(card.CardId()), false);
    card.FlipCard();
    card.Dim(false);
    card.ScaleUpCard(false);
    PlaySound("reward");
    if (isSelectionFull()) revealAll();
}

void CardsAdShowCards::revealAll() {
    cardsDescription.SetActive(false);
    for (CardPreview& card : cardsPreview) {
        // Cards that were missed are only displayed; nothing is added to the collection for them.
        const bool missed = !isPicked(card);
        card.RefreshData(missed ? CardPreview::NEXT_LEVEL : CardsManager::Instance().GetAmount(card.CardId()), missed);
        card.FlipCard();
    }
    Invoke(CLOSE_BUTTON_DELAY, [this] { closeBtn.SetActive(true); });
}

bool CardsAdShowCards::isPicked(const CardPreview& card) const {
    // Cards are matched by id, so two cards with the same id in one deal would both count as
    // picked.
    return std::ranges::count(cardsSelected, card.CardId()) > 0;
}

}  // namespace game
