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

/// The player's figure, and the button that shows the other one and changes to it. A holiday dresses both
/// figures, and may put a backdrop behind them.
class CharacterHandler : public engine::Component, public engine::Singleton<CharacterHandler> {
public:
    /// A body and, when it holds something up, the arm that does, which is drawn behind it.
    struct Figure {
        engine::Sprite body;
        engine::Sprite arm;
    };

    /// A figure with no body of its own stays as it is every day.
    void Dress(const Figure& man, const Figure& woman, engine::Sprite backdropSprite);
    void Undress() { Dress({}, {}, {}); }

protected:
    void OnCreate() override {
        StyleController::Instance().ChangedStyleEvent.Subscribe(*this, &CharacterHandler::show);
        show(StyleController::Instance().Style());
    }

private:
    void show(Styles style);

    static constexpr const char* MAN = "characters/player-male";
    static constexpr const char* WOMAN = "characters/player-female";

    Figure figures[2] = {{MAN}, {WOMAN}};
    engine::Image& backdrop = AddHidden<engine::Image>("Backdrop");
    engine::Image& characterArm = AddHidden<engine::Image>("Arm");
    engine::Image& characterImg = Add<engine::Image>("Figure");
    TextButton& styleBtn =
        Add<TextButton>("Change", "profile_style", [] { StyleController::Instance().InvertStyle(); });
    engine::Image& styleBtnArm = styleBtn.AddHidden<engine::Image>("Arm");
};

}  // namespace game
