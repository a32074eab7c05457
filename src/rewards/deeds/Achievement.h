#pragma once

#include "engine/Event.h"
#include "rewards/deeds/AchievementDataDouble.h"
#include "rewards/deeds/AchievementIds.h"
#include "rewards/deeds/TrophyInfo.h"

namespace game {

struct AchievementDesign;

/// Counts one kind of progress towards a list of goals. A stage is reached when the progress meets
/// its goal, and stays reached whatever becomes of the progress. Stages are then claimed one by one.
class Achievement {
public:
    explicit Achievement(AchievementIds id);

    AchievementIds GetId() const { return id; }
    const std::string& GetName() const;
    const AchievementDataDouble& Data() const { return data; }
    /// Reaches no stage by itself. Stage counts that cannot be are brought within bounds.
    void LoadProgress(const AchievementDataDouble& saved);

    double GetProgress() const { return data.Progress; }
    void SetProgress(double amount);
    void SetProgressIfGreater(double amount);
    void AddToProgress(double amount) { SetProgress(data.Progress + amount); }
    void IncrementByOne() { AddToProgress(1); }
    void Fullfill() { SetProgress(GetStageGoal(GetStagesCount() - 1)); }
    void checkStages();

    int GetStagesReached() const { return data.TargetStage; }
    int GetStagesClaimed() const { return data.ClaimedStage; }
    int GetStagesCount() const;
    double GetStageGoal(int stage) const;
    bool CanClaim() const { return data.ClaimedStage < data.TargetStage; }
    bool IsCompleted() const { return data.ClaimedStage >= GetStagesCount(); }
    /// The gold of the next stage to claim; 0 when there is none.
    int GetCurrentGoldReward() const;
    bool Claim();

    /// Not yet formed for right-to-left drawing.
    std::string GetTitle() const;
    /// Ready to show.
    std::string GetDescription(int stage) const;
    engine::Sprite GetIcon() const;

    std::vector<TrophyInfo> GetTrophiesAll() const;
    /// A trophy stands on the desk once its stage is claimed.
    std::vector<TrophyInfo> GetTrophiesReached() const;

    /// Once for a change of progress, however many goals it passed.
    engine::Event<> StageReachedEvent;
    engine::Event<> StageClaimedEvent;
    /// With the trophy's type, as its stage is reached.
    engine::Event<const std::string&> EarnedTrophyEvent;

private:
    void reachNextStage();

    AchievementIds id;
    const AchievementDesign& design;
    AchievementDataDouble data;
};

/// A goal or a progress as the deeds write it.
std::string FormatDeedAmount(double amount);

}  // namespace game
