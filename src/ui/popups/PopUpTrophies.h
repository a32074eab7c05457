/*
 * Shows one trophy's picture, title and description in a plain pop-up without yes or no. UpdateUI
 * replaces all three together but does not open the window, which takes a separate call to Show.
 */
#pragma once

#include "ui/popups/SimplePopUpHandler.h"

namespace game {

/// One trophy, close up.
class PopUpTrophies : public SimplePopUpHandler {
public:
    PopUpTrophies() : SimplePopUpHandler("ui/TrophyPopUp") {}

    void UpdateUI(engine::Sprite trophy, std::string title, std::string description) {
        trophyImg.SetSprite(std::move(trophy));
        titleTxt.SetText(std::move(title));
        descriptionTxt.SetText(std::move(description));
    }

private:
    engine::Image& trophyImg = Add<engine::Image>("Trophy");
    Label& titleTxt = Add<Label>("Title");
    Label& descriptionTxt = Add<Label>("Description");
};

}  // namespace game
