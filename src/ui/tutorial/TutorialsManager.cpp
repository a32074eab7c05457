/*
 * On each update in the main game, either carries on with the active step or searches the lessons
 * in order for one that can be shown. The overlay presents the step and reports taps and skips
 * back through its events. tutorialActive and lastActiveCollection point into the tutorials
 * vector, so that must not be resized while they are in use. A step is given up through dropStep,
 * after which the next update searches again. Finished lessons are noticed by comparing their
 * count with savedAsDone.
 */
#include "ui/tutorial/TutorialsManager.h"

#include "core/GameManager.h"
#include "economy/TownScreen.h"
#include "engine/App.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/popups/PopUpManager.h"
#include "ui/tutorial/TutorialCollection.h"

#include <algorithm>

namespace game {

TutorialsManager::TutorialsManager() : TutOverlay(Add<Overlay>("Overlay")), tutorials(MakeLessons()) {
    TutOverlay.InteractionEvent.Subscribe(*this, &TutorialsManager::TutorialInteracted);
    TutOverlay.SkipEvent.Subscribe(*this, &TutorialsManager::ShowTutorialSkipOptionPopUp);
}

TutorialsManager::~TutorialsManager() = default;

bool TutorialsManager::IsDone(TutorialsIds id) const {
    const auto lesson = std::ranges::find(tutorials, id, &TutorialCollection::TutorialId);
    return lesson != tutorials.end() && lesson->CheckIfDone();
}

bool TutorialsManager::AreAllTutorialsDone() const {
    return countDone() == std::ssize(tutorials);
}

int TutorialsManager::countDone() const {
    return static_cast<int>(std::ranges::count_if(tutorials, &TutorialCollection::CheckIfDone));
}

std::vector<int> TutorialsManager::GetTutorialsDone() const {
    std::vector<int> done;
    for (const TutorialCollection& lesson : tutorials) {
        if (lesson.CheckIfDone()) done.push_back(static_cast<int>(lesson.TutorialId()));
    }
    return done;
}

void TutorialsManager::SetTutorialsCompleted(const std::vector<int>& completed) {
    dropStep();
    for (TutorialCollection& lesson : tutorials) lesson.SetDone(false);
    for (const int id : completed) {
        const auto lesson =
            std::ranges::find(tutorials, static_cast<TutorialsIds>(id), &TutorialCollection::TutorialId);
        if (lesson != tutorials.end()) lesson->SetDone(true);
    }
    // What was just loaded counts as saved, so the next update does not save it again or raise the
    // event.
    savedAsDone = countDone();
}

void TutorialsManager::Stop() {
    if (!tutorialActive) return;
    // This clears tutorialActive but leaves lastActiveCollection, which the next line still needs.
    dropStep();
    lastActiveCollection->SetDone(false);
}

void TutorialsManager::OnUpdate() {
    // Outside the main game the step is only hidden and stays active, so it comes back on return.
    if (!GameManager::Instance().IsDefaultMode()) return hideStep();
    tutorialActive ? checkActiveStep() : search();
    noteFinishedLessons();
}

void TutorialsManager::search() {
    for (TutorialCollection& lesson : tutorials) {
        TutorialState* step = lesson.NextStep();
        const std::optional<Overlay::Step> staging = step ? step->Staging() : std::nullopt;
        // A step that cannot be staged, or whose target is covered, gives the next lesson its
        // chance.
        if (!staging || !CheckWindowsClosed(staging->target)) continue;
        lastActiveCollection = &lesson;
        tutorialActive = step;
        // Listening starts before the overlay shows the step, so a press made as soon as it
        // appears is counted.
        step->StartListening();
        return checkActiveStep();
    }
}

void TutorialsManager::checkActiveStep() {
    TutorialState& step = *tutorialActive;
    // Before looking for windows, since many a step ends by opening one.
    if (step.CheckComplete() || !step.CanStart()) return dropStep();
    const std::optional<Overlay::Step> staging = step.Staging();
    // A step that has lost its target is given up, which lets other lessons in. One that is merely
    // covered, as below, keeps its place and waits.
    if (!staging) return dropStep();
    if (!CheckWindowsClosed(staging->target)) return hideStep();
    // If the target has been rebuilt it is another node, and the overlay has to be activated again
    // for it.
    if (step.IsShown && TutOverlay.Target() == staging->target) return;

    // After a skip, a lesson that still comes up is marked done instead of being shown.
    if (GameManager::Instance().progressData.hidTutorial) {
        lastActiveCollection->SetDone(true);
        return dropStep();
    }
    step.IsShown = true;
    TutOverlay.Activate(*staging);
}

void TutorialsManager::hideStep() {
    if (tutorialActive) tutorialActive->IsShown = false;
    TutOverlay.Deactivate();
}

void TutorialsManager::dropStep() {
    hideStep();
    tutorialActive = nullptr;
}

/// Whether no window, advert or busy sign lies over the target. A step with none belongs to the town.
bool TutorialsManager::CheckWindowsClosed(const engine::Node* target) const {
    const engine::Node& subject = target ? *target : TownScreen::Instance();
    const std::vector<engine::Node*>& presented = engine::App::Current().Presented();
    // Searches from the back of the list, so only what comes after the target's own presenter is
    // tested. With A, B and C presented and the target in B, that is C alone. If its presenter is
    // not in the list, everything is tested.
    const auto own = std::find(presented.rbegin(), presented.rend(), subject.Presenter());
    return std::none_of(presented.rbegin(), own, [&](const engine::Node* front) {
        // The overlay is left out, or a step could be hidden by its own spotlight.
        return front != &TutOverlay && front->IsOnScreen() && front->Covers(subject);
    });
}

void TutorialsManager::TutorialInteracted() {
    // The overlay lingers after a step, and takes taps meanwhile.
    if (!tutorialActive || !tutorialActive->IsShown) return;
    tutorialActive->passedInteraction = true;
    checkActiveStep();
}

void TutorialsManager::ShowTutorialSkipOptionPopUp() {
    // This also clears IsShown, so if the player chooses not to skip, a later check shows the step
    // again.
    hideStep();
    TutOverlay.DeactivateInstantly();

    PopUpManager& popUps = PopUpManager::Instance();
    const auto skip = [this, &popUps] {
        HideTutorial();
        popUps.ClosePopUp();
        popUps.ShowPopUp(GetText("tutorial_skip_info"));
        popUps.MakeOkBox();
    };
    popUps.ShowPopUp(Guard(skip), GetText("tutorial_skip_choice"));
    popUps.ChangeYesButtonText(GetText("home_window_privacy_popup_deleteaccount_description_popup_yes_generic"));
    popUps.ChangeNoButtonText(GetText("home_window_privacy_popup_deleteaccount_description_popup_no_generic"));
}

void TutorialsManager::HideTutorial() {
    GameManager& game = GameManager::Instance();
    game.progressData.hidTutorial = true;
    dropStep();
    for (TutorialCollection& lesson : tutorials) lesson.SetDone(true);
    savedAsDone = countDone();
    game.saveToCloud(false);
    AnalyticsManager::Instance().LogEvent("skipped_tutorial");
    LessonFinishedEvent.Raise();
}

// Saved at once, so that not even a crash brings a lesson back.
void TutorialsManager::noteFinishedLessons() {
    const int done = countDone();
    // The new count is stored in any case, but only a rise goes further: from 3 to 4 saves and
    // raises the event, while 4 to 4 or 4 to 3 does not.
    if (std::exchange(savedAsDone, done) >= done) return;
    GameManager::Instance().saveCurrentState();
    LessonFinishedEvent.Raise();
}

}  // namespace game
