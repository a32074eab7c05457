#pragma once

#include "engine/Component.h"
#include "engine/Instances.h"

#include <string>

namespace game {

/// Closes an event whose time is up, and sees that its rewards are paid once the server has sent the results.
class EventEnding : public engine::Component, public engine::Singleton<EventEnding> {
public:
    void EndEvent(const std::string& eventId);

    /// Pays for results that are waiting. They wait on while an event is being played or announced.
    void CheckEndEventReward();
    /// The same on the next frame, for a caller that is in the middle of something.
    void CheckEndEventRewardSoon();
    /// Results come only with the reply to a save.
    void AskForResults();
    /// A run's results have come and are not yet paid.
    static bool AreResultsWaiting();

protected:
    void OnStart() override { CheckEndEventRewardSoon(); }

private:
    void CheckEndEventAction();
};

}  // namespace game
