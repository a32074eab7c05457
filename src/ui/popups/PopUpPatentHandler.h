#pragma once

#include "rewards/cards/CardPreview.h"
#include "ui/popups/BuyPopUps.h"

namespace game {

/// One patent card for sale, as it will be once it is bought.
class PopUpPatentHandler : public PicturePopUp {
public:
    PopUpPatentHandler() : PicturePopUp("ui/PatentPopUp") {}

    void UpdateCost(std::string costStr) { ChangeYesText(std::move(costStr)); }
    void UpdatePatent(int cardId) { card.SetCardId(cardId, CardPreview::NEXT_LEVEL, true, true, false); }

private:
    CardPreview& card = Add<CardPreview>("Card");
};

}  // namespace game
