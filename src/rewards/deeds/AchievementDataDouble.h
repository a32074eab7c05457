#pragma once

namespace game {

/// What is saved of one achievement.
struct AchievementDataDouble {
    /// An AchievementIds value. One from a save may name no achievement.
    int Id = 0;
    int TargetStage = 0;
    int ClaimedStage = 0;
    double Progress = 0;

    bool operator==(const AchievementDataDouble&) const = default;
};

}  // namespace game
