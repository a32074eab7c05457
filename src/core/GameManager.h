#pragma once

#include "core/record/ProgressDataHandler.h"
#include "engine/Component.h"

namespace game {

class LoadingOverlay;
class ManagerBase;

/// The hub of the main scene. It holds the record and the mode, and starts the game. The work is
/// done by its children, each of which has an Instance of its own:
///
///   LocalSaves, CloudSync    saving, the daily login, the sync prompt, the idle and update windows
///   RecordInstaller          from the record into the managers and back
///   Absences                 pause, resume and offline profit
///   TownMoves, EventMoves    resets and moves
///   Relays                   what one feature's change means for the others
class GameManager : public engine::Component, public engine::Singleton<GameManager> {
public:
    GameManager();

    bool IsDefaultMode() const { return currentEventMode == DEFAULT_EVENT_MODE; }
    /// The part of the record for the mode being played. Do not keep it: a load replaces it.
    EventModeProgressData& ModeData() { return progressData.eventModeProgressData.at(currentEventMode); }
    /// An analytics event's name as it is in this mode: in an event, the event's code comes first.
    std::string WithModePrefix(const std::string& eventName) const;
    /// Every manager in the scene, in the scene's order.
    const std::vector<ManagerBase*>& Managers() const { return managers; }

    /// Saves on this device, unless saving is locked.
    void saveCurrentState();
    /// The same, and posts the record. With `force` the server takes it whatever copy it has.
    void saveToCloud(bool force);
    /// Closes the generic pop-up, and lets a question that was waiting for it be asked.
    void closePopUp();

    ProgressDataHandler progressData;
    std::string currentEventMode = DEFAULT_EVENT_MODE;
    /// A newer version of the running event is waiting, so its next reset leaves for the main game.
    bool forceNewEventVersion = false;
    /// A login has been answered since the day began.
    bool requestedLogInToday = false;
    /// False from a pause until the frame after it: cycles that end meanwhile are paid as offline profit.
    bool RegisterProfits = true;
    /// Resets of every kind in the current mode.
    int resetsCount = 0;
    /// The game is reloading after the player erased it, so quitting must save nothing.
    bool userErasedProgress = false;
    engine::Ticks gameStartTime = 0;

    /// After a move to the next town.
    engine::Event<> ResetEvent;
    /// After a record was installed, or a card of the day bought.
    engine::Event<> UpdatePatentDailyPurchasesEvent;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void setUpFirstArea();

    LoadingOverlay& loadingOverlayAds;
    std::vector<ManagerBase*> managers;
};

}  // namespace game
