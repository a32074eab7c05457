/*
 * Settles the results of a finished event run. They are parsed first and checked against the event
 * ids already collected; only then do the cards, the best profits and a possible trophy go into
 * the progress data, which is saved. The window comes last, so it reports a payment that the
 * record already holds. A run without profits gets a plain farewell, and one with profits gets the
 * placements window, with texts chosen by the trophy thresholds.
 */
#include "events/EventRewards.h"

#include "core/GameManager.h"
#include "core/InfiniteNumber.h"
#include "core/saving/LocalSaves.h"
#include "engine/Maths.h"
#include "profile/ranks/RanksManager.h"
#include "profile/ranks/Results.h"
#include "profile/ranks/ResultsPopUps.h"
#include "rewards/cards/CardsManager.h"
#include "rewards/trophies/EventMilestoneTrophies.h"
#include "ui/popups/PopUpManager.h"

#include <algorithm>

namespace game {
namespace {

/// What the results say above and below the trophies.
struct Verdict {
    std::string top;
    std::string bottom;
};

// Both texts stay empty if the trophies list has no entry for the event's code. Otherwise the
// first and last thresholds decide, so the list must be filled and ascending: with thresholds from
// 100 to 1000, profits of 99 miss every trophy, 100 to 999 give the mixed text, and 1000 gives the
// text for the full set.
Verdict verdictOn(const EventResults& results) {
    const EventMilestoneTrophies* trophies = EventMilestoneTrophiesList::Instance().Find(results.eventCode);
    if (!trophies) return {};

    const double profits = results.profits.points;
    if (profits < trophies->milestoneProfitsList.front()) {
        return {
            "Hey there ambitious Pioneer!\n\nThis event is over and you did a great job.\n\nSadly though you didn't "
            "manage to collect any of the trophies, but that's ok, you can show 'em who's Boss at the next event!",
            "Above you can see a list of all the Trophies you missed!"};
    }
    return {
        "Hey there ambitious Pioneer!\n\nThis event is over and it looks like you did a great job collecting those "
        "shiny Trophies.\n\nYou made a total of " +
            InfiniteNumber(profits).ToStringMinimal("n2", false, 3) + " profits during the event!\n\n",
        profits >= trophies->milestoneProfitsList.back()
            ? "Above you can see a list of all the Trophies you collected!"
            : "Above you can see a list of all the Trophies you collected and those that you didn't manage to get "
              "this time around!"};
}

/// In one save with the note that it has been paid, so that no crash can lose it or pay it twice.
CardIds grant(const EventResults& results) {
    GameManager& game = GameManager::Instance();
    ProgressDataHandler& record = game.progressData;
    CardIds cards = RanksManager::GetWeeklyPatentRewardFromIndex(RankBand(results.profits.rank));
    {
        // The braces destroy this before saveCurrentState is called below, and by then the cards,
        // the event id, the best profits and the trophy are all in place.
        const SavesHeld held;
        CardsManager::Instance().AddCards(cards);
        record.eventRewardsCollected.push_back(results.eventId);
        // By the event and not by the run, as that is how the desk finds its trophies.
        double& best = record.eventsParticipatedProfits[results.eventCode];
        // A weaker later run does not lower the record: 500 after 800 leaves 800.
        best = std::max(best, results.profits.points);
        // The milestone results can be absent, so they are tested before they are read. A run
        // without profits earns no trophy, whatever its rank.
        if (results.profits.points > 0 && results.milestones) {
            engine::AddSaturated(record.trophiesEarned["event.profits"][RankBandName(results.milestones->rank)], 1);
        }
    }
    game.saveCurrentState();
    return cards;
}

void showFarewell() {
    PopUpManager::Instance().ShowPopUp(
        "The latest event has ended!",
        "Howdy Partner!\n\nOur fantastic event has come to an end..but don't be sad, there will be another one "
        "soon!\n\nWe wish you good luck and fortune in your Dustvale travels!");
    PopUpManager::Instance().HideNoButton();
    PopUpManager::Instance().ChangeYesButtonText("OK!");
}

}  // namespace

void EndEventAction(const engine::Json& alertData) {
    const EventResults results = EventResults::Read(alertData);
    // A repeated alert for the same event id ends here, before any payment or window.
    if (std::ranges::count(GameManager::Instance().progressData.eventRewardsCollected, results.eventId) > 0) return;

    const CardIds cards = grant(results);
    // The payment is already saved at this point, so this choice affects only what is shown.
    if (results.profits.points <= 0) return showFarewell();

    const auto [top, bottom] = verdictOn(results);
    PopUpEventPlacements& popUp = RanksManager::Instance().eventPopUp;
    popUp.UpdateInfo(results, top, bottom, cards);
    popUp.Show();
}

}  // namespace game
