/*
 * Shows one card in its own window and lets it grow from the place where it was tapped. ShowCard
 * leaves the take and leave buttons as they are, so a caller sets them through ShowBottomButtons,
 * as ShowOwnedCard does.
 */
#include "rewards/cards/CardShowInfoHandler.h"

#include "rewards/cards/CardDeck.h"
#include "rewards/cards/CardsBoostManager.h"

namespace game {
namespace {

constexpr float CARD_TWEEN_DURATION = 0.3f;
constexpr float CARD_TWEEN_DELAY = 0.1f;

}  // namespace

CardShowInfoHandler::CardShowInfoHandler() : ObjectWindowHandler("rewards/cards/CardInfoWindow") {}

void CardShowInfoHandler::ShowCard(int id, bool previewNextLvl, bool isFlipped, const engine::Node* source) {
    // An unknown id returns before Show, so no empty window opens.
    if (!IsCardId(id)) return;
    Show();
    const int owned = CardsBoostManager::Instance().GetCardInfo(id).level;
    cardPreview.SetCardId(id, previewNextLvl ? owned + 1 : owned, previewNextLvl, isFlipped, false);
    categoryTxt.SetKey(CategoryNameKey(CardDeck::CategoryOf(id)));
    growFrom(source);
}

void CardShowInfoHandler::ShowOwnedCard(int id, const engine::Node* source) {
    ShowBottomButtons(false);
    ShowCard(id, false, true, source);
}

void CardShowInfoHandler::ShowBottomButtons(bool show) {
    takeIt.SetActive(show);
    leaveIt.SetActive(show);
}

// The window is hidden before the event is raised, so listeners run after Hide.
void CardShowInfoHandler::takeCard() {
    Hide();
    TakenCardEvent.Raise();
}

void CardShowInfoHandler::growFrom(const engine::Node* source) {
    // Scale and offset go back to rest first, as the bounds below are measured from there and an
    // interrupted animation would shift them.
    cardPreview.CancelTweens();
    cardPreview.SetScale(1);
    cardPreview.SetOffset({});
    if (!source) return;

    // With the source centred at (100, 50) and the card at (400, 300), the offset is (-300, -250),
    // which puts the card over its source.
    cardPreview.SetOffset(source->Bounds().Centre() - cardPreview.Bounds().Centre());
    cardPreview.SetScale(CardPreview::SMALL_SCALE);
    cardPreview.TweenScale(1, CARD_TWEEN_DURATION).SetDelay(CARD_TWEEN_DELAY).SetEase(engine::Ease::OutCubic);
    cardPreview.TweenOffset({}, CARD_TWEEN_DURATION).SetDelay(CARD_TWEEN_DELAY).SetEase(engine::Ease::OutBack);
}

}  // namespace game
