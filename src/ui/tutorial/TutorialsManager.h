#pragma once

#include "engine/Component.h"
#include "ui/tutorial/TutorialsIds.h"

namespace game {

class Overlay;
class TutorialCollection;
class TutorialState;

/// Runs the lessons of the main game, one step at a time. A lesson that is waiting for its moment
/// does not hold back the others, and a step is on screen only while the player can carry it out.
class TutorialsManager : public engine::Component, public engine::Singleton<TutorialsManager> {
public:
    TutorialsManager();
    ~TutorialsManager() override;

    bool IsDone(TutorialsIds id) const;
    bool AreAllTutorialsDone() const;
    /// For the save.
    std::vector<int> GetTutorialsDone() const;
    /// Every other lesson starts over. Unknown ids are ignored.
    void SetTutorialsCompleted(const std::vector<int>& completed);

    /// For a reset: the lesson under way goes back to its first step.
    void Stop();
    /// Skips every lesson, for good.
    void HideTutorial();

    /// The player has finished a lesson or skipped them all, and the record says so.
    engine::Event<> LessonFinishedEvent;

protected:
    void OnUpdate() override;

private:
    void search();
    void checkActiveStep();
    void hideStep();
    void dropStep();
    bool CheckWindowsClosed(const engine::Node* target) const;
    void TutorialInteracted();
    void ShowTutorialSkipOptionPopUp();
    void noteFinishedLessons();
    int countDone() const;

    Overlay& TutOverlay;
    std::vector<TutorialCollection> tutorials;
    TutorialState* tutorialActive = nullptr;
    TutorialCollection* lastActiveCollection = nullptr;
    int savedAsDone = 0;
};

}  // namespace game
