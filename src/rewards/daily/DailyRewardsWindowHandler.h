#pragma once

#include "rewards/daily/DailyRewardFrameHandler.h"
#include "ui/widgets/Pulse.h"
#include "ui/widgets/TextButton.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

/// The calendar: a frame for each day, today's reward, the streak and the two collect buttons. It
/// only asks for a collect, and is told when the server has confirmed one.
class DailyRewardsWindowHandler : public ObjectWindowHandler {
public:
    DailyRewardsWindowHandler();

    /// The streak counts today only if it has been collected.
    void ShowWindow(int consecutiveDaysFull, bool newIsCollected, bool newIsCollectedSecond);
    /// These two take the streak that the collect has made.
    void CollectReward(int consecutiveDaysFull);
    void CollectSecondReward(int consecutiveDaysFull);
    /// The collect came to nothing, and may be tried again.
    void EnableCollectButton() { pendingCollect = false; }

    engine::Event<> CollectEvent;
    engine::Event<> CollectSecondEvent;

protected:
    void OnUpdate() override;

private:
    void RequestReward();
    void RequestSecondReward();

    void showCollected(int consecutiveDaysFull);
    void showFrames(int currentDay, bool highlight);
    void showReward(const DailyRewardFrameHandler& frame, bool masterCardsLast);
    void showStreak(int consecutiveDaysFull);
    void showButtons(bool online);

    bool isCollected = false;
    bool isSecondCollected = false;
    bool pendingCollect = false;

    Label& title = Add<Label>("Title", "dailylogin_title");
    engine::List<DailyRewardFrameHandler>& frames = Add<engine::List<DailyRewardFrameHandler>>("Days");

    engine::Image& earnedRewardIcon = Add<engine::Image>("RewardIcon");
    Label& rewardText = Add<Label>("Reward");
    Label& rewardLevel = Add<Label>("RewardLevel");
    Label& extraFreeGoldText = Add<Label>("FreeGold");

    engine::Image& streakIcon = Add<engine::Image>("StreakIcon");
    Label& continuousLoginDays = Add<Label>("Streak");
    Label& streakProfitsText = Add<Label>("StreakBonus");
    Label& streakProfitsInfoText = Add<Label>("StreakInfo");

    TextButton& collectBtn = Add<TextButton>("Collect", "dailylogin_collect", [this] { RequestReward(); });
    TextButton& collectSecondBtn =
        AddHidden<TextButton>("CollectAgain", "dailylogin_collect_again", [this] { RequestSecondReward(); });
    /// Each button throbs while it may be pressed.
    Pulse& collectGlow = collectBtn.AddHidden<Pulse>("Pulse");
    Pulse& collectSecondGlow = collectSecondBtn.AddHidden<Pulse>("Pulse");
    Label& offlineText = AddHidden<Label>("Offline", "dailylogin_offline");
    Label& collectTimerLbl = Add<Label>("TimerLabel");
    Label& collectTimer = Add<Label>("Timer");
};

}  // namespace game
