#pragma once

#include "engine/Instances.h"
#include "rewards/deeds/Achievement.h"
#include "rewards/deeds/AchievementHelperData.h"

#include <deque>

namespace game {

/// The registry of achievements. There is one set for all modes, and no reset touches it.
class AchievementsManager : public engine::Object, public engine::Service<AchievementsManager> {
public:
    AchievementsManager();

    Achievement& GetAchievement(AchievementIds id) { return achievements.at(static_cast<std::size_t>(id)); }

    /// What a save holds.
    std::vector<AchievementDataDouble> Achievements() const;
    /// Replaces all progress: an achievement that the save does not name starts again.
    void LoadAchievements(const std::vector<AchievementDataDouble>& saved);

    /// A business has gained a level. Its first ever counts towards Businessman.
    void UnlockBusiness(int businessId);

    std::vector<TrophyInfo> GetTrophiesEarned() const;
    /// The stages claimed and the stages there are, as of the last stage reached or the last load.
    int StagesCompleted() const { return stagesCompleted; }
    int StagesTotal() const { return stagesTotal; }

    AchievementHelperData AchievementsHelper;

    /// Not raised while the game starts, nor for some seconds after, lest a load set off a run of banners.
    engine::Event<Achievement&> StageChangedEvent;
    engine::Event<Achievement&> StageClaimedEvent;
    /// With the trophy's type and the progress.
    engine::Event<AchievementIds, const std::string&, double> EarnedTrophyEvent;

private:
    void listenTo(Achievement& achievement);
    void recount();

    std::deque<Achievement> achievements;
    int stagesCompleted = 0;
    int stagesTotal = 0;
};

inline Achievement& GetAchievement(AchievementIds id) {
    return AchievementsManager::Instance().GetAchievement(id);
}

}  // namespace game
