/*
 * Keeps one Achievement per id, passes its events on to the rest of the game and moves progress to
 * and from saves. A stage reached leads to a recount, which feeds the number of claimed stages to
 * Perfectionist, and then to StageChangedEvent. Loading runs in a fixed order: clear, fill,
 * recount, check the stages.
 */
#include "rewards/deeds/AchievementsManager.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "engine/Maths.h"
#include "engine/Time.h"

namespace game {
namespace {

constexpr engine::Ticks STARTUP_HIDE_TIME = 10 * engine::TICKS_PER_SECOND;

// Also true before there is a GameManager and while its start time is still 0.
bool isStartingUp() {
    const GameManager* game = GameManager::TryInstance();
    return !game || game->gameStartTime == 0 || engine::Now() - game->gameStartTime < STARTUP_HIDE_TIME;
}

}  // namespace

AchievementsManager::AchievementsManager() {
    // The position must equal the id, since lookups index by it. The subscriptions keep references
    // to the elements, which a deque leaves valid as it grows at its end.
    for (int id = 0; id < ACHIEVEMENT_COUNT; ++id) listenTo(achievements.emplace_back(static_cast<AchievementIds>(id)));
}

void AchievementsManager::listenTo(Achievement& achievement) {
    achievement.StageReachedEvent.Subscribe(*this, [this, &achievement] {
        if (isStartingUp()) return;
        recount();
        StageChangedEvent.Raise(achievement);
    });
    achievement.StageClaimedEvent.Subscribe(*this, [this, &achievement] { StageClaimedEvent.Raise(achievement); });
    achievement.EarnedTrophyEvent.Subscribe(*this, [this, &achievement](const std::string& type) {
        EarnedTrophyEvent.Raise(achievement.GetId(), type, achievement.GetProgress());
    });
}

std::vector<AchievementDataDouble> AchievementsManager::Achievements() const {
    std::vector<AchievementDataDouble> saved;
    for (const Achievement& achievement : achievements) saved.push_back(achievement.Data());
    return saved;
}

void AchievementsManager::LoadAchievements(const std::vector<AchievementDataDouble>& saved) {
    for (Achievement& achievement : achievements) achievement.LoadProgress({});
    for (const AchievementDataDouble& entry : saved) {
        // The id comes from the save as a plain number, so it is checked before it is used as an
        // index.
        if (engine::HasIndex(achievements, entry.Id)) {
            achievements[entry.Id].LoadProgress(entry);
        } else {
            engine::LogWarning("The save names an unknown achievement: {}", entry.Id);
        }
    }
    // Has to wait until the entries are in, because it sums their claimed stages, and has to
    // precede checkStages, so that Perfectionist is checked with the new sum.
    recount();
    // The goals may have changed since the save was made.
    for (Achievement& achievement : achievements) achievement.checkStages();
}

void AchievementsManager::UnlockBusiness(int businessId) {
    auto& unlocked = AchievementsHelper.BusinessesUnlocked;
    // The exchange sets the flag and returns the old one, so further levels of the same business
    // stop here.
    if (!engine::HasIndex(unlocked, businessId) || std::exchange(unlocked[businessId], true)) return;
    if (GameManager::Instance().IsDefaultMode()) GetAchievement(AchievementIds::Businessman).IncrementByOne();
}

std::vector<TrophyInfo> AchievementsManager::GetTrophiesEarned() const {
    std::vector<TrophyInfo> trophies;
    for (const Achievement& achievement : achievements) {
        std::ranges::move(achievement.GetTrophiesReached(), std::back_inserter(trophies));
    }
    return trophies;
}

void AchievementsManager::recount() {
    stagesCompleted = 0;
    stagesTotal = 0;
    for (const Achievement& achievement : achievements) {
        stagesCompleted += achievement.GetStagesClaimed();
        stagesTotal += achievement.GetStagesCount();
    }
    GetAchievement(AchievementIds::Perfectionist).SetProgress(stagesCompleted);
}

}  // namespace game
