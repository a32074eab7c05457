/*
 * Winds up an event and pays for its results once they have come. Payment needs results that are
 * stored and not yet marked as paid, the main game as the current mode, and saves that can be
 * written. CheckEndEventReward also waits until no announcement is on the screen. A check that
 * comes too early changes nothing, so it may be repeated freely.
 */
#include "events/EventEnding.h"

#include "core/GameManager.h"
#include "core/saving/LocalSaves.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "events/EventAnnouncer.h"
#include "events/EventBundles.h"
#include "events/EventModeSwitch.h"
#include "events/EventRewards.h"
#include "services/network/ServerPrefs.h"

namespace game {

void EventEnding::EndEvent(const std::string& eventId) {
    GameManager& game = GameManager::Instance();
    game.saveCurrentState();
    // There is no joining again, in any version.
    game.forceNewEventVersion = false;
    if (game.currentEventMode == eventId) EventModeSwitch::Instance().ChangeEventMode(DEFAULT_EVENT_MODE);
    // The event has been left by now, so its bundle is not taken from under the mode being played.
    // The announcement's bundle stays.
    EventBundles::Instance().data.Delete(eventId);
    engine::Prefs().DeleteKey(prefs::EVENT_ASSET_BUNDLE_VERSION);

    EventAnnouncer::Instance().ShowEndEventInfoPopup();
    CheckEndEventReward();
}

void EventEnding::CheckEndEventReward() {
    if (!EventAnnouncer::Instance().IsPopUpVisible()) CheckEndEventAction();
}

void EventEnding::CheckEndEventRewardSoon() {
    Invoke(0, [this] { CheckEndEventReward(); });
}

void EventEnding::AskForResults() {
    CheckEndEventAction();
    GameManager::Instance().saveToCloud(false);
}

bool EventEnding::AreResultsWaiting() {
    const engine::Preferences& prefs = engine::Prefs();
    return prefs.HasKey(prefs::LAST_EVENT_DATA) && !prefs.GetBool(prefs::LAST_EVENT_RECEIVED_ALERT_REWARD);
}

void EventEnding::CheckEndEventAction() {
    if (!AreResultsWaiting()) return;
    if (!GameManager::Instance().IsDefaultMode() || !LocalSaves::Instance().CanSave()) return;
    engine::Preferences& prefs = engine::Prefs();
    try {
        EndEventAction(engine::ParseJson(prefs.GetString(prefs::LAST_EVENT_DATA)));
    } catch (const std::exception& error) {
        engine::LogError("The event's results cannot be read: {}", error.what());
    }
    // Set after a failure too, or results that cannot be read would be tried again at each check.
    // The early returns above leave it unset, so that results which only came at a bad moment go
    // on waiting.
    prefs.SetBool(prefs::LAST_EVENT_RECEIVED_ALERT_REWARD, true);
}

}  // namespace game
