#pragma once

#include "ui/tutorial/TutorialState.h"
#include "ui/tutorial/TutorialsIds.h"

namespace game {

/// A lesson: a few steps, taken in order. It is done once its last step is.
class TutorialCollection {
public:
    /// Needs at least one step.
    TutorialCollection(TutorialsIds id, std::vector<TutorialState> steps)
        : tutorialId(id), tutorials(std::move(steps)) {}

    TutorialsIds TutorialId() const { return tutorialId; }
    /// The step that is due, if its start conditions hold. Any that the player has carried out
    /// unasked are marked done on the way.
    TutorialState* NextStep();
    bool CheckIfDone() const { return tutorials.back().IsDone(); }
    void SetDone(bool done);

private:
    TutorialsIds tutorialId;
    std::vector<TutorialState> tutorials;
};

/// Every lesson, the most urgent first.
std::vector<TutorialCollection> MakeLessons();

}  // namespace game
