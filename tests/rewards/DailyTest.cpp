/*
 * Follows the daily check-in through the calendar: collecting, coming back after some days, losing
 * a streak and being asked to pay for it. The streak and the two collected flags live in the
 * progress record, which checkDailyReward updates by comparing the last stamp with today. The
 * tests drive the window by taps or write the record directly and run the check again.
 */
#include "core/GameManager.h"
#include "profile/accounts/PrivacyActions.h"
#include "rewards/boosters/ProfitBoosterHandler.h"
#include "rewards/cards/EarnedCardsShowcaseManager.h"
#include "rewards/daily/DailyCalendar.h"
#include "rewards/daily/DailyCheckIn.h"
#include "store/ShopManager.h"
#include "store/dancer/AdsPanelHandler.h"
#include "support/GameTest.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {
namespace {

class Daily : public GameTest {
protected:
    void SetUp() override { EnterTown(); }

    static ProgressDataHandler& record() { return GameManager::Instance().progressData; }
    static int gold() { return ShopManager::Instance().CurrentGold(); }

    void collect() { Play("tap Daily/Button/Open\n tap Daily/Window/Collect\n wait 0.5"); }
    // Any windows that opened on the return are hidden, so that the next collect() starts from a
    // clear screen.
    void comeBackAfter(int days) {
        Away(days * 86400.0);
        Wait(1);
        WindowHandlerBase::HideAll();
    }

