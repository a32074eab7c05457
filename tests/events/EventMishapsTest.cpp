/*
 * Upsets a game in the middle of an event with cloud copies, clock changes, failed loads, kills
 * and double taps, and checks that town and event each keep their own progress. Tests put a known
 * sum in town and enter the event, which leaves the town in the "default" entry of progressData
 * while the same singleton managers serve the event. Failures come from handlers that throw while
 * a mode is being set up. Progress that an event's map cannot hold moves to the UNPLAYABLE_EVENTS
 * preference, which a parameterised suite tries at the edges of the maps.
 */
#include "EventsFixture.h"
#include "core/moves/Restarts.h"
#include "core/saving/CloudSync.h"
#include "core/saving/LocalSaves.h"
#include "economy/businesses/BusinessesManager.h"
#include "engine/io/Preferences.h"
#include "events/EventCodes.h"
#include "events/EventModeSwitch.h"
#include "profile/accounts/PrivacyActions.h"
#include "rewards/boosters/SackBonusHandler.h"
#include "rewards/cards/CardsManager.h"
#include "store/dancer/AdsPanelHandler.h"
#include "ui/tutorial/TutorialsManager.h"
#include "wire/Form.h"

#include <fmt/format.h>

namespace game {
namespace {

/// What else may happen to a game while an event is being played.
class EventMishaps : public Events {
protected:
    static double cash() { return MoneyHandler::Instance().Cash.Amount(); }
    static double income() { return BusinessesManager::Instance().GetProfitsPerSecondForRunningBusinesses(); }

