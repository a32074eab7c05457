/*
 * Lists a row for each achievement, pays for claims and keeps the badge up to date. Stages reached
 * or claimed arrive from AchievementsManager and end in CheckIfHasUnlocked, which redraws an open
 * list or sets the badge of a closed one. A row's EarnRewardEvent goes to payReward. The filter
 * state, showingClaimable, is shared by opening, the filter button and updateAchievements, which
 * has the last word on it.
 */
#include "rewards/deeds/HeroicDeedsManager.h"

#include "profile/help/HelpButtonHandler.h"
#include "rewards/deeds/AchievementsManager.h"
#include "rewards/trophies/TrophiesWindow.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/ShopManager.h"
#include "store/ads/AdsManager.h"
#include "ui/audio/Sounds.h"

namespace game {
namespace {

// Used for the rows and in firstClaimable alike, so the badge does not announce a deed that the
// list hides.
bool isOffered(const Achievement& achievement) {
    return achievement.GetId() != AchievementIds::Advertising || AdsManager::Instance().CanWatchAd();
}

// A business's deed would give away a business that the player has not met yet.
bool isKnown(const Achievement& achievement) {
    // Relies on the tycoon entries being the last in AchievementIds.
    return achievement.GetId() < AchievementIds::Business_0_Tycoon || achievement.GetProgress() > 0;
}

void payReward(int gold) {
    AnalyticsManager::Instance().LogEvent("gold_from_deed", "goldEarned", gold);
    ShopManager::Instance().GrantFreeGold(gold);
    PlaySound("reward");
}

}  // namespace

HeroicDeedsManager::HeroicDeedsManager() {
    window.Add<HelpButtonHandler>("Help", HelpIds::Deeds_N_DailyLogIn);
    SetLayout("rewards/DeedsButton");
    notificationGo = openBtn.AddHidden("Badge");
    trophiesBtn.SetAction([] { TrophiesWindow::Instance().Show(); });
    window.ShowWindowEvent.Subscribe(*this, &HeroicDeedsManager::onShown);
}

void HeroicDeedsManager::OnCreate() {
    // Rows are appended by id, so firstClaimable finds the claimable deed with the lowest id.
    for (int id = 0; id < ACHIEVEMENT_COUNT; ++id) {
        deedsHandlers.Append(GetAchievement(static_cast<AchievementIds>(id)))
            .EarnRewardEvent.Subscribe(*this, payReward);
    }
    const auto check = [this](Achievement&) { CheckIfHasUnlocked(); };
    AchievementsManager::Instance().StageChangedEvent.Subscribe(*this, check);
    AchievementsManager::Instance().StageClaimedEvent.Subscribe(*this, check);
}

void HeroicDeedsManager::onShown() {
    // Asks for the claimable deeds; updateAchievements falls back to the full list if there are
    // none.
    showingClaimable = true;
    updateAchievements();
    deedsHandlers.ScrollTo(0);
    // Opening the window clears the badge even if claims are left. It can return with the next
    // stage reached or claimed while the window is closed.
    SetHasUnlocked(false);
}

void HeroicDeedsManager::CheckIfHasUnlocked() {
    if (window.IsVisible()) {
        updateAchievements();
    } else {
        SetHasUnlocked(firstClaimable() != nullptr);
    }
}

void HeroicDeedsManager::ShowClaimable() {
    showingClaimable = !showingClaimable;
    updateAchievements();
    deedsHandlers.ScrollTo(0);
}

void HeroicDeedsManager::updateAchievements() {
    const bool anyClaimable = firstClaimable() != nullptr;
    // Can turn the filter off but not on, so claiming the last claimable deed brings the full list
    // back instead of leaving an empty one.
    showingClaimable = showingClaimable && anyClaimable;
    for (HeroicDeedHandler& row : deedsHandlers) {
        const Achievement& achievement = row.AchievementRef();
        row.UpdateData();
        row.SetActive(isOffered(achievement) && (showingClaimable ? row.CanClaimReward() : isKnown(achievement)));
    }
    showOnlyClaimableBtn.SetInteractable(anyClaimable);
    showOnlyClaimableBtn.label.SetKey(showingClaimable ? "deeds_show_all" : "deeds_show_claimable");
}

HeroicDeedHandler* HeroicDeedsManager::firstClaimable() const {
    for (HeroicDeedHandler& row : deedsHandlers) {
        // Asks the achievement and not what the row displays, so the answer holds while the window
        // is closed and its rows are not refreshed.
        if (row.CanClaimReward() && isOffered(row.AchievementRef())) return &row;
    }
    return nullptr;
}

engine::Node* HeroicDeedsManager::GetObjectToLookAt() {
    HeroicDeedHandler* row = firstClaimable();
    return row ? &row->GetClaimButtonGo() : nullptr;
}

}  // namespace game
