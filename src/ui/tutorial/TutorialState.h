#pragma once

#include "ui/tutorial/Overlay.h"
#include "ui/tutorial/TutorialCondition.h"

namespace game {

enum class CharacterPosition { Left, Right };

/// Where a step's spotlight falls, by paths in the scene.
struct TutorialActionArrow {
    /// With none, it is the button that an end condition waits for, if there is one.
    std::string goToLookAt;
    /// What takes the taps in the spotlight, if not the same.
    std::string goClickTarget;
    Overlay::ArrowDirection side = Overlay::ArrowDirection::DEFAULT;
    Overlay::Shape clickAreaShape = Overlay::Shape::SQUARE;
};

/// One step of a lesson: what the tutor says, what he points at, and what he waits for.
class TutorialState {
public:
    using Conditions = std::vector<std::shared_ptr<TutorialCondition>>;

    /// Whether the start conditions hold. ObjectToHide is shown or hidden to match.
    bool CanStart() const;
    /// Whether it is done, or can now be marked so.
    bool CheckComplete();
    bool IsDone() const { return isStateDone; }
    void SetDone(bool done);
    void StartListening() const;

    /// What the overlay is to show. Nothing while the player could not do as it says, because its
    /// target is missing, hidden or switched off.
    std::optional<Overlay::Step> Staging() const;

    /// The key of the bubble's text.
    std::string description;
    Conditions initConditions;
    Conditions endConditions;
    /// It waits for a tap anywhere, before its end conditions count.
    bool isInteractible = false;
    CharacterPosition charPos = CharacterPosition::Right;
    /// The path of something that is kept out of sight until the step may start.
    std::string ObjectToHide;
    TutorialActionArrow actionArrow;

    bool IsShown = false;
    bool passedInteraction = false;

private:
    engine::Node* findTarget() const;
    void showHiddenObject(bool shown) const;

    bool isStateDone = false;
};

}  // namespace game
