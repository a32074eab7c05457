/*
 * Draws the player's figure and, on the change button, the other one. Dress() replaces the sprites
 * and then calls show(), which also runs when the style changes.
 */
#include "profile/StyleController.h"

namespace game {
namespace {

void showFigure(engine::Image& body, engine::Image& arm, const CharacterHandler::Figure& figure) {
    body.SetSprite(figure.body);
    arm.SetSprite(figure.arm);
    arm.SetActive(static_cast<bool>(figure.arm));
}

}  // namespace

void CharacterHandler::Dress(const Figure& man, const Figure& woman, engine::Sprite backdropSprite) {
    // An arm without its own body would give the everyday figure a second one.
    figures[0] = man.body ? man : Figure{MAN};
    figures[1] = woman.body ? woman : Figure{WOMAN};
    // Tested before the sprite is moved from on the next line.
    backdrop.SetActive(static_cast<bool>(backdropSprite));
    backdrop.SetSprite(std::move(backdropSprite));
    show(StyleController::Instance().Style());
}

void CharacterHandler::show(Styles style) {
    const bool female = style == Styles::Female;
    // For Female the main figure is figures[1] and the button shows figures[0].
    showFigure(characterImg, characterArm, figures[female ? 1 : 0]);
    showFigure(styleBtn, styleBtnArm, figures[female ? 0 : 1]);
}

}  // namespace game
