#pragma once

#include "engine/Component.h"
#include "engine/Instances.h"
#include "engine/JsonFwd.h"
#include "engine/Time.h"
#include "rewards/cards/CardTypes.h"
#include "ui/widgets/TextButton.h"

namespace game {

class PopUpEventPlacements;
class PopUpWeeklyPlacements;
class RanksWindow;
class UserProfileWindowHandler;
struct WeeklyResults;

/// The way in to everything about other players: the leaderboards, a player's card, and the results
/// of a week or an event. It pays out a week's prizes, once.
class RanksManager : public engine::Component, public engine::Singleton<RanksManager> {
public:
    RanksManager();

    void ShowWindow();
    /// Forgets every row fetched, as when the player's name has changed.
    void ResetRanks();
    /// The event's two boards in place of the main and weekly ones, or back.
    void ShowEventTabs(bool inEvent);
    void ShowRank(int rank);

    /// Asks the server for that player's card, and shows it.
    void GetUserProfile(const std::string& username);

    void UpdateWeeklyEndTimestamp(engine::Ticks ticks);
    /// Pays and shows the week's results, if some are waiting and no event is being played.
    void CheckOpenWeeklyPopUp();
    /// A week's results have come and are not yet paid.
    static bool AreWeeklyResultsWaiting();
    /// Shows the last results again, and pays nothing.
    void OpenOldWeeklyPopUp() { OpenWeeklyPopUp(false); }
    /// A fresh draw of the cards that a place in that band wins. They are not granted.
    static CardIds GetWeeklyPatentRewardFromIndex(int band);

    /// On the town's strip. Its caption is the player's rank.
    TextButton& openBtn = Add<TextButton>("Open", "", [this] { ShowWindow(); });
    RanksWindow& window;
    /// For the end of an event to fill and show.
    PopUpEventPlacements& eventPopUp;

private:
    void GetUserProfileCallback(const engine::Json& reply);
    void OpenWeeklyPopUp(bool grantRewards);
    static CardIds grantWeeklyRewards(const WeeklyResults& results);

    PopUpWeeklyPlacements& weeklyPopUp;
    UserProfileWindowHandler& profileCard;
};

}  // namespace game
