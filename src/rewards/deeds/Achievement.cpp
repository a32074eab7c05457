/*
 * Keeps the progress of one deed and moves it through its stages. A change of progress goes
 * through checkStages, which reaches as many stages as the goals allow and raises the events;
 * Claim then follows one stage at a time. The claimed count never passes the reached count, and
 * the reached count never passes the number of goals.
 */
#include "rewards/deeds/Achievement.h"

#include "core/InfiniteNumber.h"
#include "engine/Maths.h"
#include "engine/Strings.h"
#include "rewards/deeds/AchievementTable.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/text/RightToLeft.h"
#include "ui/text/TranslationManager.h"

namespace game {
namespace {

double storable(double progress) {
    // Either infinity reaches engine::Finite as the positive one.
    return engine::Finite(std::isinf(progress) ? std::abs(progress) : progress);
}

}  // namespace

std::string FormatDeedAmount(double amount) {
    return InfiniteNumber(amount).ToStringMinimal("0.##");
}

Achievement::Achievement(AchievementIds id) : id(id), design(GetAchievementDesign(id)) {
    data.Id = static_cast<int>(id);
}

const std::string& Achievement::GetName() const {
    return design.name;
}

void Achievement::LoadProgress(const AchievementDataDouble& saved) {
    data.TargetStage = std::clamp(saved.TargetStage, 0, GetStagesCount());
    // Bounded by the target just corrected, so the order matters: with 5 stages, a saved target of
    // 9 and claim of 7 both become 5.
    data.ClaimedStage = std::clamp(saved.ClaimedStage, 0, data.TargetStage);
    data.Progress = storable(saved.Progress);
}

void Achievement::SetProgress(double amount) {
    data.Progress = storable(amount);
    checkStages();
}

void Achievement::SetProgressIfGreater(double amount) {
    if (amount > data.Progress) SetProgress(amount);
}

void Achievement::checkStages() {
    const int before = data.TargetStage;
    while (data.TargetStage < GetStagesCount() && data.Progress >= GetStageGoal(data.TargetStage)) reachNextStage();
    if (data.TargetStage > before) StageReachedEvent.Raise();
}

void Achievement::reachNextStage() {
    // Keeps the index of the stage from before the increase, which is what trophies refer to; the
    // analytics get the count from 1.
    const int stage = data.TargetStage++;
    AnalyticsManager::Instance().LogEvent("unlock_achievement", design.name, data.TargetStage);
    for (const TrophyInfo& trophy : GetTrophiesAll()) {
        if (trophy.StageIndex == stage) EarnedTrophyEvent.Raise(trophy.type);
    }
}

int Achievement::GetStagesCount() const {
    return static_cast<int>(design.stageGoals.size());
}

double Achievement::GetStageGoal(int stage) const {
    return design.stageGoals.at(stage);
}

int Achievement::GetCurrentGoldReward() const {
    // A completed deed has claimed every stage, so its index would lie past the last reward.
    return IsCompleted() ? 0 : design.goldRewards.at(data.ClaimedStage);
}

bool Achievement::Claim() {
    if (!CanClaim()) return false;
    // Raised before the event, so that subscribers see the new count. No gold is granted here, and
    // GetCurrentGoldReward now speaks of the next stage; a caller who wants this stage's gold must
    // read it before claiming.
    ++data.ClaimedStage;
    StageClaimedEvent.Raise();
    return true;
}

std::string Achievement::GetTitle() const {
    return TranslationManager::Instance().GetTextWithoutArabicFixing("achievement_" + design.key + "_title");
}

std::string Achievement::GetDescription(int stage) const {
    const std::string text =
        TranslationManager::Instance().GetTextWithoutArabicFixing("achievement_" + design.key + "_description");
    // The amount goes in first, so that LocaliseText gets the whole sentence.
    return LocaliseText(engine::ReplaceAll(text, "{x}", FormatDeedAmount(GetStageGoal(stage))));
}

engine::Sprite Achievement::GetIcon() const {
    return "deeds/" + std::to_string(static_cast<int>(id));
}

std::vector<TrophyInfo> Achievement::GetTrophiesAll() const {
    std::vector<TrophyInfo> trophies;
    for (std::size_t metal = 0; metal < TROPHY_TYPES.size(); ++metal) {
        const int stage = design.trophyStages[metal];
        // Stages count from 0, so a trophy at stage 2 is complete once three stages are claimed.
        // Reaching the stage is not enough.
        if (stage != NO_TROPHY) trophies.push_back({id, stage, stage < data.ClaimedStage, TROPHY_TYPES[metal]});
    }
    return trophies;
}

std::vector<TrophyInfo> Achievement::GetTrophiesReached() const {
    std::vector<TrophyInfo> trophies = GetTrophiesAll();
    std::erase_if(trophies, [](const TrophyInfo& trophy) { return !trophy.IsCompleted; });
    return trophies;
}

}  // namespace game
