/*
 * Checks the services round the game: milestone reports, reminders, links, the clearing of
 * preferences after an update, and the loading screen. The tests call them directly or through a
 * launch, and read the outcome from the fake device's log and shell, from the preferences or from
 * the screen. Time is moved by hand, and a restart or a quit shows what is kept between runs.
 */
#include "services/OrvanelStartup.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/links/AttributionCallbacks.h"
#include "services/links/DeepLinksHandler.h"
#include "services/notifications/NotificationHandler.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;

class ServicesTest : public GameTest {
protected:
    void SetUp() override {
        LaunchScene([](engine::Node& scene) { scene.Add<AnalyticsController>("Analytics"); });
    }
};

TEST_F(ServicesTest, EachMilestoneIsReportedOnceEvenWhileOtherEventsAreMuted) {
    // 121 seconds are two whole minutes, hence playingTime=2 in the lines below. Clearing the log
    // afterwards removes what was written up to here.
    Skip(121);
    CurrentDevice().log.lines.clear();
    AnalyticsSdkAdapter::Instance().CanLog = false;
    // With CanLog off this event must leave no line, while the milestones still do.
    AnalyticsManager::Instance().LogEvent("level_up", "level", 3);
    for (int run = 0; run < 2; ++run) {
        // 2.5 million passes ten to the power 3*1 and 3*2, a thousand and a million, but not 3*3,
        // so one call gives two lines. In the same way 20 gold passes the marks 10 and 20. The
        // second run repeats the calls after a restart and adds nothing, so reported milestones
        // must be remembered between runs.
        AnalyticsController::Instance().LifetimeCash(2.5e6, 1);
        AnalyticsController::Instance().GoldSpent(20);
        AnalyticsController::Instance().Cities(11);
        Restart();
    }
    EXPECT_THAT(CurrentDevice().log.lines,
                ElementsAre("milestone: 1-A01LC001 lifetime cash power 3*1 at area 1 playingTime=2 daysFromInstall=1",
                            "milestone: 1-A01LC002 lifetime cash power 3*2 at area 1 playingTime=2 daysFromInstall=1",
                            "milestone: 4-TOKSP00010 tokens spent 10 playingTime=2 daysFromInstall=1",
                            "milestone: 4-TOKSP00020 tokens spent 20 playingTime=2 daysFromInstall=1",
                            "milestone: 3-A01C01 important city 1 at area 1 playingTime=2 daysFromInstall=1"));
}

TEST_F(ServicesTest, RemindersAreKeptByIdAndShownWhenTheyFallDueDuringARun) {
    // The arguments are the delay in seconds, the title, the text and the id. The next call uses
    // id 1 again and replaces this one, which would otherwise show after 10 seconds.
    NotificationHandler::ScheduleNotification(10, "Dustvale", "replaced", 1);
    NotificationHandler::ScheduleNotification(100, "Dustvale", "kept", 1);
    NotificationHandler::ScheduleNotification(100, "Dustvale", "cancelled", 2);
    NotificationHandler::ScheduleNotification(30, "Dustvale", "missed", 3);
    NotificationHandler::CancelNotification(2);
    Skip(20);
    Quit();
    // The clock stands at 40 seconds when the game starts again, so the reminder due at 30 fell
    // between the two runs. It is dropped, not shown late.
    Clock().Advance(20 * engine::TICKS_PER_SECOND);
    Game();
    NotificationHandler::Initialize();
    // This reaches 90 seconds, short of the reminder due at 100. The two steps after it reach 110
    // and 130: the first is enough to show it, and the second proves that it is not shown again.
    Skip(50);
    EXPECT_THAT(CurrentDevice().shell.notifications, testing::IsEmpty());
    Skip(20);
    Skip(20);
    EXPECT_THAT(CurrentDevice().shell.notifications, ElementsAre(Pair("Dustvale", "kept")));
}

