/*
 * Carries out an event's reset and its move to the next milestone. Each public check first refuses
 * what the run does not allow, then gives way to a newer version of the event, and otherwise asks
 * the server. The reply reaches the function built by onceAllowed, which checks again because the
 * run may have changed meanwhile, and only then calls resetGameEvent.
 */
#include "core/moves/EventMoves.h"

#include "core/GameManager.h"
#include "core/MoneyHandler.h"
#include "core/moves/Restarts.h"
#include "core/saving/LocalSaves.h"
#include "core/saving/RecordInstaller.h"
#include "economy/businesses/BusinessesManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/Json.h"
#include "profile/ranks/ScoreHandler.h"
#include "services/network/NetworkRequests.h"
#include "store/ShopManager.h"

namespace game {
namespace {

// Milestones count from 0: of 5, number 4 is the last, as 4 + 1 reaches 5.
bool isLastMilestone() {
    return CurrentTown() + 1 >= MilestoneCount();
}

/// A reset is the moment at which a newer version of the event takes over.
bool leaveForNewVersion() {
    if (!GameManager::Instance().forceNewEventVersion) return false;
    RecordInstaller::Instance().leaveEvent();
    return true;
}

void resetGameEvent(bool withGold, bool goWest) {
    GameManager& game = GameManager::Instance();
    MoneyHandler& money = MoneyHandler::Instance();
    {
        const SavesHeld held;
        CountReset();
        // The price belongs to the milestone being left, so it is read before the managers are
        // told to move: leaving milestone 2 costs 15000 + 2000 = 17000.
        if (withGold) ShopManager::Instance().UseUpGold(EventMoves::GetGoldCostOfReset(CurrentTown()));
        goWest ? money.Reset(withGold) : money.SoftReset(withGold);
        for (ManagerBase* manager : game.Managers()) {
            goWest ? manager->GoWestEvent(withGold) : manager->ResetEvent(withGold);
        }
        FinishReset(withGold);
    }
    game.saveToCloud(false);
    ScoreHandler::Instance().ShowNewScore();
    BusinessesManager::Instance().updateBeltUI(false);
}

}  // namespace

void EventMoves::CheckResetEvent(bool withGold) {
    if (GameManager::Instance().IsDefaultMode()) return;
    if (PioneersManager::Instance().CanReset()) return ShowRefusal("cannot_reset_next_milestone");
    if (!leaveForNewVersion()) NetworkRequests::Instance().RequestsPlayer.EventReset(onceAllowed(withGold, false));
}

void EventMoves::CheckGoWestEvent(bool withGold) {
    if (GameManager::Instance().IsDefaultMode()) return;
    if (isLastMilestone()) return ShowRefusal("already_unlocked_milestones", "oops_button");
    if (!PioneersManager::Instance().CanReset()) return ShowRefusal("cannot_unlock_next_milestone_yet", "oops_button");
    if (!leaveForNewVersion()) NetworkRequests::Instance().RequestsPlayer.EventGoWest(onceAllowed(withGold, true));
}

std::function<void(const engine::Json&)> EventMoves::onceAllowed(bool withGold, bool goWest) {
    const GameManager& game = GameManager::Instance();
    // The mode and the count are copied when the request is made, while the game is read when the
    // reply comes. If two taps both noted 7 resets, the first reply makes it 8 and the second is
    // dropped.
    return Guard(
        [&game, withGold, goWest, mode = game.currentEventMode, resets = game.resetsCount](const engine::Json& reply) {
            // A second tap's reply finds the count of resets changed.
            if (reply.contains("error") || game.currentEventMode != mode || game.resetsCount != resets) return;
            // A move needs CanReset to be true and a plain reset needs it false; play during the
            // wait may have changed it.
            if (PioneersManager::Instance().CanReset() != goWest) return;
            if (withGold && !ShopManager::Instance().RequireGold(GetGoldCostOfReset(CurrentTown()))) return;
            resetGameEvent(withGold, goWest);
        });
}

}  // namespace game
