/*
 * Decides when a tutorial step may start, when it is over and what the overlay shows for it.
 * CanStart and SetDone also switch the object that the step keeps hidden, so calling them changes
 * the scene. Nodes are found by path on each call and are not kept.
 */
#include "ui/tutorial/TutorialState.h"

#include "engine/App.h"

#include <algorithm>

namespace game {
namespace {

bool allMet(const TutorialState::Conditions& conditions) {
    return std::ranges::all_of(conditions, &TutorialCondition::IsMet);
}

engine::Node* find(const std::string& path) {
    return path.empty() ? nullptr : engine::App::Current().Find(path);
}

bool canBePressed(const engine::Node* node) {
    const auto* control = dynamic_cast<const engine::Control*>(node);
    return control && control->CanBeUsed();
}

}  // namespace

bool TutorialState::CanStart() const {
    const bool met = allMet(initConditions);
    showHiddenObject(met);
    return met;
}

bool TutorialState::CheckComplete() {
    // An empty list of conditions counts as met. So a step with no end conditions is over with the
    // tap if it waits for one, and at the first check if it does not.
    if (!isStateDone && (!isInteractible || passedInteraction) && allMet(endConditions)) SetDone(true);
    return isStateDone;
}

void TutorialState::SetDone(bool done) {
    isStateDone = done;
    if (done) IsShown = false;
    showHiddenObject(done);
}

void TutorialState::StartListening() const {
    for (const auto& condition : endConditions) condition->StartListening();
}

std::optional<Overlay::Step> TutorialState::Staging() const {
    engine::Node* target = findTarget();
    engine::Node* clickTarget = actionArrow.goClickTarget.empty() ? target : find(actionArrow.goClickTarget);
    // Only a step that waits for a tap anywhere and names no path can be staged without a target.
    const bool needsTarget = !isInteractible || !actionArrow.goToLookAt.empty();
    if (needsTarget && (!target || !target->IsOnScreen())) return std::nullopt;
    if (!isInteractible && !canBePressed(clickTarget)) return std::nullopt;
    return Overlay::Step{.target = target,
                         .clickTarget = clickTarget,
                         .arrowDirection = actionArrow.side,
                         .messageKey = description,
                         .isTutorFacingRight = charPos == CharacterPosition::Left,
                         .isBgActive = isInteractible,
                         .shape = actionArrow.clickAreaShape};
}

engine::Node* TutorialState::findTarget() const {
    if (!actionArrow.goToLookAt.empty()) return find(actionArrow.goToLookAt);
    // The first end condition that has a button to offer decides, so their order matters.
    for (const auto& condition : endConditions) {
        if (engine::Node* button = condition->GoBtnToLookAt()) return button;
    }
    return nullptr;
}

void TutorialState::showHiddenObject(bool shown) const {
    if (engine::Node* node = find(ObjectToHide)) node->SetActive(shown);
}

}  // namespace game
