/*
 * Lets the player earn gold by watching adverts, up to a limit in each window of time. A tap
 * enters watchAd, which refuses, shows an advert, or with a running subscription skips the advert.
 * Both ways of earning meet in onEarned, which holds the reward back briefly before payReward
 * books and grants it. The count and the window's end live in the progress record, while rewards
 * still on their way are counted only in this component.
 */
#include "store/shop/IAPAdToGold.h"

#include "core/GameManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "store/ShopManager.h"
#include "store/Subscription.h"
#include "store/ads/AdsManager.h"
#include "ui/popups/PopUpManager.h"

namespace game {
namespace {

constexpr float REWARD_DELAY = 1;

ProgressDataHandler& Record() {
    return GameManager::Instance().progressData;
}

engine::Node& ShopDot() {
    return ShopManager::Instance().shopNotification;
}

// OnUpdate comes through here constantly, so the test for a zero count matters: without it the
// state would be saved on every update once the window had ended.
void ForgetFinishedWindow() {
    if (engine::Now() < Record().adToGoldCooldownTS || Record().adToGoldTotalAdsWatched == 0) return;
    Record().adToGoldTotalAdsWatched = 0;
    GameManager::Instance().saveCurrentState();
}

}  // namespace

void IAPAdToGold::CheckLastAdNotification() {
    if (Record().adToGoldTotalAdsWatched >= MAX_ADS) NotifyIfAvailable();
}

void IAPAdToGold::NotifyIfAvailable() {
    if (AdsManager::Instance().CanWatchAd() && engine::Now() >= Record().adToGoldCooldownTS) ShopDot().SetActive(true);
}

void IAPAdToGold::OnCreate() {
    SetActive(AdsManager::Instance().CanWatchAd());
}

void IAPAdToGold::OnUpdate() {
    ForgetFinishedWindow();
    // A negative count in the record is taken as none, so the button never promises more than
    // MAX_ADS.
    const int left = MAX_ADS - std::max(Record().adToGoldTotalAdsWatched, 0);
    if (left > 0) {
        adButton.label.SetKey("adtogold_watchad", {std::to_string(left)});
    } else {
        adButton.label.SetKey("adtogold_notavailable_time",
                              {engine::FormatCountdown(Record().adToGoldCooldownTS - engine::Now())});
    }
    notificationImg.SetActive(ShopDot().IsActive());
}

void IAPAdToGold::watchAd() {
    // Rewards not yet booked use up the limit too. With 4 in the record and 2 pending, 4 >= 6 - 2
    // holds and the tap is refused.
    if (Record().adToGoldTotalAdsWatched >= MAX_ADS - pendingRewards) {
        PopUpManager::Instance().ShowPopUp(GetText("adtogold_toomanyads_title"),
                                           GetText("adtogold_toomanyads_description"));
        PopUpManager::Instance().MakeNotice();
    } else if (Subscription::IsRunning()) {
        onEarned();
    } else {
        ShowAd();
    }
}

void IAPAdToGold::ShowAd() {
    ShopDot().SetActive(false);
    AdsManager::Instance().ShowVideoAd(Guard([this] { onEarned(); }), nullptr);
}

void IAPAdToGold::onEarned() {
    ++pendingRewards;
    Invoke(REWARD_DELAY, [this] { payReward(); });
}

void IAPAdToGold::payReward() {
    // The reward leaves the pending count and enters the record within this one call, so watchAd
    // never finds it missing from both.
    --pendingRewards;
    AnalyticsManager::Instance().LogEvent("gain_gold_watch_an_ad");
    // The shop may be closed by now, with nobody to notice that the window has ended.
    ForgetFinishedWindow();
    // Only the reward that finds the count at 0 sets the window's end, 6 hours on. Later ones
    // raise the count and leave the end where it is.
    if (Record().adToGoldTotalAdsWatched++ == 0) {
        Record().adToGoldCooldownTS = engine::Now() + COOLDOWN_HOURS * engine::TICKS_PER_HOUR;
    }

    AnalyticsManager::Instance().LogEvent("gold_from_other_source", "goldEarned", GOLD_PER_AD);
    ShopManager::Instance().GrantFreeGold(GOLD_PER_AD);
    PopUpManager::Instance().ShowPopUp(GetText("adtogold_reward_description", {std::to_string(GOLD_PER_AD)}));
    PopUpManager::Instance().MakeNotice();
    GameManager::Instance().saveCurrentState();
}

}  // namespace game
