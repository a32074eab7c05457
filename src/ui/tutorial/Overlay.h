#pragma once

#include "engine/Widgets.h"
#include "ui/widgets/TextButton.h"

namespace game {

/// Old Amos, who waves now and then while he waits.
class Tutor : public engine::Component {
protected:
    void OnEnable() override { wave(); }
    void OnDisable() override { CancelInvoke(); }

private:
    void wave();
    void EndTutoring();

    engine::Animator& animator = Add<engine::Animator>("Animator");
};

/// Draws one step of a lesson: a shade over the whole screen with a hole around the target, an arrow,
/// and the tutor with his bubble. It takes every tap, and passes on those that the step allows.
class Overlay : public engine::Component {
public:
    /// The way that the arrow points. DEFAULT keeps the last.
    enum class ArrowDirection { DOWN, RIGHT, UP, LEFT, DEFAULT, OFF };
    enum class Shape { CIRCLE, SQUARE };

    struct Step {
        /// With none there is no hole.
        engine::Node* target = nullptr;
        /// What takes the taps in the hole, if not the target.
        engine::Node* clickTarget = nullptr;
        ArrowDirection arrowDirection = ArrowDirection::DEFAULT;
        std::string messageKey;
        bool isTutorFacingRight = false;
        /// A tap anywhere is the interaction and goes no further, and the lessons may be skipped.
        bool isBgActive = false;
        Shape shape = Shape::SQUARE;
    };

    Overlay();

    void Activate(const Step& step);
    /// Lingers for half a second, so that the screen does not flash between two steps.
    void Deactivate();
    void DeactivateInstantly();

    const engine::Node* Target() const { return target.Get(); }
    /// The hole as it is just now.
    const engine::Rect& Hole() const { return hole; }
    bool Covers(const engine::Node& behind) const override;

    engine::Event<> InteractionEvent;
    engine::Event<> SkipEvent;

protected:
    void OnLateUpdate() override;
    void OnDisable() override { letGo(); }

private:
    void followTarget();
    void pulse();
    void placeHole();
    void setBackgroundActive(bool active);
    engine::Control* passedOnTo() const;
    void onHolePressed();
    void letGo();
    void onHoleClicked();
    void onBackgroundClicked();
    void fireInteraction();

    engine::Handle<engine::Node> target;
    engine::Handle<engine::Node> clickTarget;
    engine::Handle<engine::Control> held;
    engine::Rect targetBounds;
    engine::Rect hole;
    Shape shape = Shape::SQUARE;
    ArrowDirection arrowDirection = ArrowDirection::OFF;
    bool isBgActive = false;
    bool isPressedInStep = false;
    /// How far the opening pulse has gone: from 0, and past 1 at its last frame.
    float t = 0;
    bool animate = false;
    /// How far the hole has shrunk to its size, from 0 to 1.
    float shrunk = 1;

    engine::Animator& container = Add<engine::Animator>("Container");
    engine::Button& clickArea = Add<engine::Button>("ClickTarget", [this] { onHoleClicked(); });
    engine::Animator& clickFrame = Add<engine::Animator>("ClickFrame");
    engine::Animator& arrow = AddHidden<engine::Animator>("Arrow");
    engine::Animator& tutorFrame = Add<engine::Animator>("TutorFrame");
    Label& tutorText = Add<Label>("Text");
    Label& continueHint = Add<Label>("Continue", "tutorial_continue");
    TextButton& tutorSkip = Add<TextButton>("Skip", "tutorial_skip", [this] { SkipEvent.Raise(); });
};

}  // namespace game