TEST_F(ServicesTest, ReadsLinks) {
    // The map runs in key order, not as written: the link without a question mark comes first,
    // then 2, then 7, then the value x. That last one must therefore set the index back to -1 and
    // not leave the 7.
    for (const auto& [link, variant] : std::map<std::string, int>{{"x://go?a=1&mathType=2&b", 2},
                                                                  {"x://go?mathType=+7", 7},
                                                                  {"x://go?mathType=x", -1},
                                                                  {"mathType=1", -1}}) {
        AttributionCallbacks::Instance().onAppOpenAttribution(engine::Json{{"link", link}}.dump());
        EXPECT_EQ(AttributionCallbacks::Instance().MathTypeIndex, variant) << link;
    }
    DeepLinksHandler& links = DeepLinksHandler::Instance();
    // The later parent wins, and its %31 is the character 1, which gives AB12. A value is split
    // from its name at the first equals sign, a lone % stays as it is, and a name without a value
    // reads as empty.
    links.GetValuesFromString("x://go?parent=OLD&flag&x=a=b%&parent=AB%312");
    EXPECT_EQ(links.GetValue("parent"), "AB12");
    EXPECT_EQ(links.GetValue("x"), "a=b%");
    EXPECT_EQ(links.GetValue("flag"), "");
}

TEST_F(ServicesTest, AnUpdateClearsThePreferencesButNotTheGameOrTheAccount) {
    const std::vector<std::string> spared{"dfjaldfj",
                                          "asdfasghj",
                                          "orvanelId",
                                          "facebookId",
                                          "uid",
                                          "firstTimer",
                                          "UserSelectedProgress",
                                          "LAST_WEEKLY_DATA",
                                          "LAST_EVENT_DATA_PREF"};
    for (const std::string& key : spared) engine::Prefs().SetString(key, "mine");
    // In the first pass the stored version is the running one and gamedata stays; in the second it
    // differs and gamedata goes. The spared keys have to last through both.
    for (const std::string& version : {engine::Setting("version"), std::string("0.9.0")}) {
        engine::Prefs().SetString("gamedata", "old");
        engine::Prefs().SetString(OrvanelStartup::VERSION_PREF, version);
        OrvanelStartup::Run();
        EXPECT_EQ(engine::Prefs().HasKey("gamedata"), version != "0.9.0");
    }
    for (const std::string& key : spared) EXPECT_EQ(engine::Prefs().GetString(key), "mine") << key;
}

using LoadingSceneTest = GameTest;

TEST_F(LoadingSceneTest, ALaunchAsksOnceThatTheScreenStayAwake) {
    Launch();
    // The match is exact, so a second request, or one that lets the screen sleep, would fail here.
    EXPECT_THAT(CurrentDevice().shell.screenAwake, ElementsAre(true));
}

TEST_F(LoadingSceneTest, ADownloadStallsOnlyWhenNoByteComesForTwentySeconds) {
    Wire().Hold("Android/map");
    Play("launch\n skip 3.6\n tap Login/Start/Guest\n wait 0.2");
    const auto download = Wire().Waiting("Android/map");
    ASSERT_TRUE(download);
    // 45 seconds pass in steps of 15, each with a higher count, so the download keeps moving and
    // does not count as stalled.
    for (const int bytes : {1000, 2000, 512'000}) {
        download->downloadedBytes = bytes;
        Skip(15);
    }
    // A KB is 1024 bytes, so 512,000 bytes show as 500KB. The total and the percentage appear once
    // the length is known: 500 of 1,500 is 33.33%.
    EXPECT_EQ(TextOf("Loading/Progress"), "map : 500KB");
    download->contentLength = 1'536'000;
    // No byte is added from here on. 19 seconds are too few for a stall, and 2 more make 21, past
    // the limit of 20.
    Skip(19);
    EXPECT_EQ(TextOf("Loading/Progress"), "map : 500KB / 1,500KB (33.33%)");
    EXPECT_FALSE(IsShown("Loading/Stalled"));
    Skip(2);
    EXPECT_TRUE(IsShown("Loading/Stalled"));
}

}  // namespace
}  // namespace game
