#pragma once

#include "rewards/cards/CardPreview.h"
#include "ui/widgets/TextButton.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// One card, enlarged, over whatever window it was tapped in. Taking it or leaving it closes this.
class CardShowInfoHandler : public ObjectWindowHandler, public engine::Singleton<CardShowInfoHandler> {
public:
    CardShowInfoHandler();

    /// The card grows out of `source`, if there is one.
    void ShowCard(int id, bool previewNextLvl, bool isFlipped, const engine::Node* source = nullptr);
    /// Face up at the level that the player has, with nothing to decide.
    void ShowOwnedCard(int id, const engine::Node* source = nullptr);
    void ShowBottomButtons(bool show);

    engine::Event<> TakenCardEvent;

private:
    void takeCard();
    void growFrom(const engine::Node* source);

    CardPreview& cardPreview = Add<CardPreview>("Card");
    Label& categoryTxt = Add<Label>("Category");
    TextButton& takeIt = AddHidden<TextButton>("Take", "card_take", [this] { takeCard(); });
    TextButton& leaveIt = AddHidden<TextButton>("Leave", "card_leave", [this] { Hide(); });
};

}  // namespace game
