/*
 * Finds the step of a lesson that is due, and marks or clears all its steps at once, telling
 * analytics when they are marked.
 */
#include "ui/tutorial/TutorialCollection.h"

#include "services/analytics/AnalyticsSdkAdapter.h"

namespace game {

TutorialState* TutorialCollection::NextStep() {
    for (TutorialState& step : tutorials) {
        if (step.IsDone()) continue;
        // A step that cannot start yet holds back those after it, even if they could.
        if (!step.CanStart()) return nullptr;
        if (!step.CheckComplete()) return &step;
    }
    return nullptr;
}

void TutorialCollection::SetDone(bool done) {
    for (TutorialState& step : tutorials) step.SetDone(done);
    if (!done) return;
    const AnalyticsSdkAdapter& analytics = AnalyticsSdkAdapter::Instance();
    analytics.LogEvent("user_progress_tutorial", "completed_collection", static_cast<int>(tutorialId));
    if (tutorialId == TutorialsIds::FreePatents) analytics.LogEvent("tutorial_complete");
}

}  // namespace game
