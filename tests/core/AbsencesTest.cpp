/*
 * Measures what the town earns while the player is away, as a multiple of one plain hour's
 * earnings, and checks the reminders set for the player. SetUp takes that yardstick before each
 * test, so the tests can expect ratios and need no amounts of cash.
 */
#include "core/MoneyHandler.h"
#include "services/notifications/LocalNotifications.h"
#include "store/dancer/AdsPanelHandler.h"
#include "support/GameTest.h"

namespace game {
namespace {

constexpr double HOUR = 3600;

class TimeAway : public GameTest {
protected:
    /// In a town whose first business has a manager.
    void SetUp() override {
        EnterTown();
        Play("patch-pref dfjaldfj /eventModeProgressData/default/managers/0 1\n restart");
        EnterTown();
        Wait(0.5);
        hourly = earnedBy([this] { Away(HOUR); });
        // The tests divide by this figure, so they mean nothing unless it is above zero.
        ASSERT_GT(hourly, 0);
    }

    static double earnedBy(const engine::Action& leave) {
        const double before = MoneyHandler::Instance().Cash.Amount();
        leave();
        return MoneyHandler::Instance().Cash.Amount() - before;
    }

    double hourly = 0;
};

TEST_F(TimeAway, TheDancerStepsDownAsHerTimeRunsOut) {
    const auto quit = [this] {
        Quit();
        Clock().Advance(8 * engine::TICKS_PER_HOUR);
        Wait(0);
    };
    for (const engine::Action& leave : {engine::Action(quit), engine::Action([this] { Away(8 * HOUR); })}) {
        AdsPanelHandler::Instance().AddBonusTicks(5 * engine::TICKS_PER_HOUR);
        Wait(0.1);
        // The 5 bonus hours cover stretches of 1, 2 and 2 hours at 4, 3 and 2 times the profit;
        // the last 3 hours run at the plain rate. That makes 17 hourly profits.
        EXPECT_NEAR(earnedBy(leave) / hourly, 1 * 4 + 2 * 3 + 2 * 2 + 3 * 1, 0.05);
    }
}

TEST_F(TimeAway, AnAdvertDoublesTheProfitOnce) {
    // The advert pays the hour's profit a second time, hence a ratio of 1 on top of what SetUp
    // saw.
    EXPECT_NEAR(earnedBy([this] { Play("tap Game/Absences/Newspaper/Info/Watch\n skip 4.1\n skip 1.1"); }) / hourly, 1,
                0.05);
    Play("expect-not Game/Absences/Newspaper/Info/Watch\n expect-not Game/Absences/Newspaper/Info/Gold");
}

TEST_F(TimeAway, RemindersFallDueAfterTwoTenAndThirtyDays) {
    const auto& reminders = LocalNotifications::Instance().Scheduled();
    Away(0);
    for (const auto& [id, days] : {std::pair{10, 2}, {11, 10}, {12, 30}}) {
        EXPECT_NEAR(engine::ToSeconds(reminders.at(id).due - engine::Now()), days * 24 * HOUR, 1);
        EXPECT_THAT(reminders.at(id).text, testing::ContainsRegex("[0-9]"));
    }
}

}  // namespace
}  // namespace game
