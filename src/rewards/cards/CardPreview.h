#pragma once

#include "engine/Widgets.h"
#include "rewards/cards/CardTypes.h"
#include "ui/text/Label.h"

namespace game {

/// One patent card, which can lie face down and be turned over. Its view is rewards/cards/CardView.qml.
class CardPreview : public engine::Button {
public:
    /// As a level: one more than the player has.
    static constexpr int NEXT_LEVEL = -1;
    /// The scale of a card that lies among others.
    static constexpr float SMALL_SCALE = 0.6f;

    CardPreview();

    /// `preview` shows what a Leader will give once it is owned. Throws when the id is no card's.
    void SetCardId(int newCardId, int level, bool preview, bool isFlipped, bool isMystery);
    void RefreshData(int level, bool preview);
    int CardId() const { return cardId; }

    /// Turns a face-down card over.
    void FlipCard();
    void ScaleDownCard(bool instant) { scaleTo(SMALL_SCALE, instant); }
    void ScaleUpCard(bool instant) { scaleTo(0.7f, instant); }
    /// A dimmed card does not open when it is tapped face up.
    void Dim(bool visible) { cardDim.SetActive(visible); }
    /// Flies in as the nth card of a deal.
    void DealIn(int place);

    std::string Caption() const override { return flipped ? cardTitleTxt.GetText() : ""; }

    /// A tap on its face.
    engine::Event<int> ShowMoreInfoEvent;
    /// A tap on its back.
    engine::Event<CardPreview&> SelectedCardEvent;

private:
    /// One effect of the card, and whom it reaches.
    struct Gain : engine::Node {
        explicit Gain(std::string captionKey) { Add<Label>("Caption", std::move(captionKey)); }

        engine::Image& business = Add<engine::Image>("Business");
        Label& value = Add<Label>("Value");
    };

    void cardClicked();
    void showDescription();
    void showFrame(bool isMystery);
    void showTargets(const std::vector<CardType>& types);
    void setTurn(float degrees);
    void finishFlip();
    void scaleTo(float scale, bool instant);

    engine::Node& cardFlip = Add("Flip");
    engine::Image& back = cardFlip.Add<engine::Image>("Back");
    engine::Image& front = cardFlip.AddHidden<engine::Image>("Front");
    engine::Image& cardImg = front.Add<engine::Image>("Picture");
    Label& cardTitleTxt = front.Add<Label>("Title");
    Label& levelTxt = front.Add<Label>("Level");
    std::array<Gain*, 3> gains{&front.Add<Gain>("Boost", "card_gain_profit"),
                               &front.Add<Gain>("SecondBoost", "card_gain_profit"),
                               &front.Add<Gain>("Discount", "card_gain_discount")};
    engine::Node& cardDim = cardFlip.AddHidden("Dim");
    /// Tells the view the card's category, the areas that it touches (a bit each) and when it is revealed.
    engine::Animator& anim = Add<engine::Animator>("Animator");

    int cardId = 0;
    bool flipped = false;
};

}  // namespace game
