/*
 * Carries the player into an event and back again. Joining goes from the question to the server's
 * reply, then to the download, the reading of the bundle and at last SwitchEventMode, and it may
 * stop at each of these stages. SwitchEventMode makes the change itself: it saves the old mode,
 * sets the managers up for the new one, and loads the record into them. The way back needs neither
 * server nor download, and goes to SwitchEventMode directly.
 */
#include "events/EventModeSwitch.h"

#include "core/GameManager.h"
#include "core/moves/Restarts.h"
#include "core/saving/LocalSaves.h"
#include "core/saving/RecordInstaller.h"
#include "economy/EconomyData.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "events/EventAnnouncer.h"
#include "events/EventBundles.h"
#include "events/EventCalendar.h"
#include "events/EventDataManager.h"
#include "events/EventEnding.h"
#include "services/network/NetworkRequests.h"
#include "services/network/ServerPrefs.h"
#include "ui/popups/PopUpManager.h"
#include "ui/skins/DVS_SkinApplic_Manager.h"
#include "ui/windows/LoadingOverlay.h"

namespace game {
namespace {

void refreshSkin() {
    DVS_SkinApplic_Manager::Instance().SetCurrentSkin(false);
}

/// Makes the event's part of the record if there is none, and marks it with the run that is being played.
void prepareSubRecord(const std::string& code) {
    auto& modes = GameManager::Instance().progressData.eventModeProgressData;
    // A player who comes back to an event finds their earlier progress here, and only a first
    // visit starts with an empty part.
    if (!modes.contains(code)) {
        // The row count is the installed economy's, so the event's tables must be in place by now.
        // Otherwise the new part would be sized for the mode being left.
        const int rows = Economy::Data().businesses.areas.front().RowCount();
        modes[code].InitBusinesses(rows);
        modes[code].InitManagers(OutlawTables::SlotCount(rows));
    }
    // The announced run's id belongs to the announced event alone. A part for another event keeps
    // the id it has.
    if (code == AnnouncedEvent()) modes[code].eventServerId = AnnouncedRun();
}

}  // namespace

void EventModeSwitch::ShowEventPopup() {
    PopUpManager& popUps = PopUpManager::Instance();
    if (!GameManager::Instance().IsDefaultMode()) {
        const auto leave = [this] {
            PopUpManager::Instance().ClosePopUp();
            ChangeEventMode(DEFAULT_EVENT_MODE);
        };
        popUps.ShowPopUp(leave, "Go back", "Do you want to go back to the main game?");
        return;
    }

    // The code is taken when the question is put, so a yes is for the event that the player was
    // shown, even if another has been announced since.
    const auto join = [this, code = AnnouncedEvent()] {
        PopUpManager::Instance().ClosePopUp();
        JoinEvent(code);
    };
    popUps.ShowPopUp(join, GetText(engine::Prefs().GetString(prefs::EVENT_NAME)), "Switch to the event?");
    popUps.ChangeYesButtonText("Let's go!");
    popUps.ChangeNoButtonText("Later");
}

void EventModeSwitch::JoinEvent(const std::string& code, engine::Action onAccepted) {
    const auto onReply = [this, code, onAccepted](const engine::Json& reply) {
        if (reply.contains("error")) {
            return engine::LogInfo("error on opening event : {}", engine::AsText(reply.at("error")));
        }
        // The event may have ended while the reply was on its way.
        if (!IsEventRunning() || code != AnnouncedEvent()) return;
        // This runs while the old mode is still current. The download or the reading may yet fail
        // after it, so it does not mean that the event has been entered.
        if (onAccepted) onAccepted();
        ChangeEventMode(code);
    };
    NetworkRequests::Instance().RequestsPlayer.SwitchEventMode(Guard(onReply), code);
}

void EventModeSwitch::ChangeEventMode(const std::string& newMode) {
    GameManager& game = GameManager::Instance();
    if (newMode == DEFAULT_EVENT_MODE) return returnToMainGame();

    // Only the main game's screen can be dressed for an event.
    if (!game.IsDefaultMode() && (newMode != game.currentEventMode || game.forceNewEventVersion)) returnToMainGame();
    // The switch would close the notice of a rollback unread.
    if (LocalSaves::Instance().checkCheat(game.progressData.lastSaveTs)) return;
    // The download may take a while, so progress is saved before it begins. SwitchEventMode saves
    // again, which covers what is earned in the meantime.
    game.saveCurrentState();
    LoadDynamicEvent(newMode);
}

void EventModeSwitch::returnToMainGame() {
    GameManager& game = GameManager::Instance();
    // This has to be a copy, because the switch overwrites currentEventMode and the old code is
    // needed below to delete the bundles.
    const std::string oldMode = game.currentEventMode;
    // The flag is lowered at once and its old value kept for the end of the method. If it stayed
    // up, the next departure would announce an update again.
    const bool isOutdated = std::exchange(game.forceNewEventVersion, false);
    SwitchEventMode(DEFAULT_EVENT_MODE);
    // Results that came during the event could not be paid there, so they are looked for now.
    EventEnding::Instance().CheckEndEventRewardSoon();
    if (!isOutdated) return;

    // With both bundles gone, joining again has to fetch them anew. This waits until after the
    // switch, when the event is no longer being played.
    EventBundles::Instance().Delete(oldMode);
    PopUpManager::Instance().ShowPopUp("The event has been updated!\n\nJoin again!");
    PopUpManager::Instance().MakeOkBox();
}

void EventModeSwitch::LoadDynamicEvent(const std::string& code) {
    EventBundleShelf& shelf = EventBundles::Instance().data;
    LoadingOverlay& overlay = NetworkRequests::Instance().loadingOverlayNetwork;
    // A loaded bundle is answered at once, so there is no wait to cover.
    if (!shelf.IsLoaded(code)) overlay.StartLoading();
    shelf.Load(code, Guard([this, &shelf, &overlay, code](const AssetBundle* bundle) {
                   overlay.StopLoading(true);
                   if (bundle) return LoadEventData(code, *bundle);
                   // Deleting a bundle makes its download fail and also clears the request.
                   // Nothing received and no request therefore means that it was deleted on the
                   // way, which is no failure to tell the player about.
                   if (shelf.WasRequested(code)) ShowRefusal("event_load_failed");
               }));
}

void EventModeSwitch::LoadEventData(const std::string& code, const AssetBundle& bundle) {
    // A switch would lift the lock, and save a stand-in over the game that failed to load.
    if (LocalSaves::Instance().lockSaveForError) return ShowRefusal("event_load_failed");
    try {
        EventDataManager::Instance().createEventType(code, EventData::Read(bundle));
    } catch (const std::exception& error) {
        engine::LogError("The event {} cannot be played: {}", code, error.what());
        // Deleting also clears the request and the cached copy, so the next attempt downloads the
        // bundle again instead of meeting the same bad one.
        EventBundles::Instance().data.Delete(code);
        return ShowRefusal("event_load_failed");
    }
    SwitchEventMode(code);
}

// Serves both directions, and calls itself once at most. If an event cannot be set up, the main
// game is set up in its place, and that inner call does the loading, so the outer one returns. If
// the main game itself fails there is nothing to fall back on, and the method goes on to the load
// with saving locked.
void EventModeSwitch::SwitchEventMode(const std::string& newMode) {
    GameManager& game = GameManager::Instance();
    LocalSaves& saves = LocalSaves::Instance();
    WindowHandlerBase::HideAll();
    // It is still locked in the frame after a pause, and what the absence earned must not be lost.
    saves.isSaveFileUnlocked = true;
    game.saveCurrentState();

    const std::string oldMode = game.currentEventMode;
    try {
        // It lasts to the end of this block, and is gone before the handler below runs, so the
        // fallback switch starts without it.
        const SavesHeld held;
        // These steps depend on each other: setUpEventModeValues reads the current mode to choose
        // the tables, and prepareSubRecord sizes the new part by those tables.
        game.currentEventMode = newMode;
        refreshSkin();
        EventDataManager::Instance().setUpEventModeValues();
        if (!game.IsDefaultMode()) prepareSubRecord(newMode);
    } catch (const std::exception& error) {
        engine::LogError("Exception: {}", error.what());
        // The managers hold parts of two modes until a load has gone through.
        saves.lockSaveForError = true;
        if (!game.IsDefaultMode()) {
            SwitchEventMode(DEFAULT_EVENT_MODE);
            return ShowRefusal("event_load_failed");
        }
    }

    RecordInstaller::Instance().handleForceLoad(game.progressData, false);
    EventAnnouncer::Instance().UpdateEventNotificationHandlerSprite();
    // Loading the same mode over again sends nothing to the cloud.
    if (game.currentEventMode != oldMode) game.saveToCloud(false);
    // The first call came before the new mode's record was loaded, so the skin is set once more.
    refreshSkin();
}

}  // namespace game
