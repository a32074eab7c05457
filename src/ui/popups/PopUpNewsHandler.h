#pragma once

#include "ui/popups/BuyPopUps.h"

namespace game {

/// A piece of news, as a poster. Its layouts are the picture above the words, and beneath them.
class PopUpNewsHandler : public PicturePopUp {
public:
    static constexpr int LAYOUTS = 2;

    PopUpNewsHandler() : PicturePopUp("ui/NewsPopUp") {}

    void UpdateBackground(engine::Sprite picture) { bg.SetSprite(std::move(picture)); }
    void ChangeLayout(int layoutIndex) {
        layout.SetNumber("index", layoutIndex >= 0 && layoutIndex < LAYOUTS ? layoutIndex : 0);
    }

private:
    engine::Image& bg = Add<engine::Image>("Picture");
    engine::Animator& layout = Add<engine::Animator>("Layout");
};

}  // namespace game
