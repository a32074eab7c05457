/*
 * Shows one achievement as a row and pays out its stages one at a time. The constructor sets what
 * stays the same, the icon and the stars or cups, while UpdateData rereads the rest from the
 * achievement. The row does not follow the achievement by itself: its owner calls UpdateData, and
 * so does Claim.
 */
#include "rewards/deeds/HeroicDeedHandler.h"

#include "core/GameManager.h"
#include "engine/Log.h"
#include "rewards/deeds/Achievement.h"

namespace game {
namespace {

constexpr engine::Color REWARD_CLAIMABLE{1, 1, 1};
constexpr engine::Color REWARD_LOCKED{0.73f, 0.78f, 0.8f};
constexpr engine::Color BAR_COMPLETED{0.35f, 0.66f, 0.23f};
constexpr engine::Color BAR_PARTIAL{0.91f, 0.64f, 0.16f};

}  // namespace

HeroicDeedHandler::HeroicDeedHandler(Achievement& achievement) : achievement(achievement) {
    // Stars everywhere first, then cups over the stages that carry a trophy.
    for (int stage = 0; stage < achievement.GetStagesCount(); ++stage) stagesControllers.Append().SetAsTrophy(false);
    for (const TrophyInfo& trophy : achievement.GetTrophiesAll())
        stagesControllers[trophy.StageIndex].SetAsTrophy(true);
    icon.SetSprite(achievement.GetIcon());
}

bool HeroicDeedHandler::CanClaimReward() const {
    return achievement.CanClaim();
}

void HeroicDeedHandler::UpdateData() {
    const int claimed = achievement.GetStagesClaimed();
    const int count = achievement.GetStagesCount();
    const bool completed = achievement.IsCompleted();

    titleTxt.SetText(achievement.GetTitle());
    descriptionTxt.SetText(completed ? GetText("deeds_completed") : achievement.GetDescription(claimed));
    stageTxt.SetText(fmt::format("{}/{}", achievement.GetStagesReached() < count ? claimed : count, count));
    showProgress();

    claimBtn.SetActive(!completed);
    claimBtn.SetInteractable(CanClaimReward());
    rewardTxt.SetText(std::to_string(achievement.GetCurrentGoldReward()));
    rewardTxt.SetColor(CanClaimReward() ? REWARD_CLAIMABLE : REWARD_LOCKED);
    completedImgGo.SetActive(completed);
    for (int stage = 0; stage < count; ++stage) stagesControllers[stage].SetComplete(stage < claimed);
}

void HeroicDeedHandler::showProgress() {
    // The bar is for the next stage to claim. Once the last is claimed there is no next one, so it
    // stays on the last.
    const int stage = std::min(achievement.GetStagesClaimed(), achievement.GetStagesCount() - 1);
    const double goal = achievement.GetStageGoal(stage);
    const double previousGoal = stage > 0 ? achievement.GetStageGoal(stage - 1) : 0;
    // A stage reached but not yet claimed shows its own goal as the progress, even if the player
    // is far beyond it.
    const double progress = stage < achievement.GetStagesReached() ? goal : achievement.GetProgress();

    progressTxt.SetText(FormatDeedAmount(progress) + " / " + FormatDeedAmount(goal));
    // Measures from the previous goal: with goals of 10 and 50, one stage claimed and a progress
    // of 30, it is (30 - 10) / (50 - 10) = 0.5. Neighbouring goals must differ, or this divides by
    // zero.
    progressSlider.SetValue(
        static_cast<float>(std::clamp((progress - previousGoal) / (goal - previousGoal), 0.0, 1.0)));
    progressSlider.SetColor(progressSlider.Value() == 1 ? BAR_COMPLETED : BAR_PARTIAL);
}

void HeroicDeedHandler::Claim() {
    if (!CanClaimReward()) {
        engine::LogError("Could not claim achievement {} for reward {}", achievement.GetName(),
                         achievement.GetStagesClaimed());
        return;
    }
    // Raised before the claim, while the current reward is still that of the stage being claimed.
    EarnRewardEvent.Raise(achievement.GetCurrentGoldReward());
    achievement.Claim();
    UpdateData();
    // No save may be left holding the gold without the claim.
    GameManager::Instance().saveCurrentState();
}

}  // namespace game
