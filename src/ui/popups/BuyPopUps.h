#pragma once

#include "ui/popups/PopUpHandler.h"

// The pop-ups that name a price.
namespace game {

/// A question with its price in gold beneath it.
class PopUpCostHandler : public PopUpHandler {
public:
    PopUpCostHandler() : PopUpHandler("ui/CostPopUp") {}

    void UpdateCost(int cost) { costTxt.SetText(std::to_string(cost)); }

    using PopUpHandler::UpdatePopUpInfo;
    void UpdatePopUpInfo(engine::Action, engine::Action, std::string) override;

private:
    Label& costTxt = Add<Label>("Cost");
};

/// A pop-up built round a picture. It has one worded button, and its no is the cross in the corner.
class PicturePopUp : public PopUpHandler {
public:
    explicit PicturePopUp(std::string layout) : PopUpHandler(std::move(layout)) { noBtn.label.SetActive(false); }

    using PopUpHandler::UpdatePopUpInfo;
    void UpdatePopUpInfo(engine::Action, engine::Action, std::string) override;
    void ChangeNoText(std::string) override;
};

/// Something for sale, with the price on the buy button.
class PopUpImageHandler : public PicturePopUp {
public:
    PopUpImageHandler() : PicturePopUp("ui/BuyPopUp") {}

    void UpdateCost(std::string costStr, bool isGold);
    void UpdateImages(engine::Sprite newIcon) { icon.SetSprite(std::move(newIcon)); }

private:
    engine::Image& icon = Add<engine::Image>("Icon");
    engine::Node& goldCoinImg = Add("Gold");
};

class PopUpPatentsPackHandler : public PopUpImageHandler {
public:
    void UpdatePack(std::string_view packId);
};

}  // namespace game
