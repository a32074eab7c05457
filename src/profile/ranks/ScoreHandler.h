#pragma once

#include "engine/Component.h"
#include "engine/Instances.h"
#include "engine/Time.h"

#include <optional>

namespace game {

/// The one number by which players are ranked. `days` are those since the first run.
double ScoreOf(int town, double days, double areaProfits, int deedStages);

/// Works out the score and posts it once a minute, which tells the player their rank. In an event it
/// posts the event's profits and milestone instead.
class ScoreHandler : public engine::Component, public engine::Singleton<ScoreHandler> {
public:
    /// Schedules the first post.
    void Initialise();

    double GetScore() const;
    /// On the profile's statistics.
    void ShowNewScore() const;

    /// The place on the score board; not above 0 while it is unknown.
    int CurrentRank() const { return currentRank; }
    void SetCurrentRank(int rank);

protected:
    void OnUpdate() override;

private:
    void updateNextSave();
    void saveScore();
    void eventSaveScore();
    void onRanked(std::optional<int> rank);
    void updateUI() const;

    /// 0 while no post is scheduled.
    engine::Ticks nextTsToSaveScore = 0;
    int currentRank = -1;
};

}  // namespace game