    /// Leaves a town that has this much cash and earns nothing, and makes a fortune in the event.
    void joinFromTownWith(double mainCash) {
        // The order matters: after enter() the same MoneyHandler holds the event's cash, so the
        // town's sum has to go in first, and what earn() adds belongs to the event.
        Play("include events/announced.inc");
        MoneyHandler::Instance().AddCash(mainCash);
        enter();
        earn(0.5);
    }
    /// Returns what the town earns in a second.
    double announceInEarningTown() {
        // The manager is hired before the event is entered, so the income returned is the town's.
        // Callers enter the event themselves.
        Play("include events/announced.inc");
        hireFirstManager();
        return income();
    }
    // Cash is compared exactly, which works only for a town that earns nothing. The name of the
    // first row and the ten paid levels show that the businesses were swapped back too, and not
    // the mode alone.
    void expectTownWith(double mainCash) {
        EXPECT_TRUE(game().IsDefaultMode());
        EXPECT_EQ(TextOf("Businesses/Rows/0/Open/Name"), "Outhouse");
        EXPECT_EQ(BusinessesManager::Instance().GetBusinessesPaidLevels().size(), 10U);
        EXPECT_EQ(cash(), mainCash);
    }
    // Checks the town twice, before and after a kill, so that a town which is right in memory but
    // wrong in the stored save still fails.
    void expectLastingTownWith(double mainCash) {
        Wait(1);
        expectTownWith(mainCash);
        Kill();
        Wait(1);
        expectTownWith(mainCash);
    }
    /// The game as it stands, but for the town's cash.
    static engine::Json copyWith(double mainCash) {
        // Going through JSON text gives a copy apart from the live progress. While the event is
        // played the town lives under "default", so changing its cash there marks the copy: a town
        // with 500 instead of 77 can only have come from it.
        engine::Json copy = engine::ParseJson(game().progressData.ToJsonStr());
        copy["eventModeProgressData"]["default"]["cash"] = mainCash;
        return copy;
    }
};

TEST_F(EventMishaps, KeepingTheCloudCopyPlaysItsTownAndPostsNothingOfTheOldGame) {
    joinFromTownWith(77);
    // The faked reply to the next save asks the player to choose between the two games, and
    // askServer() makes that save.
    Wire().Fake("player/save", {{"promptSync", true}, {"latestSave", copyWith(500)}});
    askServer();
    // Counted after the save that brought the question, so that only posts made by or after the
    // choice can raise the number.
    const std::size_t posted = Wire().Posted("player/save").size();
    Play("tap Game/Cloud/Sync/Cloud/Keep\n wait 0.5");
    EXPECT_EQ(Wire().Posted("player/save").size(), posted);
    expectLastingTownWith(500);
}

TEST_F(EventMishaps, AForcedCopyPlaysItsTown) {
    joinFromTownWith(77);
    // Unlike promptSync, forceLoad asks nothing: no tap follows, and the copy must replace the
    // game by itself, even in the middle of an event.
    Wire().Fake("player/load", {{"forceLoad", copyWith(500)}});
    CloudSync::Instance().LoadFromCloud();
    expectLastingTownWith(500);
}

TEST_F(EventMishaps, AClockTurnedBackLeadsToTheSnapshotsTownAndSaysWhy) {
    joinFromTownWith(77);
    // The snapshot is taken inside the event, so its town is the entry set aside at the join. The
    // 77 expected below must come from there and not from the event's fortune, which is the live
    // cash at this moment.
    LocalSaves::Instance().saveLastReset();
    // Two hours forward and one back leave the clock an hour behind the latest time played, but
    // still an hour after the snapshot.
    Play("skip 7200\n wait 1\n clock -3600\n away 1\n wait 0.5\n expect PopUps/PopUp");
    expectLastingTownWith(77);
}

TEST_F(EventMishaps, AClockTurnedBackOnTheWayInKeepsThePlayerInTown) {
    joinFromTownWith(77);
    leave();
    LocalSaves::Instance().saveLastReset();
    // The reply to the switch is held so that the clock turns back between the player's consent
    // and the server's answer. When the reply is let go, the switch must not carry on into the
    // event.
    Play("skip 7200\n wait 1\n hold-replies player/switch-event-mode\n tap Event/Badge/Open\n tap PopUps/PopUp/Yes");
    Play("clock -3600\n release-replies\n wait 1");
    EXPECT_TRUE(IsShown("PopUps/PopUp"));
    expectTownWith(77);
}

TEST_F(EventMishaps, ABundleThatNeverComesEndsTheWaitWithARefusal) {
    // The reply with the bundle is held and not released in this test, so passing time alone can
    // end the wait.
    Play("include events/announced.inc\n hold-replies Events/event_duel\n tap Event/Info/Yes\n wait 1");
    Play("expect Network/Busy\n skip 61\n wait 0.5\n expect-not Network/Busy\n expect PopUps/PopUp/Message *wagons*");
    EXPECT_TRUE(game().IsDefaultMode());
}

TEST_F(EventMishaps, AnEventThatCannotBeSetUpLeavesTheTownAsItWasAndSaysSo) {
    Play("include events/announced.inc\n tap Event/Info/No");
    // No event's tables can break the setting up, so the sack does, when the join ends its boost halfway.
    SackBonusHandler& sack = SackBonusHandler::Instance();
    // The sack does not come at a fixed time, so the loop lets five minutes pass per try, up to 50
    // tries, and stops once a catch has given a bonus. The assertion after it keeps the test from
    // going on without one.
    for (int tries = 0; tries < 50 && !sack.IsActiveBonus(); ++tries) {
        Play("skip 300\n wait 0.1\n tap Sack/Catch\n wait 1\n key back");
    }
    ASSERT_TRUE(sack.IsActiveBonus());
    // The handler throws only outside the town's mode, so it breaks the way into the event and
    // leaves the way back to town alone.
    sack.BonusChangedEvent.Subscribe(sack, [] {
        if (!game().IsDefaultMode()) throw std::runtime_error("A wheel came off");
    });
    const double mainCash = cash();
    // Saved just before the attempt, so that the stored town matches the one in memory and any
    // later difference in storage is the failed join's doing.
    game().saveCurrentState();
    const auto storedTown = [] {
        return engine::ParseJson(engine::Prefs().GetString(LocalSaves::LAST_SAVE))["eventModeProgressData"]["default"];
    };
    const engine::Json town = storedTown();

    Play("tap Event/Badge/Open\n tap PopUps/PopUp/Yes\n wait 1\n expect PopUps/PopUp/Message *wagons*");
    expectTownWith(mainCash);
    // Memory was checked above. This compares the stored save, which a join that failed halfway
    // could have overwritten with a mixture of both modes.
    EXPECT_EQ(storedTown(), town);
    Play("tap PopUps/PopUp/Yes");
    rejoin();
    EXPECT_EQ(game().currentEventMode, EVENT_MODE_DUEL);
}

TEST_F(EventMishaps, ProgressThatFailsToGoInForAnotherReasonIsKeptAndThePlayerIsToldToTryAgain) {
    join();
    // Hired inside the event, so the town pays nothing and still has no cash at the end. On
    // re-entry this manager is what makes BoughtOutlawEvent fire and the handler throw.
    hireFirstManager();
    leave();
    const EventModeProgressData stored = saved(EVENT_MODE_DUEL);
    OutlawsManager& outlaws = OutlawsManager::Instance();
    outlaws.BoughtOutlawEvent.Subscribe(outlaws, [](const OutlawHandler&) {
        if (!game().IsDefaultMode()) throw std::runtime_error("A wheel came off");
    });

    Play("tap Event/Badge/Open\n tap PopUps/PopUp/Yes\n wait 1\n expect PopUps/PopUp/Message *wagons*");
    expectTownWith(0);
    EXPECT_TRUE(saved(EVENT_MODE_DUEL) == stored);
    // Being put aside is for progress that cannot be played. A failure of another kind must leave
    // the record where it was, so that a second try can still find it.
    EXPECT_FALSE(engine::Prefs().HasKey(LocalSaves::UNPLAYABLE_EVENTS));
}

TEST_F(EventMishaps, AnErasedGameStaysErasedAndTakesTheEventWithIt) {
    joinFromTownWith(77);
    PrivacyActions::Instance().onEraseProgress();
    expectLastingTownWith(0);
    // The town at zero is not enough: a surviving event entry would let the player walk back into
    // progress that was to be erased.
    EXPECT_FALSE(game().progressData.eventModeProgressData.contains(EVENT_MODE_DUEL));
}

TEST_F(EventMishaps, ALessonWaitsForTheTown) {
    join();
    // Clears the flag and marks the Ranks lesson as done so that a further lesson is due. It must
    // stay away for two seconds in the event and appear after leaving.
    game().progressData.hidTutorial = false;
    TutorialsManager::Instance().SetTutorialsCompleted({static_cast<int>(TutorialsIds::Ranks)});
    Play("wait 2\n expect-not Tutorial/Overlay/Text");
    leave();
    Play("wait-for Tutorial/Overlay/Text");
}

TEST_F(EventMishaps, ACrashLosesNeitherModeNorACardWonInTheEvent) {
    joinFromTownWith(77);
    const double fortune = cash();
    // Two copies of card 8, won while the event is the current mode. They are read back in town
    // after the kill, since cards belong to the main game.
    CardsManager::Instance().AddCards({8, 8});
    Kill();
    Wait(1);
    // The game was killed in the event but comes up in town, so the event's fortune can be checked
    // only after rejoin().
    expectTownWith(77);
    EXPECT_EQ(CardsManager::Instance().CardAmounts().at(8), 2);
    rejoin();
    EXPECT_EQ(cash(), fortune);
}

TEST_F(EventMishaps, TheTownIsPaidItsOwnBonusesForTheTimeAwayAndNotTheEventsSack) {
    const double perSecond = announceInEarningTown();
    // Worth 1000 seconds of advert bonus, given in town before the event is entered, so it belongs
    // to the town and must be paid out with the absence.
    AdsPanelHandler::Instance().AddBonusTicks(1000 * engine::TICKS_PER_SECOND);
    const engine::Ticks left = engine::Now();
    enter();
    // The live cash is the event's by now, so the town's sum is read from its saved entry.
    const double before = saved("default").cash;
    Play("skip 3600\n wait 15");
    // An active sack in the event is the trap: if its boost reached the town, the income and the
    // payment checked below would both come out too high.
    SackBonusHandler& sack = SackBonusHandler::Instance();
    for (int tries = 0; tries < 50 && !sack.IsActiveBonus(); ++tries) {
        Play("skip 300\n wait 0.1\n tap Sack/Catch\n wait 1\n key back");
    }
    ASSERT_TRUE(sack.IsActiveBonus());

    Play("tap Event/Badge/Open\n tap PopUps/PopUp/Yes\n wait 0.5");
    const engine::Ticks away = engine::Now() - left;
    EXPECT_EQ(income(), perSecond);
    // Each second away earns the plain income, and the bonus earns it again for 1000 of them: 4000
    // seconds away pay 5000 times perSecond. The margin of ten seconds covers the moments around
    // the two switches.
    EXPECT_NEAR(cash() - before, (engine::ToSeconds(away) + 1000) * perSecond, 10 * perSecond);
    // Comparing only the first four characters lets the end of the countdown differ by the moments
    // between the payment and this reading.
    EXPECT_THAT(TextOf("Game/Absences/Newspaper/Info/Away"),
                testing::HasSubstr(engine::FormatCountdown(away).substr(0, 4)));
}

TEST_F(EventMishaps, AnAbsenceThatEndsInASwitchIsPaidOnce) {
    const double perSecond = announceInEarningTown();
    enter();
    leave();
    const double before = cash();
    Game().SetPaused(true);
    // The hour passes while the game is paused, so it counts as an absence that is settled on
    // return.
    Play("clock +3600");
    Game().SetPaused(false);
    // As a reply that waited through the pause does, before the rows have had a frame.
    EventModeSwitch::Instance().ChangeEventMode(EVENT_MODE_DUEL);
    Wait(1);
    leave();
    // Paid by both the return and the switch, the hour would come to 7200 times perSecond, far
    // outside the margin of 20 seconds.
    EXPECT_NEAR(cash() - before, 3600 * perSecond, 20 * perSecond);
}

TEST_F(EventMishaps, AnAdvertThatOutlastsTheEventDoublesNothingInTown) {
    joinFromTownWith(77);
    hireFirstManager();
    // The newspaper offers to double what the event earned in the hour away. The switch below
    // comes while the advert runs, so its reward falls due in a mode that did not earn it.
    Play("away 3600\n wait 1\n tap Game/Absences/Newspaper/Info/Watch\n wait 0.5");
    EventModeSwitch::Instance().ChangeEventMode(DEFAULT_EVENT_MODE);
    Wait(10);
    EXPECT_EQ(cash(), 77);
}

TEST_F(EventMishaps, FromOneEventToAnotherEachPaysOnceAndKeepsItsOwn) {
    joinFromTownWith(77);
    MoneyHandler::Instance().SetCash(5);
    // The railroad is new and starts from 0. The duel was left with the 5 set above and must still
    // have it after the railroad has been played. The switches go straight from event to event,
    // with no town between them.
    for (const auto& [code, before] : {std::pair{EVENT_MODE_RAILROAD, 0}, {EVENT_MODE_DUEL, 5}}) {
        EventModeSwitch::Instance().ChangeEventMode(code);
        Play("wait 1\n tap Businesses/Rows/0/Open/Tap\n skip 5\n wait 0.1\n expect EventScene/Screen/OpenMap");
        EXPECT_EQ(game().currentEventMode, code);
        // One tap and five seconds give one cycle's profit. A payment made twice, or in the wrong
        // mode, would break the exact sum.
        EXPECT_EQ(cash(), before + BusinessesManager::Instance().ActiveRows().front().GetProfitPerCycle());
    }

    // The server goes on to another event without a pause.
    Play(R"(server {"events": {"firstStart": "2026-05-07 00:00:00"}})");
    askServer();
    // The duel is no longer announced, so the server's answer alone must bring the player back,
    // with the town's cash untouched by three modes.
    expectTownWith(77);
    enter();
    EXPECT_EQ(game().currentEventMode, EVENT_MODE_RIVERBOAT);
}

TEST_F(EventMishaps, ADoubleTapMovesAndChargesOnce) {
    join();
    ShopManager::Instance().GrantFreeGold(40000);
    const int before = gold();
    earn(1.1);
    // With the reply held, both rounds of taps happen before the server has answered the first,
    // which is when a second move could slip in.
    Play("hold-replies player/event-go-west\n tap EventScene/Screen/OpenMap\n tap EventScene/Screen/Map/Window/Next");
    for (int tap = 0; tap < 2; ++tap) Play("tap EventScene/Screen/Map/Move/Gold\n tap PopUps/Cost/Yes");
    Play("release-replies\n wait 1");
    EXPECT_EQ(CurrentTown(), 1);
    // One move by gold from the first town costs 15000. The 40000 granted would pay for a second,
    // so lack of gold is not what prevents it.
    EXPECT_EQ(gold(), before - 15000);
}

/// Where a record from elsewhere may have an event's progress stand, against how many milestones that event's map has.
struct StoredProgress {
    const char* code;
    /// Of a calendar on which it is this event's turn.
    const char* firstStart;
    // Towns count from zero, so a map with 12 milestones holds towns 0 to 11 and 12 is the first
    // one off it.
    int milestones;
    int town;
};

// The text becomes the end of the test's name, as in event_duel_at_18, so it has to be unique and
// made of letters, digits and underscores.
void PrintTo(const StoredProgress& progress, std::ostream* out) {
    *out << progress.code << "_at_" << progress.town;
}

class EventProgressOnItsMap : public EventMishaps, public testing::WithParamInterface<StoredProgress> {
protected:
    static engine::Json putAside() {
        // The default is an empty list, so that size() can be asked even when nothing has been put
        // aside yet.
        return engine::ParseJson(engine::Prefs().GetString(LocalSaves::UNPLAYABLE_EVENTS, "[]"));
    }
};

TEST_P(EventProgressOnItsMap, PlaysWhereTheMapReachesAndIsPutAsideWhereItDoesNot) {
    const auto& [code, firstStart, milestones, town] = GetParam();
    Play(fmt::format(R"(server {{"events": {{"firstStart": "{} 00:00:00"}}}})", firstStart));
    joinFromTownWith(77);
    leave();
    // The town is changed in the saved record while the event is not being played, then stored, so
    // the next entry meets it as it would a record from another device.
    saved(code).cityIndex = town;
    game().saveCurrentState();
    const EventModeProgressData mainGame = saved("default");
    std::string& lastError = CurrentDevice().log.lastError;
    // Emptied here, so that an error found later was logged by the entry and not by the
    // preparations.
    lastError.clear();

    Play("tap Event/Badge/Open\n tap PopUps/PopUp/Yes\n wait 1");
    // A town on the map must play as stored and log nothing. The rest of the test is for a town
    // off the map.
    if (town < milestones) {
        EXPECT_EQ(game().currentEventMode, code);
        EXPECT_EQ(CurrentTown(), town);
        EXPECT_NE(TextOf("EventScene/Screen/Place/Open/Name"), "");
        EXPECT_EQ(lastError, "");
        EXPECT_TRUE(saved("default") == mainGame);
        return;
    }

    // Said once, on the way back to town, and never again.
    EXPECT_THAT(lastError, testing::HasSubstr("not on the map"));
    lastError.clear();
    Play("expect Game/Installer/Notice/Description *put aside*not deleted*afresh*\n wait 1");
    EXPECT_EQ(lastError, "");
    EXPECT_FALSE(IsShown("EventScene/Screen"));
    expectTownWith(77);
    // The detour into the event and back must leave the whole main game as it was, and not its
    // cash alone.
    EXPECT_TRUE(saved("default") == mainGame);
    EXPECT_FALSE(game().progressData.eventModeProgressData.contains(code));
    ASSERT_EQ(putAside().size(), 1U);
    EXPECT_EQ(putAside()[0]["mode"], code);
    EXPECT_EQ(putAside()[0]["progress"]["cityIndex"], town);

    Play("tap Game/Installer/Notice/Yes");
    expectLastingTownWith(77);
    // Still one after a kill and a second start: the record is not put aside again, and the list
    // survives the restart.
    EXPECT_EQ(putAside().size(), 1U);
    rejoin();
    EXPECT_EQ(game().currentEventMode, code);
    // With its old record out of the way, the event begins again at its first town.
    EXPECT_EQ(CurrentTown(), 0);
    EXPECT_NE(TextOf("EventScene/Screen/Place/Open/Name"), "");
    EXPECT_EQ(lastError, "");
}

TEST_F(EventMishaps, ProgressIsPutAsideBesideWhatWasBeforeWithTheOtherEventsKeptAndNoneOfItPosted) {
    joinFromTownWith(77);
    leave();
    EventModeSwitch::Instance().ChangeEventMode(EVENT_MODE_RAILROAD);
    Wait(1);
    leave();
    const EventModeProgressData railroad = saved(EVENT_MODE_RAILROAD);
    // The duel's map has 18 milestones, so town 40 is off it. The railroad's record stays valid
    // and must not be swept along.
    saved(EVENT_MODE_DUEL).cityIndex = 40;
    game().saveCurrentState();
    // An entry that was put aside before, for a third event. The new one must be added after it
    // without changing it.
    const engine::Json earlier{{"mode", EVENT_MODE_THEMEPARK}, {"progress", {{"cityIndex", 30}}}};
    engine::Prefs().SetString(LocalSaves::UNPLAYABLE_EVENTS, engine::WriteJson(engine::Json::array({earlier})));
    const std::size_t posted = Wire().Posted("player/save").size();

    Play("tap Event/Badge/Open\n tap PopUps/PopUp/Yes\n wait 1\n expect Game/Installer/Notice");
    const engine::Json aside = engine::ParseJson(engine::Prefs().GetString(LocalSaves::UNPLAYABLE_EVENTS));
    ASSERT_EQ(aside.size(), 2U);
    EXPECT_EQ(aside[0], earlier);
    EXPECT_EQ(aside[1]["progress"]["cityIndex"], 40);
    EXPECT_TRUE(saved(EVENT_MODE_RAILROAD) == railroad);
    const std::vector<wire::Fields> posts = Wire().Posted("player/save");
    // Without a new post the loop below would have nothing to check and would pass for no reason.
    ASSERT_GT(posts.size(), posted);
    for (std::size_t post = posted; post < posts.size(); ++post) {
        // A post is a list of name and value pairs, so the save is found by comparing the first of
        // each pair.
        const auto save = std::ranges::find(posts[post], "save", &std::pair<std::string, std::string>::first);
        ASSERT_NE(save, posts[post].end());
        const engine::Json modes = engine::ParseJson(save->second).at("eventModeProgressData");
        EXPECT_FALSE(modes.contains(EVENT_MODE_DUEL));
        EXPECT_TRUE(modes.contains(EVENT_MODE_RAILROAD));
    }
}

TEST_F(EventMishaps, ProgressWhoseAdvertBonusEndsAtNoDateIsPutAsideWithoutTheScreenReckoningWithIt) {
    joinFromTownWith(77);
    leave();
    // The lowest value that Ticks can hold. Taking the present time from it would overflow, so the
    // record has to be turned away before a countdown is made from it.
    saved(EVENT_MODE_DUEL).AdsData.AdExpirationTs = std::numeric_limits<engine::Ticks>::min();
    game().saveCurrentState();
    Play("tap Event/Badge/Open\n tap PopUps/PopUp/Yes\n wait 1\n expect Game/Installer/Notice/Description *put aside*");
    expectTownWith(77);
}

TEST_F(EventMishaps, AFailureAfterTheEventWentInLeavesForTownWithoutSavingHalfOfIt) {
    joinFromTownWith(77);
    leave();
    // Fires once the event is the current mode and throws there alone, so that the return to town
    // can succeed.
    game().UpdatePatentDailyPurchasesEvent.Subscribe(game(), [] {
        if (!game().IsDefaultMode()) throw std::invalid_argument("A wheel came off");
    });
    Play(
        "tap Event/Badge/Open\n tap PopUps/PopUp/Yes\n wait 1\n expect Game/Installer/Notice\n tap "
        "Game/Installer/Notice/Yes");
    expectLastingTownWith(77);
}

TEST_F(EventMishaps, AMainGameThatFailsOnTheWayBackIsWhatThePlayerIsTold) {
    Play("include events/announced.inc");
    // The town's own manager makes BoughtOutlawEvent fire when the town is brought back, which
    // gives the handler below its chance to throw.
    hireFirstManager();
    enter();
    leave();
    // Two things go wrong in turn: town 40 is off the duel's map, which sends the player home, and
    // then the town fails to load. The notice must tell of the second.
    saved(EVENT_MODE_DUEL).cityIndex = 40;
    game().saveCurrentState();
    OutlawsManager& outlaws = OutlawsManager::Instance();
    bool failing = false;
    outlaws.BoughtOutlawEvent.Subscribe(outlaws, [&failing](const OutlawHandler&) {
        if (failing && game().IsDefaultMode()) throw std::runtime_error("A wheel came off");
    });
    failing = true;

    Play("tap Event/Badge/Open\n tap PopUps/PopUp/Yes\n wait 1");
    Play("expect Game/Installer/Notice/Description *A wheel came off*Family ID*");
    // Saving is locked after a main game that failed to load, while the event's record put aside
    // before that failure is kept.
    EXPECT_TRUE(LocalSaves::Instance().IsLocked());
    EXPECT_EQ(engine::ParseJson(engine::Prefs().GetString(LocalSaves::UNPLAYABLE_EVENTS)).size(), 1U);
}

/// The first milestone past each event's map, the main game's last town of an area, and the event's own last milestone.
std::vector<StoredProgress> everyEventsEdges() {
    // The start dates lie a week apart, and each gives the turn to another event. The town is zero
    // here and is filled in below.
    const std::vector<StoredProgress> events{{EVENT_MODE_BANDTOUR, "2026-05-28", 12, 0},
                                             {EVENT_MODE_DUEL, "2026-05-21", 18, 0},
                                             {EVENT_MODE_RAILROAD, "2026-05-14", 18, 0},
                                             {EVENT_MODE_RIVERBOAT, "2026-05-07", 10, 0},
                                             {EVENT_MODE_THEMEPARK, "2026-04-30", 12, 0}};
    std::vector<StoredProgress> rows;
    // Each event is copied, so its town can be changed for every row. The duel gives towns 18 and
    // 59, which are put aside, and 17, which plays.
    for (StoredProgress event : events) {
        for (const int town : {event.milestones, 59, event.milestones - 1}) {
            event.town = town;
            rows.push_back(event);
        }
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(, EventProgressOnItsMap, testing::ValuesIn(everyEventsEdges()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
