/*
 * Gives event tests the steps they share: entering, leaving and coming back, earning towards a
 * milestone, hearing from the server and reading saved progress. The steps drive the screen
 * through Play() and the singleton managers directly, so they act on whichever mode is current.
 * enter() needs an open announcement, while rejoin() goes through the badge.
 */
#pragma once

#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "economy/outlaws/OutlawsManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/Json.h"
#include "store/ShopManager.h"
#include "support/GameTest.h"

#include <numeric>

namespace game {

/// Unless a test moves the calendar, the duel is running and has twelve hours to go.
class Events : public GameTest {
protected:
    // Thirteen hours in seconds, one more than the duel has left.
    static constexpr double PAST_THE_END = 13 * 3600;

    /// From the open announcement.
    void enter() { Play("tap Event/Info/Yes\n wait-for EventScene/Screen\n wait 1"); }
    void join() {
        Play("include events/announced.inc");
        enter();
    }
    void leave() { Play("tap Event/Badge/Open\n tap PopUps/PopUp/Yes\n wait 1\n" + CLOSE_NEWSPAPER); }
    void rejoin() {
        // Waits for the badge first because it may follow a restart, and clears a newspaper on
        // both sides of the switch.
        Play("wait-for Event/Badge/Open\n" + CLOSE_NEWSPAPER +
             "tap Event/Badge/Open\n tap PopUps/PopUp/Yes\n wait-for EventScene/Screen\n wait 1\n" + CLOSE_NEWSPAPER);
    }
    /// Any reply will do to hear the server's news.
    void askServer() {
        game().saveToCloud(false);
        Wait(1);
    }
    /// Earns enough for that share of the milestone's target.
    void earn(double share) {
        PioneersManager& pioneers = PioneersManager::Instance();
        MoneyHandler& money = MoneyHandler::Instance();
        // The goal counts from the last reset: with 100 pioneers by then and a target of 1000, a
        // share of 0.5 aims at 600. Lifetime profits are taken off below, so a repeated call tops
        // up to the goal instead of adding the share again.
        const double goal = pioneers.eventCurve.PioneersForProfits(money.TotalCashLastReset.Amount()) +
                            share * pioneers.currentData.TargetPioneers.Amount();
        money.AddCash(pioneers.eventCurve.ProfitsForPioneers(goal) - money.LifetimeProfits.Amount());
        Wait(1);
    }
    void hireFirstManager() {
        MoneyHandler::Instance().AddCash(OutlawsManager::Instance().Managers().front()->Cost);
        OutlawsManager::Instance().SetManagersBought({1});
        Wait(1);
    }
    void sendResults(const std::string& run, const std::string& code, double profits) {
        const engine::Json place{{"rank", 1}, {"points", profits}, {"weeklyPoints", 1}};
        const engine::Json results{
            {"event_id", run},
            {"event_code", code},
            {"totalWeeklyPoints", 2},
            {"ranks", {{"profits", place}, {"milestones", {{"rank", 7}, {"points", 1}, {"weeklyPoints", 1}}}}}};
        Wire().Amend("player/save", {{"alerts", {{{"alert_id", 2}, {"data", results}}}}});
        askServer();
    }

    static GameManager& game() { return GameManager::Instance(); }
    // Gives a reference into the live progress, so tests can alter a record through it. The mode
    // must already have one, since at() throws otherwise.
    static EventModeProgressData& saved(const char* mode) { return game().progressData.eventModeProgressData.at(mode); }
    static int cards() { return std::reduce(saved("default").CardAmounts.begin(), saved("default").CardAmounts.end()); }
    static int gold() { return ShopManager::Instance().CurrentGold(); }
    static int trophies(const char* band) { return game().progressData.trophiesEarned["event.profits"][band]; }

    // Conditional, because the newspaper does not appear after every switch.
    const std::string CLOSE_NEWSPAPER = "if Game/Absences/Newspaper tap Game/Absences/Newspaper/Continue\n";
};

}  // namespace game
