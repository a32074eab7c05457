/*
 * Fills and animates the card widget. SetCardId has to come first: it looks the card up, sets its
 * pose, picture, frame and effect rows, and ends in RefreshData, which can later be called alone
 * to change the numbers. A tap does not turn the card by itself but raises an event, and FlipCard
 * makes the turn in two stages when it is called. The flipped flag decides what a tap means, and
 * is set when the first stage ends.
 */
#include "rewards/cards/CardPreview.h"

#include "core/GameProgressStatics.h"
#include "engine/Log.h"
#include "rewards/cards/CardBusinesses.h"
#include "rewards/cards/CardDeck.h"
#include "rewards/cards/CardsBoostManager.h"
#include "services/content/GameDataHandler.h"
#include "services/content/ImageDownloader.h"
#include "ui/audio/Sounds.h"

namespace game {
namespace {

using engine::Ease;

constexpr float FACE_DOWN = 180;
// Where the first stage of a flip stops. finishFlip turns the remaining 30 degrees with a
// different easing.
constexpr float NEARLY_FACE_UP = 30;
constexpr float TILT_WHEN_TURNED = 5;
constexpr int AREAS = 10;
constexpr std::array FRAME_NAMES{"master", "plain", "special", "unique"};

/// Halves go to the even number.
std::string rounded(float value) {
    return std::to_string(engine::Saturate<std::int64_t>(std::nearbyint(value)));
}

// Shows the gain over 1, so a multiplier of 1.25 reads "25%" and 1 reads "0%".
std::string multiplierText(float multiplier) {
    return rounded((multiplier - 1) * 100) + "%";
}

// Turns a divisor into the share saved: costs divided by 4 read 75. A card that is not owned has a
// divisor of 0, which reads 0 instead of dividing by zero.
std::string discountText(float divisor) {
    return rounded(divisor > 0 ? 100 - 100 / divisor : 0) + " ";
}

// Packs the areas into bits: areas 0 and 3 give 1 + 8 = 9, and ALL sets the ten lowest bits, 1023.
// An area numbered 10 or more has no bit and is left out.
int areasOf(CardType type) {
    if (type == CardType::ALL) return (1 << AREAS) - 1;
    int areas = 0;
    for (const int area : GameProgressStatics::Instance().GetAreasOfABusiness(BusinessOfCardType(type))) {
        if (area < AREAS) areas |= 1 << area;
    }
    return areas;
}

}  // namespace

CardPreview::CardPreview() : Button([this] { cardClicked(); }) {}

void CardPreview::SetCardId(int newCardId, int level, bool preview, bool isFlipped, bool isMystery) {
    // The lookups come before any member changes, so an id that throws leaves the card as it was.
    // The types are listed in the order of the rows in `gains`: boost, second boost, discount.
    const auto& table = CardsBoostManager::Instance();
    std::vector types{table.GetCardInfo(newCardId).cardType};
    if (CardsBoostManager::IsTripleCard(newCardId)) {
        const TripleCardInfo& triple = table.GetTripleCardInfo(newCardId);
        types.insert(types.end(), {triple.secondType, triple.discountType});
    }

    cardId = newCardId;
    flipped = isFlipped;
    // A flip that is still running has to stop before the new pose is set, or it would go on
    // turning the reused card.
    cardFlip.CancelTweens();
    cardFlip.SetRotation(0);
    setTurn(flipped ? 0 : FACE_DOWN);
    showDescription();
    showFrame(isMystery);
    showTargets(types);
    RefreshData(level, preview);
}

void CardPreview::RefreshData(int level, bool preview) {
    const auto& table = CardsBoostManager::Instance();
    const CardInfo& card = table.GetCardInfo(cardId);
    // NEXT_LEVEL is resolved against the level owned at this moment. Any other value is shown as
    // given, even if the player has fewer copies.
    if (level == NEXT_LEVEL) level = card.level + 1;
    levelTxt.SetText(std::to_string(level));
    gains[0]->value.SetText(multiplierText(card.GetBoost(level, preview)));
    // Other cards stop here, as showTargets has hidden their second and third rows.
    if (!CardsBoostManager::IsTripleCard(cardId)) return;

    const TripleCardInfo& triple = table.GetTripleCardInfo(cardId);
    gains[1]->value.SetText(multiplierText(triple.GetSecondBoost(level)));
    gains[2]->value.SetText(discountText(triple.GetDiscount(level)));
}

void CardPreview::FlipCard() {
    // `flipped` stays false until the first stage ends, so the tween check is what keeps a second
    // call from starting the turn again.
    if (flipped || cardFlip.IsTweening()) return;
    PlaySound("card-flip");
    cardFlip.TweenRotation(TILT_WHEN_TURNED / 2, 0.3f).SetEase(Ease::InBack);
    // Animates a plain number instead of the node's turn, because setTurn must swap back and front
    // on the way from 180 down to 30 degrees.
    cardFlip.TweenValue(FACE_DOWN, NEARLY_FACE_UP, 0.3f, [this](float degrees) { setTurn(degrees); })
        .SetEase(Ease::InBack)
        .OnComplete([this] { finishFlip(); });
}

// The front is already showing at 30 degrees, so the rest can tween the node directly, without
// setTurn.
void CardPreview::finishFlip() {
    flipped = true;
    anim.SetTrigger("Revealed");
    cardFlip.TweenRotation(TILT_WHEN_TURNED, 0.2f).SetEase(Ease::OutExpo);
    cardFlip.TweenTurn(0, 0.2f).SetEase(Ease::OutExpo);
}

void CardPreview::DealIn(int place) {
    anim.SetNumber("Place", place);
    anim.SetTrigger("Dealt");
}

// A face-down card reports itself even when dimmed. Face up, it asks for more information unless
// it is dimmed, and then the tap does nothing.
void CardPreview::cardClicked() {
    if (!flipped) {
        SelectedCardEvent.Raise(*this);
    } else if (!cardDim.IsActive()) {
        ShowMoreInfoEvent.Raise(cardId);
    }
}

void CardPreview::showDescription() {
    // Set first, so a reused card does not keep its previous picture when the new id has no
    // description. In that case the title is emptied too.
    cardImg.SetSprite("cards/default-picture");
    const auto& descriptions = GameDataHandler::Instance().CardInfos();
    const auto description = descriptions.find(cardId);
    if (description == descriptions.end()) {
        cardTitleTxt.SetText("");
        return engine::LogError("Not available description for card id: {}", cardId);
    }
    cardTitleTxt.SetLiteral(description->second.name);
    ContentImages::Instance().LoadImage(description->second.img, cardImg);
}

void CardPreview::showFrame(bool isMystery) {
    // A triple card takes the frame of its quality type. The Category number below is what tells
    // the view that it is a triple.
    const std::string frame = FRAME_NAMES[static_cast<std::size_t>(CardsBoostManager::GetCardQualityType(cardId))];
    front.SetSprite("cards/front-" + frame);
    back.SetSprite("cards/back-" + (isMystery ? "mystery" : frame));
    anim.SetNumber("Category", static_cast<int>(CardDeck::CategoryOf(cardId)));
}

// Rows beyond the given types are hidden, so a card with one type shows a single row. The areas of
// the types are merged, and one shared by two types is still one bit.
void CardPreview::showTargets(const std::vector<CardType>& types) {
    int areas = 0;
    for (std::size_t row = 0; row < gains.size(); ++row) {
        gains[row]->SetActive(row < types.size());
        if (row >= types.size()) continue;
        gains[row]->business.SetSprite(IconOfCardType(types[row]));
        areas |= areasOf(types[row]);
    }
    anim.SetNumber("Areas", areas);
}

/// Past the edge-on point it is the back that faces the player, and that must not be drawn mirrored.
void CardPreview::setTurn(float degrees) {
    // At 120 degrees the back shows, turned to -60; at 80 the front shows, turned to 80. Exactly
    // 90 counts as the front.
    const bool showsBack = degrees > FACE_DOWN / 2;
    back.SetActive(showsBack);
    front.SetActive(!showsBack);
    cardFlip.SetTurn(showsBack ? degrees - FACE_DOWN : degrees);
}

void CardPreview::scaleTo(float scale, bool instant) {
    // Stops an earlier scaling from working against the new one. The flip runs on cardFlip, a node
    // of its own.
    CancelTweens();
    if (instant) {
        SetScale(scale);
    } else {
        TweenScale(scale, 0.2f).SetEase(Ease::OutSine);
    }
}

}  // namespace game
