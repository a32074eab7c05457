/*
 * Draws the calendar and passes the player's wish to collect on as events. ShowWindow sets the
 * state for the day, and CollectReward or CollectSecondReward later changes it when a collect is
 * confirmed; both ways redraw the streak, frames, reward and buttons. The two collected flags
 * decide which button is offered, while pendingCollect holds back a second request until an answer
 * or a short wait.
 */
#include "rewards/daily/DailyRewardsWindowHandler.h"

#include "engine/NumberFormat.h"
#include "engine/io/Http.h"
#include "rewards/cards/CardDeck.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkRequests.h"
#include "store/ads/AdsManager.h"
#include "ui/text/RightToLeft.h"

#include <fmt/core.h>

namespace game {
namespace {

using engine::FormatNumber;

constexpr float TRANSITION_SECONDS = 0.2f;

struct RewardWords {
    const char* giftKey;
    const char* levelPrefix;
};

/// By RewardType, from Gold on.
constexpr std::array<RewardWords, 4> WORDS{{{"dailylogin_gold_gift", "GOLD"},
                                            {"dailylogin_profitboost_gift", "CASH"},
                                            {"dailylogin_piano_gift", "PIANO"},
                                            {"dailylogin_profitboost_gift", "DANCER"}}};

// Writes a line for each quality with cards, such as a name followed by " x2". Master cards, at
// index 0, go last when the player taps a frame and first when the window itself shows the day.
std::string describeCards(const DailyCheckInReward& reward, bool masterCardsLast) {
    std::string lines;
    for (const int quality : masterCardsLast ? std::array{1, 2, 3, 0} : std::array{0, 1, 2, 3}) {
        if (reward.cardAmounts[quality] <= 0) continue;
        const std::string name = GetText(CategoryNameKey(static_cast<CardCategory>(quality)));
        lines = JoinTexts({lines, lines.empty() ? "" : "\n", name, " x", std::to_string(reward.cardAmounts[quality])});
    }
    return lines;
}

}  // namespace

DailyRewardsWindowHandler::DailyRewardsWindowHandler() : ObjectWindowHandler("rewards/DailyWindow") {
    for (int day = 0; day < std::ssize(DailyRewards()); ++day) {
        DailyRewardFrameHandler& frame = frames.Append(day);
        // The action keeps a reference to its frame, so a frame must stay at the same address for
        // as long as it can be tapped.
        frame.SetAction([this, &frame] { showReward(frame, true); });
    }
    extraFreeGoldText.SetText(fmt::format("+{}", DAILY_LOGIN_FREE_GOLD));
}

void DailyRewardsWindowHandler::ShowWindow(int consecutiveDaysFull, bool newIsCollected, bool newIsCollectedSecond) {
    isCollected = newIsCollected;
    isSecondCollected = newIsCollectedSecond;
    // A request that was lost on its way never reports back.
    pendingCollect = false;
    Show();

    // Once today is collected the streak counts it, yet it is still today that a second collect pays.
    const int today = CalendarDayAfter(isCollected ? consecutiveDaysFull - 1 : consecutiveDaysFull);
    showStreak(consecutiveDaysFull);
    // With a streak of 4 and today open, frame 4 is highlighted and still disabled. Once
    // collected, the streak is 5, today is still 4, and the frames are disabled from 5 on. This
    // holds until the calendar repeats.
    showFrames(isCollected ? today + 1 : today, !isCollected);
    showReward(frames[today], false);
    showButtons(engine::Network().IsReachable());
}

void DailyRewardsWindowHandler::OnUpdate() {
    collectTimer.SetText(engine::FormatCountdown(TimeToMidnight()));
    // The offline text doubles as the note that the buttons were drawn without a connection. Only
    // the return of the connection is watched for; a loss is met when a collect is requested.
    if (offlineText.IsActive() && engine::Network().IsReachable()) showButtons(true);
}

void DailyRewardsWindowHandler::RequestReward() {
    if (!engine::Network().IsReachable()) return RequestsData::showNoInternetPopUp();
    if (pendingCollect || isCollected) return;
    // Set before the event, because a subscriber may call EnableCollectButton at once, as happens
    // offline. Set afterwards, it would block the button until the wait is over.
    pendingCollect = true;
    // Should no answer come, the player may ask again: the server gives the same reward, which is paid once.
    constexpr float SECONDS_BEFORE_ASKING_AGAIN = 2;
    Invoke(SECONDS_BEFORE_ASKING_AGAIN, [this] { EnableCollectButton(); });
    CollectEvent.Raise();
}

void DailyRewardsWindowHandler::RequestSecondReward() {
    AdsManager& ads = AdsManager::Instance();
    if (ads.CanWatchAd()) ads.ShowVideoAd(Guard([this] { CollectSecondEvent.Raise(); }), nullptr);
}

void DailyRewardsWindowHandler::CollectReward(int consecutiveDaysFull) {
    // The flags must change before showCollected, since showButtons reads them to choose the
    // button.
    isCollected = true;
    pendingCollect = false;
    showCollected(consecutiveDaysFull);
}

void DailyRewardsWindowHandler::CollectSecondReward(int consecutiveDaysFull) {
    isSecondCollected = true;
    showCollected(consecutiveDaysFull);
}

void DailyRewardsWindowHandler::showCollected(int consecutiveDaysFull) {
    const int day = CalendarDayAfter(consecutiveDaysFull - 1);
    // Leaves the collected day disabled for now: its transition plays first, and the delayed call
    // below enables it after TRANSITION_SECONDS.
    showFrames(day, false);
    AnalyticsManager::Instance().LogEvent("calendar_current_day", "day", day + 1);
    showStreak(consecutiveDaysFull);
    showReward(frames[day], false);
    showButtons(true);
    frames[day].PlayTransition();
    Invoke("changeDayicon", TRANSITION_SECONDS, [this, day] { frames[day].SetDisabled(false); });
}

void DailyRewardsWindowHandler::showFrames(int currentDay, bool highlight) {
    // A delayed change from an earlier collect could otherwise enable a frame that this pass has
    // just disabled.
    CancelInvoke("changeDayicon");
    for (int day = 0; day < frames.Count(); ++day) {
        frames[day].SetDisabled(day >= currentDay);
        frames[day].ChangeHighlight(highlight && day == currentDay);
    }
}

void DailyRewardsWindowHandler::showReward(const DailyRewardFrameHandler& frame, bool masterCardsLast) {
    const DailyCheckInReward& reward = frame.reward;
    earnedRewardIcon.SetSprite(reward.reward == RewardType::Piano ? "characters/piano-playing"
                                                                  : DailyRewardIcon(reward));
    std::string levelPrefix;
    if (reward.reward == RewardType::Cards) {
        rewardText.SetText(describeCards(reward, masterCardsLast));
        levelPrefix = GetText("dailylogin_patent_prefix");
    } else {
        // Cards is 0 and has no entry, so the index is one less than the type: Gold, 1, takes
        // entry 0. A type added after Dancer needs an entry, or at() throws.
        const RewardWords& words = WORDS.at(static_cast<std::size_t>(reward.reward) - 1);
        rewardText.SetKey(words.giftKey, {FormatNumber(reward.amount)});
        levelPrefix = words.levelPrefix;
    }
    rewardLevel.SetText(JoinTexts({levelPrefix, " LEVEL ", std::to_string(frame.patentLevel)}));
}

void DailyRewardsWindowHandler::showStreak(int consecutiveDaysFull) {
    // Below 7 days the tier is -1, and StreakMultiplier is called with it. At 9 days the tier is 0
    // and the next is 1: 14 - 9 = 5 days left, for (1.5 - 1.25) * 100 = 25 points more. Past the
    // last tier there is no next one to announce.
    const int tier = FindStreakBonusIndex(consecutiveDaysFull);
    const int next = tier + 1;
    if (next < std::ssize(DAILY_STREAKS)) {
        const int daysLeft = DAILY_STREAKS[next].dayEarned - consecutiveDaysFull;
        const float increase = (StreakMultiplier(next) - StreakMultiplier(tier)) * 100;
        streakProfitsInfoText.SetKey("dailylogin_multiplierbonus_daysleft",
                                     {FormatNumber(daysLeft), FormatNumber(next + 1), FormatNumber(increase)});
    } else {
        streakProfitsInfoText.SetKey("dailylogin_multiplierbonus_daysleft_max");
    }
    streakIcon.SetSprite(tier < 0 ? "icons/calendar" : fmt::format("daily/streak-{}", tier + 1));
    // A multiplier of 1.25 is shown as +25%.
    streakProfitsText.SetText("+" + FormatNumber(StreakMultiplier(tier) * 100 - 100) + "%");
    continuousLoginDays.SetKey("dailylogin_continuous_days", {FormatNumber(consecutiveDaysFull)});
}

void DailyRewardsWindowHandler::showButtons(bool online) {
    // The two buttons take turns in one role. Before the first collect, and after both, the first
    // button shows, but in the latter case it cannot be pressed. Each glow is read from its
    // button, so it must be set after it.
    const bool secondIsDue = isCollected && !isSecondCollected;
    collectBtn.SetActive(!secondIsDue);
    collectBtn.SetInteractable(online && !isCollected);
    collectGlow.SetActive(collectBtn.IsInteractable());
    collectSecondBtn.SetActive(secondIsDue);
    collectSecondBtn.SetInteractable(online && secondIsDue);
    collectSecondGlow.SetActive(collectSecondBtn.IsInteractable());
    offlineText.SetActive(!online);
    collectTimerLbl.SetKey(collectSecondBtn.IsInteractable() ? "dailylogin_collectwithin" : "dailylogin_nextrewardin");
}

}  // namespace game
