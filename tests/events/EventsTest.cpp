/*
 * Plays events as a player meets them, from the announcement through resets and moves to the
 * reward, and checks what passes between event and main game. One parameterised test takes each
 * event through its whole course. The others change a single thing: the calendar, a version, a
 * reply, a bundle or a stored record. Results may arrive while an event is still being played, so
 * several tests follow them until they are paid, which must happen in town and once for each run.
 */
#include "EventsFixture.h"
#include "core/moves/Restarts.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/Strings.h"
#include "engine/io/Files.h"
#include "events/EventBundles.h"
#include "events/EventCalendar.h"
#include "events/EventCodes.h"
#include "events/EventData.h"
#include "events/EventDataManager.h"
#include "profile/ranks/Results.h"
#include "rewards/cards/CardsManager.h"
#include "rewards/trophies/Trophies.h"
#include "services/network/ServerPrefs.h"
#include "store/dancer/AdsPanelHandler.h"
#include "ui/text/TimeLeft.h"
#include "ui/text/TranslationManager.h"

#include <fmt/format.h>

namespace game {
namespace {

struct Tour {
    const char* code;
    /// Of a calendar on which it is this event's turn.
    const char* firstStart;
    const char* firstBusiness;
    /// What the map shows at the third milestone.
    const char* mapWidget;
    const char* mapText;
};

// Names each test after its event's code, through PrintToStringParamName below.
void PrintTo(const Tour& tour, std::ostream* out) {
    *out << tour.code;
}

class EveryEvent : public Events, public testing::WithParamInterface<Tour> {};

TEST_P(EveryEvent, GoesFromAnnouncementToRewardAndLeavesTheMainGameAlone) {
    const Tour& tour = GetParam();
    Play(fmt::format(R"(server {{"events": {{"firstStart": "{} 00:00:00"}}}})", tour.firstStart));
    Play("include events/announced.inc");
    MoneyHandler::Instance().AddCash(1234);
    // Ten levels, one for each of the town's businesses and uneven on purpose, so that levels lost
    // or mixed with the event's would show at the end.
    BusinessesManager::Instance().SetBusinessesLevels({30, 2, 0, 0, 0, 0, 0, 0, 0, 1});
    // Enough for the one move paid in gold, which costs 16000 from the event's second town.
    ShopManager::Instance().GrantFreeGold(20000);
    // Saved first so that the "default" entry is up to date, then copied. The copy is what the
    // main game is measured against after the whole event.
    game().saveCurrentState();
    const EventModeProgressData mainGame = saved("default");
    const int goldBefore = gold();

    enter();
    EXPECT_EQ(TextOf("Businesses/Rows/0/Open/Name"), tour.firstBusiness);
    EXPECT_EQ(Wire().LastField("player/save", "eventMode"), tour.code);
    EXPECT_EQ(saved(tour.code).eventServerId, AnnouncedRun());
    EXPECT_EQ(MoneyHandler::Instance().Cash.Amount(), 0);
    Play("tap Businesses/Rows/0/Open/Tap\n skip 5\n wait 0.1\n expect-not Cash 000.00");

    // Half the target is enough for a reset to be offered but not for a move, so the town stays 0
    // while pioneers are gained.
    earn(0.5);
    Play(
        "expect EventScene/Screen/Reset/Open/Badge\n tap EventScene/Screen/Reset/Open\n tap PopUps/PopUp/Yes\n wait 1");
    EXPECT_GT(PioneersManager::Instance().GetPioneersAvailable().Amount(), 0);
    EXPECT_EQ(CurrentTown(), 0);

    // A little over the target, which opens the next town. The free move takes the cash away,
    // while the move by gold further down keeps it.
    earn(1.1);
    Play("tap EventScene/Screen/OpenMap\n tap EventScene/Screen/Map/Window/Next\n tap EventScene/Screen/Map/Move/Free");
    Wait(1);
    EXPECT_EQ(MoneyHandler::Instance().Cash.Amount(), 0);
    earn(1.1);
    Play("tap EventScene/Screen/Map/Window/Next\n tap EventScene/Screen/Map/Move/Gold\n tap PopUps/Cost/Yes\n wait 1");
    EXPECT_GT(MoneyHandler::Instance().Cash.Amount(), 0);
    EXPECT_EQ(gold(), goldBefore - 16000);
    EXPECT_EQ(saved(tour.code).cityIndex, 2);
    EXPECT_EQ(TextOf(std::string("EventScene/Screen/Map/Window/Drawing/") + tour.mapWidget), tour.mapText);
    // Goes far past the target so that there is a result to be rewarded once the event ends.
    earn(9);
    EXPECT_TRUE(saved("default") == mainGame);

    Away(PAST_THE_END);
    Play("wait-for Event/Info\n wait 1\n tap Event/Info/Yes\n wait-for Ranks/EventResults");
    EXPECT_TRUE(game().IsDefaultMode());
    EXPECT_EQ(MoneyHandler::Instance().Cash.Amount(), mainGame.cash);
    EXPECT_EQ(BusinessesManager::Instance().GetBusinessesPaidLevels(), mainGame.businessesLevels);
    // The bundles of an event that is over are no longer needed and must have left the cache.
    EXPECT_TRUE(EventBundles::Instance().data.CachedCodes().empty());
    EXPECT_FALSE(EventTrophies(tour.code).empty());
    const int won = cards();
    EXPECT_GT(won, 0);

    // The results may come again after a restart. Cards and trophy must stay as they were, which
    // shows that the payment was recorded.
    Kill();
    Wait(2);
    EXPECT_EQ(cards(), won);
    EXPECT_EQ(trophies("1"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    , EveryEvent,
    testing::Values(Tour{EVENT_MODE_BANDTOUR, "2026-05-28", "Busker's Corner", "Name", "Hayloft Hop"},
                    Tour{EVENT_MODE_DUEL, "2026-05-21", "Tin Can Range", "Rivals/2/Number", "74"},
                    Tour{EVENT_MODE_RAILROAD, "2026-05-14", "Handcar", "Percentage", "11.11 %"},
                    Tour{EVENT_MODE_RIVERBOAT, "2026-05-07", "Bait Shack", "Stations", "Stations\n3/10"},
                    Tour{EVENT_MODE_THEMEPARK, "2026-04-30", "Popcorn Cart", "Count", "3/12"}),
    testing::PrintToStringParamName());

/// The advert bonus as the park's popcorn and the duel's stopwatch show it in the frame that makes the event's screen,
/// before they have had an update: by the hours that the event's own bonus has left.
TEST_F(Events, TheParkAndTheDuelShowTheBonusThatIsLeftFromTheMomentTheirScreenIsMade) {
    // Steps one frame at a time and stops in the first that has the screen, since a longer wait
    // would let an update correct a wrong first picture. The limit of 100 frames turns a missing
    // screen into an error instead of an endless loop.
    const auto makeTheScreen = [this](const std::string& lines) {
        Play(lines);
        for (int frame = 0; !IsShown("EventScene/Screen"); ++frame) {
            if (frame == 100) throw std::runtime_error("The event's screen did not come");
            Wait(0);
        }
    };
    // Writes the end of the bonus into the event's saved record while the player is in town, so
    // the next entry has to read it from there.
    const auto bonusLeft = [](const char* code, double hours) {
        game().progressData.eventModeProgressData.at(code).AdsData.AdExpirationTs =
            engine::Now() + static_cast<engine::Ticks>(hours * engine::TICKS_PER_HOUR);
    };
    const auto popcorn = [this] {
        int shown = 0;
        for (int tub = 0; tub < AdsPanelHandler::MAX_AD_BONUS; ++tub) {
            shown += IsShown(fmt::format("EventScene/Screen/Host/Figures/{}", tub));
        }
        return shown;
    };

    // A first visit has no bonus of its own yet.
    makeTheScreen("include events/announced.inc\n tap Event/Info/Yes");
    EXPECT_FALSE(IsShown("Dancer/Stage/Frame/Time"));
    Play("wait 1");
    leave();
    bonusLeft("event_duel", 0.5);
    makeTheScreen("tap Event/Badge/Open\n tap PopUps/PopUp/Yes");
    EXPECT_TRUE(IsShown("Dancer/Stage/Frame/Time"));

    // Another device starts another game, so the park gets a true first visit as well.
    UseDevice("visitor");
    makeTheScreen(R"(server {"events": {"firstStart": "2026-04-30 00:00:00"}}
                     include events/announced.inc
                     tap Event/Info/Yes)");
    // One tub is shown without a bonus, so the four expected further down must come from the 4.5
    // hours set in between.
    EXPECT_EQ(popcorn(), 1);
    Play("wait 1");
    leave();
    bonusLeft("event_themepark", 4.5);
    makeTheScreen("tap Event/Badge/Open\n tap PopUps/PopUp/Yes");
    EXPECT_EQ(popcorn(), 4);
}

TEST_F(Events, WaitForTheRanksLessonAndAreAnnouncedOnce) {
    Wait(2);
    EXPECT_TRUE(IsEventRunning());
    Play("expect-not Event/Info\n expect-not Event/Badge/Open\n include events/announced.inc\n tap Event/Info/No");
    // The badge with its countdown shows that the event is still offered after the restart, while
    // the announcement itself must not open again.
    Play("restart\n wait-for Event/Badge/Open 11h 59m\n wait 1\n expect-not Event/Info");
}

TEST_F(Events, EachModeEarnsWhileTheOtherIsPlayedAndCardsCountOnlyInTheMainGame) {
    Play("include events/announced.inc");
    // 200 copies of card 8 raise the town's income. The event's first manager must still earn
    // exactly 1 a second, which shows that the cards do not count there.
    CardsManager::Instance().AddCards(CardIds(200, 8));
    hireFirstManager();
    const double mainIncome = BusinessesManager::Instance().GetProfitsPerSecondForRunningBusinesses();
    enter();
    hireFirstManager();
    EXPECT_GT(mainIncome, 1);
    EXPECT_EQ(BusinessesManager::Instance().GetProfitsPerSecondForRunningBusinesses(), 1);

    Skip(1000);
    leave();
    // The town had no cash left over worth noting, so 1000 seconds in the event should have
    // brought it 1000 times its income, give or take ten seconds.
    EXPECT_NEAR(MoneyHandler::Instance().Cash.Amount(), 1000 * mainIncome, 10 * mainIncome);

    const double eventCash = saved(EVENT_MODE_DUEL).cash;
    Skip(1000);
    Restart();
    rejoin();
    // At 1 a second the event gains 1000 in as many seconds, and it does so across a restart.
    EXPECT_NEAR(MoneyHandler::Instance().Cash.Amount(), eventCash + 1000, 10);
}

TEST_F(Events, AreAnnouncedInThePlayersLanguageOrInTheServersOwnWords) {
    Play("include events/announced.inc\n expect Event/Info/Title High Noon Showdown\n tap Event/Info/No");
    TranslationManager::Instance().ChangeLanguage("de_DE");
    Play(R"(server {"events": {"firstStart": "2026-05-14 00:00:00"}})");
    askServer();
    Play("expect Event/Info/Title Das große Gleisrennen\n tap Event/Info/No");

    // A name sent by the server is shown as it stands, although the language is German by now.
    Wire().Amend("player/save", {{"event", {{"name", "Cattle Drive"}}}});
    askServer();
    Play("tap Event/Badge/Open\n expect PopUps/PopUp/Title Cattle Drive");
}

TEST_F(Events, ANewVersionKeepsTheProgressAndANewRunDoesNot) {
    join();
    earn(0.5);
    const double cash = MoneyHandler::Instance().Cash.Amount();
    // The player is in the event with an outdated version. The next action, a reset, is refused
    // with a message and leads back to town, but the run is the same and so its cash is kept.
    Play(R"(server {"versions": {"event": 9}})");
    askServer();
    Play("tap EventScene/Screen/Reset/Open\n tap PopUps/PopUp/Yes\n expect PopUps/PopUp/Message *updated*");
    EXPECT_TRUE(game().IsDefaultMode());
    Play("tap PopUps/PopUp/Yes");
    rejoin();
    EXPECT_EQ(MoneyHandler::Instance().Cash.Amount(), cash);

    // The duel again, begun a day later.
    Play(R"(server {"events": {"firstStart": "2026-05-22 00:00:00"}})");
    askServer();
    Play("wait-for Event/Info\n tap Event/Info/Yes\n wait-for EventScene/Screen");
    EXPECT_EQ(MoneyHandler::Instance().Cash.Amount(), 0);
}

TEST_F(Events, AnEarlierRunsResultsWaitForTheMainGameAndPayOnce) {
    join();
    sendResults("event_retired-1", "event_retired", 5);
    // Results that arrive during an event are held back: no cards until the player has left.
    EXPECT_EQ(cards(), 0);

    leave();
    const int won = cards();
    EXPECT_GT(won, 0);
    EXPECT_TRUE(IsEventRunning());

    // The same run once more. It is known by its id, so neither cards nor trophies grow.
    sendResults("event_retired-1", "event_retired", 5);
    EXPECT_EQ(cards(), won);
    EXPECT_EQ(trophies("4-10"), 1);

    // A run with another id is paid its cards afresh, but having made no profits it adds no second
    // trophy of this band.
    sendResults("event_duel-0", EVENT_MODE_DUEL, 0);
    EXPECT_EQ(TextOf("PopUps/PopUp/Title"), "The latest event has ended!");
    EXPECT_EQ(cards(), 2 * won);
    EXPECT_EQ(trophies("4-10"), 1);
}

TEST_F(Events, AnEarlierRunsResultsWaitBehindTheEndOfTheEvent) {
    join();
    sendResults("event_retired-1", "event_retired", 5);
    Away(PAST_THE_END);
    // Two things are waiting, and the end of the current event goes first. The older results may
    // open only after the player has answered it.
    Play("wait-for Event/Info\n wait 1\n expect-not Ranks/EventResults");
    EXPECT_TRUE(game().IsDefaultMode());
    EXPECT_EQ(cards(), 0);

    Play("tap Event/Info/Yes\n wait-for Ranks/EventResults");
    EXPECT_GT(cards(), 0);
    EXPECT_EQ(trophies("4-10"), 1);
}

TEST_F(Events, TwoRunsResultsArePaidInTurnAndOnceThoughTheLaterComeWhileTheEarlierWait) {
    join();
    earn(0.5);
    Quit();
    // Back when the railroad runs, and the duel's results come only once the player is in it.
    Clock().Advance(3 * 24 * engine::TICKS_PER_HOUR);
    // Losing this reply delays the duel's results, so the player can enter the railroad while they
    // are still owed.
    Play("drop-reply player/save\n wait-for Event/Info");
    enter();
    ASSERT_EQ(game().currentEventMode, EVENT_MODE_RAILROAD);
    // The stored event data still names the duel, which is how its results remain owed although
    // another event is being played.
    ASSERT_TRUE(engine::Contains(engine::Prefs().GetString(prefs::LAST_EVENT_DATA), "event_duel"));
    earn(0.5);
    Away(5 * 24 * 3600);
    Play("wait-for Event/Info\n wait 1");

    // The railroad's results come behind its end, with a gift, while the duel's still wait.
    Server().Override(R"({"gifts": {"welcome": {"gold": 50}}})");
    const int goldBefore = gold();
    askServer();
    // The gift came in the same reply as the railroad's results and has to wait with them, so
    // neither gold nor cards move yet.
    EXPECT_EQ(gold(), goldBefore);
    EXPECT_EQ(cards(), 0);

    Kill();
    Wait(1);
    // Asking three times gives each set of results the chance to be paid twice. The exact counts
    // below allow for one payment each.
    for (int again = 0; again < 3; ++again) askServer();
    // The order counts here: the duel ended first and must be paid first.
    EXPECT_THAT(game().progressData.eventRewardsCollected,
                testing::ElementsAre(testing::StartsWith("event_duel"), testing::StartsWith("event_railroad")));
    EXPECT_EQ(trophies("1"), 2);
    EXPECT_EQ(cards(), 2 * WeeklyPatentAmount(0));
    EXPECT_EQ(gold(), goldBefore + 50);
}

TEST_F(Events, AJoinThatFailsLeavesThePlayerInTownToTryAgain) {
    Play("include events/announced.inc");
    // The first failure is the server's refusal, which leaves the announcement open for another
    // try. The second, below, is a bundle whose download breaks off.
    Wire().Amend("player/switch-event-mode", {{"error", "no"}});
    Play("tap Event/Info/Yes\n wait 1\n expect Event/Info");
    Play("drop-reply Android/Events/event_duel\n tap Event/Info/Yes\n wait-for PopUps/PopUp\n tap PopUps/PopUp/Yes");
    EXPECT_TRUE(game().IsDefaultMode());
    rejoin();
    // Listed once, although the first download failed and a second was needed.
    EXPECT_EQ(EventBundles::Instance().data.CachedCodes(), std::vector<std::string>{EVENT_MODE_DUEL});
}

TEST_F(Events, BundlesLoadedAgainKeepTheirPlaceInTheCachedLists) {
    Play("include events/announced.inc");
    // Each list starts with a different content: the duel is missing from the first and gets added
    // at its end, and in the second it already stands in front. Loading both again must neither
    // move a code nor repeat it.
    engine::Prefs().SetString("CACHED_EVENT_ASSET_BUNDLES", EVENT_MODE_RAILROAD);
    engine::Prefs().SetString("CACHED_EVENT_INFO_ASSET_BUNDLES",
                              fmt::format("{},{}", EVENT_MODE_DUEL, EVENT_MODE_RAILROAD));
    enter();
    leave();
    // Both bundles come again, from the cache, through new downloaders.
    Restart();
    rejoin();
    const EventBundles& bundles = EventBundles::Instance();
    EXPECT_THAT(bundles.data.CachedCodes(), testing::ElementsAre(EVENT_MODE_RAILROAD, EVENT_MODE_DUEL));
    EXPECT_THAT(bundles.info.CachedCodes(), testing::ElementsAre(EVENT_MODE_DUEL, EVENT_MODE_RAILROAD));
}

TEST_F(Events, AnAnnouncementThatCannotBeUsedLeavesTheCachedList) {
    Play("include events/announced.inc");
    const EventBundleShelf& info = EventBundles::Instance().info;
    ASSERT_THAT(info.CachedCodes(), testing::ElementsAre(EVENT_MODE_DUEL));
    // The event's own bundle holds none of the announcement's pictures.
    const std::string wrong = engine::ReadResource("host/DustvaleAssets/AssetBundles_6000_0/Android/Events/event_duel");
    // Reading this bundle as an announcement fails, and the code must then leave the list so that
    // an unusable bundle does not count as cached.
    EventDataManager::Instance().LoadEventInfoData(EVENT_MODE_DUEL,
                                                   *AssetBundle::Open("Events/event_duel_info", wrong));
    EXPECT_THAT(info.CachedCodes(), testing::IsEmpty());

    // Deleting must work from the code it is given, since the list has already lost it.
    EventBundles::Instance().Delete(EVENT_MODE_DUEL);
    Play("expect-log Event info event_duel deleted");
}

TEST_F(Events, AnEventsRecordThatWillNotLoadSendsThePlayerBackToAnIntactTown) {
    join();
    leave();
    MoneyHandler::Instance().AddCash(77);
    // A negative level cannot be loaded. It sits in the event's record alone, so the town has to
    // come through unharmed, both at once and after the kill.
    saved(EVENT_MODE_DUEL).businessesLevels[0] = -1;
    Play("tap Event/Badge/Open\n tap PopUps/PopUp/Yes\n wait 1\n expect Businesses/Rows/0/Open/Name Outhouse\n kill");
    Wait(1);
    EXPECT_EQ(MoneyHandler::Instance().Cash.Amount(), 77);
    EXPECT_EQ(saved("default").businessesLevels.size(), 10U);
}

TEST_F(Events, ALateReplyToAResetDoesNotReachTheMainGame) {
    join();
    earn(0.5);
    // The reset is asked for in the event and answered in town. Applied there, the late reply
    // would wipe the 77 given in between.
    Play("hold-replies player/event-reset\n tap EventScene/Screen/Reset/Open\n tap PopUps/PopUp/Yes");
    leave();
    MoneyHandler::Instance().AddCash(77);
    Play("release-replies\n wait 1");
    EXPECT_EQ(MoneyHandler::Instance().Cash.Amount(), 77);
}

TEST_F(Events, CashIsCutToTheCent) {
    join();
    // Rounding would show 006.00, more than the player has.
    MoneyHandler::Instance().SetCash(5.999);
    Play("wait 0.1\n expect Cash 005.99");
}

TEST_F(Events, ACodeThatCouldNameSomethingElseIsIgnored) {
    Play("include events/announced.inc");
    // Each code would mean something else where codes are used: "default" is the main game's own
    // entry, "event_" has no name, "../" would lead out of the bundles' folder, and a comma would
    // split in two in the cached lists.
    for (const char* code : {"default", "event_", "event_../map", "event_a,b"}) {
        Wire().Amend("player/save", {{"event", {{"eventCode", code}}}});
        askServer();
        EXPECT_EQ(AnnouncedEvent(), EVENT_MODE_DUEL) << code;
    }
}

TEST_F(Events, ABundleThatLacksAnyFileOfItsLayoutIsRefused) {
    Wait(0.1);
    const std::string whole = engine::ReadResource("host/DustvaleAssets/AssetBundles_6000_0/Android/Events/event_duel");
    // The untouched bundle must load, so that the refusals below can be put down to the renamed
    // file.
    EXPECT_NO_THROW(EventData::Read(*AssetBundle::Open("duel", whole)));
    for (const std::string file : {"EventData.json", "Translations.json", "businesses/7.svg", "map/rival/17.svg"}) {
        // Only the first character of the name changes, as in "_ventData.json". The length stays
        // the same, so the bundle still opens and the file is merely not found under its name.
        const auto renamed = AssetBundle::Open("duel", engine::ReplaceAll(whole, file, "_" + file.substr(1)));
        EXPECT_ANY_THROW(EventData::Read(*renamed)) << file;
    }
}

TEST(EventCountdown, ShowsTheTwoLargestUnits) {
    // 3545 seconds are 59 minutes and 5 seconds. Time that has run out, here by 7 seconds, shows
    // as zero and not as a negative.
    for (const auto& [seconds, text] :
         {std::pair{26 * 3600, "1d 02h"}, {5 * 3600 + 540, "5h 09m"}, {3545, "59m 05s"}, {-7, "00m 00s"}}) {
        EXPECT_EQ(FormatTimeLeft(seconds * engine::TICKS_PER_SECOND), text);
    }
}

}  // namespace
}  // namespace game