    /// Whether the button is on screen and throbs over a few frames. It must do so exactly while its pulse is on.
    bool throbs(const std::string& button) {
        if (!IsShown(button)) return false;
        engine::Node& node = Shown(button);
        // The scale at the first frame is the yardstick. A button that then holds still over eight
        // frames must stand at exactly 1, or the pulse stopped halfway and left it enlarged.
        const engine::Vec2 first = node.GetPose().scale;
        bool moved = false;
        for (int frame = 0; frame < 8; ++frame) {
            Wait(1.0 / 30);
            moved = moved || node.GetPose().scale != first;
        }
        const engine::Node* pulse = node.Find("Pulse");
        EXPECT_EQ(pulse && pulse->IsActiveInScene(), moved) << button;
        if (!moved) EXPECT_TRUE((first == engine::Vec2{1, 1})) << button << " is left grown";
        return moved;
    }
    /// Whether the first and the second collect button throb.
    std::pair<bool, bool> glows() { return {throbs("Daily/Window/Collect"), throbs("Daily/Window/CollectAgain")}; }
};

TEST_F(Daily, TheDayCheckGoesByTheCalendarNotByHours) {
    const engine::Ticks midnight = wire::StartOfDay(engine::Now());
    // Day borders count, not elapsed hours. A stamp one tick before midnight is yesterday: the
    // streak lives on and the reward is open again. One tick before the previous midnight is two
    // days ago and ends the streak, as does a stamp from tomorrow. A negative streak is mended to
    // 0.
    const struct {
        engine::Ticks last;
        int streak, streakAfter;
        bool stillCollected;
    } cases[] = {
        {midnight, 5, 5, true},
        {midnight - 1, 5, 5, false},
        {midnight - 1, -3, 0, false},
        {midnight - engine::TICKS_PER_DAY - 1, 5, 0, false},
        {midnight + engine::TICKS_PER_DAY, 5, 0, false},
    };
    for (const auto& day : cases) {
        record().UpdateDailyRewardTimestamp(day.streak, day.last);
        record().dailyRewardsCollected = record().dailyRewardsCollectedSecond = true;
        DailyCheckIn::Instance().checkDailyReward(record(), false);
        EXPECT_EQ(record().dailyRewardsDays, day.streakAfter);
        EXPECT_EQ(record().dailyRewardsCollected, day.stillCollected);
    }
}

TEST_F(Daily, EveryKindOfRewardIsPaidAndTheCalendarRepeatsOnTheTopTier) {
    for (int day = 1; day <= 29; ++day) {
        SCOPED_TRACE(day);
        // The calendar has 28 entries, so day 29 takes entry 0 again, while the streak itself goes
        // on counting.
        const DailyCheckInReward& reward = DailyRewards()[(day - 1) % 28];
        const int goldBefore = gold();
        collect();
        // Every first collect pays 30 gold, with the calendar's own gold on top when the day's
        // reward is gold.
        EXPECT_EQ(gold() - goldBefore, 30 + (reward.reward == RewardType::Gold ? reward.amount : 0));
        // Compared in both directions: yesterday's piano or dancer boost must have run out during
        // the day away, or the next day would fail here.
        EXPECT_EQ(ProfitBoosterHandler::Instance().IsBoosterActive(), reward.reward == RewardType::Piano);
        EXPECT_EQ(AdsPanelHandler::Instance().IsBonusActive(), reward.reward == RewardType::Dancer);
        EXPECT_EQ(EarnedCardsShowcaseManager::Instance().IsVisible(), reward.reward == RewardType::Cards);
        // The tiers begin on the 7th, 14th and 28th day, and the last one holds from then on.
        EXPECT_EQ(GetStreakBonusValue(), day < 7 ? 1 : day < 14 ? 1.25f : day < 28 ? 1.5f : 2);
        comeBackAfter(1);
    }
}

TEST_F(Daily, AStreakThatIsNotPaidForStartsAgain) {
    collect();
    comeBackAfter(2);
    // With 99 gold the Yes to the streak's price leads only to another popup, which is answered
    // No. The streak then restarts at day 1, and its pay of 50 is the flat 30 plus 20 from the
    // calendar.
    ShopManager::Instance().SetGold(99, 0, 0);
    Play(R"(tap Daily/Button/Open
            wait 0.5
            tap PopUps/Cost/Yes
            tap PopUps/PopUp/No
            tap Daily/Window/Collect
            wait-for Daily/Window/CollectAgain)");
    EXPECT_EQ(gold(), 99 + 50);
    EXPECT_EQ(record().dailyRewardsDays, 1);
    EXPECT_FALSE(record().dailyRewardsCollectedSecond);
}

TEST_F(Daily, ABrokenStreakEarnsNothingAndIsOfferedUntilDeclined) {
    for (int day = 0; day < 7; ++day) {
        collect();
        comeBackAfter(1);
    }
    // The loop already ended one day after the seventh collect, when the streak could still be
    // continued. This further day breaks it, so the bonus falls to 1 although seven days were
    // collected.
    comeBackAfter(1);
    EXPECT_EQ(GetStreakBonusValue(), 1);

    // Nor does each return to the game count as a new day, which would bring card prices down again.
    record().DailyPurchases[0] = 1;
    comeBackAfter(0);
    EXPECT_EQ(record().DailyPurchases[0], 1);

    // Until it is declined the offer still names the lost seven days. The restart then shows that
    // the refusal was saved, with no offer and a streak of 0.
    Play(R"(tap Daily/Button/Open
            wait 0.5
            expect PopUps/Cost/Description *7-day*
            tap PopUps/Cost/No
            wait 1
            restart)");
    EnterTown();
    Play(R"(wait 1
            tap Daily/Button/Open
            wait 0.5
            expect-not PopUps/Cost
            expect Daily/Window/Streak *: 0
            key back)");

    // The next streak is a new question.
    collect();
    comeBackAfter(2);
    Play("tap Daily/Button/Open\n wait-for PopUps/Cost/Description *1-day*");
}

TEST_F(Daily, TheStreakOfAnErasedGameIsNotOffered) {
    collect();
    comeBackAfter(2);
    // The broken streak of one day would be offered here. Erasing has to clear it as well, so the
    // window opens without the price popup.
    PrivacyActions::Instance().onEraseProgress();
    Wait(1);
    DailyCheckIn::Instance().checkDailyReward(record(), true);
    Play("expect Daily/Window\n expect-not PopUps/Cost");
}

TEST_F(Daily, ACollectButtonThrobsOnlyWhileItCanBePressed) {
    using Glows = std::pair<bool, bool>;
    Play("tap Daily/Button/Open");
    EXPECT_EQ(glows(), Glows(true, false));
    Play("tap Daily/Window/Collect\n wait-for Daily/Window/CollectAgain");
    EXPECT_EQ(glows(), Glows(false, true));
    // After the second collect the first button comes back switched off, so neither may throb.
    Play("tap Daily/Window/CollectAgain\n wait-for Daily/Window/Collect\n expect Daily/Window/Collect [off]");
    EXPECT_EQ(glows(), Glows(false, false));
    Play("key back");

    // Offline neither button may be pressed, whichever of them shows, until the device is online again.
    for (const bool firstCollected : {false, true}) {
        SCOPED_TRACE(firstCollected);
        record().dailyRewardsCollected = firstCollected;
        record().dailyRewardsCollectedSecond = false;
        // The connection is cut before the window is opened by the check, so the offline notice
        // has to come up with it. Going online again must bring back the throb of whichever button
        // is due, without reopening the window.
        Play("offline on");
        DailyCheckIn::Instance().checkDailyReward(record(), true);
        Play("wait-for Daily/Window/Offline");
        EXPECT_EQ(glows(), Glows(false, false));
        Play("offline off\n wait 0.2");
        EXPECT_EQ(glows(), Glows(!firstCollected, firstCollected));
        Play("key back");
    }
}

TEST_F(Daily, ARefusedOrOfflineCollectPaysNothingAndMayBeTriedAgain) {
    collect();
    Play("tap Daily/Window/CollectAgain\n wait 5\n key back");
    const int goldBefore = gold();
    // Clearing the flags makes today look uncollected in the record, so the button can be pressed
    // again. The repeated collect is still refused with a popup naming the next day.
    record().dailyRewardsCollected = record().dailyRewardsCollectedSecond = false;
    DailyCheckIn::Instance().checkDailyReward(record(), true);
    Play(R"(offline on
            tap Daily/Window/Collect
            key back
            offline off)");
    // The second round proves that a refusal leaves the button usable.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Play("tap Daily/Window/Collect\n wait-for PopUps/PopUp/Message *2026-06-01*\n tap PopUps/PopUp/No");
    }
    EXPECT_EQ(gold(), goldBefore);
}

}  // namespace
}  // namespace game
