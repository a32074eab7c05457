#pragma once

#include "engine/Widgets.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// The values are stored in saves.
enum class Styles { Male, Female };

/// Which of the two characters the player is. Each main scene starts with the man, until its record is loaded.
class StyleController : public engine::Node, public engine::Singleton<StyleController> {
public:
    Styles Style() const { return style; }
    void SetStyle(Styles newStyle) {
        style = newStyle;
        ChangedStyleEvent.Raise(style);
    }
    void InvertStyle() { SetStyle(style == Styles::Female ? Styles::Male : Styles::Female); }

    engine::Event<Styles> ChangedStyleEvent;

private:
    Styles style = Styles::Male;
};

/// The player's figure, and the button that shows the other one and changes to it.
class CharacterHandler : public engine::Component {
protected:
    void OnCreate() override {
        StyleController::Instance().ChangedStyleEvent.Subscribe(*this, &CharacterHandler::show);
        show(StyleController::Instance().Style());
    }

private:
    void show(Styles style) {
        constexpr const char* MAN = "characters/player-male";
        constexpr const char* WOMAN = "characters/player-female";
        characterImg.SetSprite(style == Styles::Female ? WOMAN : MAN);
        styleBtn.SetSprite(style == Styles::Female ? MAN : WOMAN);
    }

    engine::Image& characterImg = Add<engine::Image>("Figure");
    TextButton& styleBtn =
        Add<TextButton>("Change", "profile_style", [] { StyleController::Instance().InvertStyle(); });
};

}  // namespace game
