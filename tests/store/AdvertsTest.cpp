/*
 * Checks the reward adverts and the timed bonus with its reminder. The first fixture gives
 * AdsManager an overlay and, where needed, fake mediators, then reports outcomes by hand and
 * follows the callbacks in one string. The Dancer tests enter a town instead, set or extend the
 * bonus on AdsPanelHandler, and look at the expiry, the boost and the notification scheduled for
 * it.
 */
#include "core/GameManager.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/NotificationHandler.h"
#include "store/ads/AdsManager.h"
#include "store/ads/IAds.h"
#include "store/dancer/AdsPanelHandler.h"
#include "support/GameTest.h"
#include "ui/text/TranslationManager.h"
#include "ui/windows/LoadingOverlay.h"

namespace game {
namespace {

using engine::TICKS_PER_HOUR;

// Showing a video uses up the cached flag, so a test can tell from it which mediator played.
// LoadAd does nothing, so a used one stays empty.
struct FakeMediator : IAds {
    explicit FakeMediator(int priority) : priority(priority) {}

    void Init() override {}
    void LoadAd() override {}
    bool HasCached() const override { return cached; }
    void ShowRewardedVideo() override { cached = false; }
    std::string MediatorName() const override { return "Fake"; }
    int Priority() const override { return priority; }

    int priority;
    bool cached = true;
};

class Adverts : public GameTest {
protected:
    void SetUp() override {
        LaunchScene([this](engine::Node& scene) {
            ads = &scene.Add<AdsManager>("Front");
            ads->SetOverlay(&scene.Add<LoadingOverlay>("Busy"));
        });
    }

    // Each callback adds its word to calls, so the string shows which ran, how often and in what
    // order.
    void Show() {
        ads->ShowVideoAd([this] { calls += "watched "; }, [this] { calls += "failed "; });
    }

    AdsManager* ads = nullptr;
    std::string calls;
};

TEST_F(Adverts, TheFirstByPriorityPlaysAndOneCallbackRunsOnce) {
    FakeMediator second(1);
    FakeMediator first(0);
    // They are registered in reverse, so the order of play has to come from Priority, where 0 goes
    // before 1.
    ads->SetMediatorToList(second);
    ads->SetMediatorToList(first);
    ads->Initialize();

    Show();
    EXPECT_FALSE(first.cached);
    EXPECT_TRUE(second.cached);
    // The first outcome settles the showing, so the error reported after it runs no callback.
    ads->onWatchedAd(first);
    ads->onErrorWatchedAd();
    EXPECT_EQ(calls, "watched ");

    // The first mediator is used up, so the second one's video plays. This time the error comes
    // first, and the watch reported after it earns nothing.
    Show();
    ads->onErrorWatchedAd();
    ads->onWatchedAd(second);
    EXPECT_EQ(calls, "watched failed ");
}

TEST_F(Adverts, WithNoneLoadedTheRewardComesAtOnce) {
    // No mediator is registered, so the reward comes without a video. The overlay does not hold it
    // up: it is still there after 7 seconds and gone after 8.1.
    Show();
    ads->onErrorWatchedAd();
    EXPECT_EQ(calls, "watched ");
    Skip(7);
    EXPECT_TRUE(IsShown("Busy"));
    Skip(1.1);
    EXPECT_FALSE(IsShown("Busy"));
}

using Dancer = GameTest;

TEST_F(Dancer, AStepIsCappedButNeverShortensTheBonus) {
    struct Case {
        int hoursLeft;
        int giftHoursLeft;
        int hoursAfter;
        int multiplier;
    };
    EnterTown();
    AdsPanelHandler& dancer = AdsPanelHandler::Instance();
    // A step adds 2 hours, counted from now if the bonus has run out: -3 becomes 2, and 2 becomes
    // 4. From 7 it would reach 9 but stops at 8, unless the gift is still running. 26 is already
    // past the cap and stays, as cutting it to 8 would take hours away.
    for (const Case& step : {Case{-3, -1, 2, 2}, {2, -1, 4, 3}, {7, -1, 8, 5}, {7, 1, 9, 5}, {26, -1, 26, 5}}) {
        SCOPED_TRACE(step.hoursLeft);
        const engine::Ticks now = engine::Now();
        // The gift's expiry goes first and the bonus's second.
        dancer.SetData({now + step.giftHoursLeft * TICKS_PER_HOUR, now + step.hoursLeft * TICKS_PER_HOUR});
        dancer.GetFreeBonus();
        EXPECT_NEAR(engine::ToSeconds(dancer.Data().AdExpirationTs - now), step.hoursAfter * 3600, 1);
        EXPECT_EQ(dancer.Boost(), step.multiplier);
    }
}

TEST_F(Dancer, OnlyARunningBonusSetsAReminder) {
    EnterTown();
    Restart();
    EnterTown();
    // This is a reference to the live schedule, so the later checks see what has changed in it.
    const auto& reminders = LocalNotifications::Instance().Scheduled();
    EXPECT_FALSE(reminders.contains(NotificationHandler::ADVERT_BONUS_ID));

    AdsPanelHandler::Instance().AddBonusTicks(12 * TICKS_PER_HOUR);
    EXPECT_NEAR(engine::ToSeconds(reminders.at(NotificationHandler::ADVERT_BONUS_ID).due - engine::Now()), 12 * 3600,
                2);

    // Empty data has no running bonus, so the reminder set above has to be cancelled.
    AdsPanelHandler::Instance().SetData({});
    EXPECT_FALSE(reminders.contains(NotificationHandler::ADVERT_BONUS_ID));
}

TEST_F(Dancer, TheReminderGoesToTheDesktopInReadingOrder) {
    EnterTown();
    TranslationManager& texts = TranslationManager::Instance();
    texts.ChangeLanguage(TranslationManager::FARSI);
    AdsPanelHandler::Instance().AddBonusTicks(TICKS_PER_HOUR);
    // Farsi is written right to left. The scheduled text must equal the raw one, so any reordering
    // of its letters for display would fail here.
    EXPECT_EQ(LocalNotifications::Instance().Scheduled().at(NotificationHandler::ADVERT_BONUS_ID).text,
              texts.GetTextRaw("notifications_lulu"));
}

}  // namespace
}  // namespace game
