#include "services/OrvanelStartup.h"

#include "core/offline/OfflineProfitHandler.h"
#include "core/saving/LocalSaves.h"
#include "core/startup/StartupScenes.h"
#include "engine/Log.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "engine/io/Shell.h"
#include "services/network/ServerPrefs.h"
#include "store/ads/AdsManager.h"

namespace game::OrvanelStartup {
namespace {

void clearPreferencesOfOtherVersion() {
    const std::string& version = engine::Setting("version");
    // Any difference counts, a step back to an older version included. With nothing stored, the
    // default stands in for the version, so a first launch normally goes through the clearing too.
    if (engine::Prefs().GetString(VERSION_PREF, "0.00.0") == version) return;
    // Results that were signed for but not yet paid are with nobody else: the server has forgotten them.
    engine::Prefs().DeleteAllExcept({LocalSaves::LAST_SAVE, LocalSaves::LAST_RESET, LocalSaves::UNREADABLE_SAVE,
                                     LocalSaves::UNREADABLE_RESET, LocalSaves::UNPLAYABLE_EVENTS, prefs::ORVANEL_ID,
                                     prefs::FACEBOOK_ID, prefs::UID, prefs::RECEIPTS, prefs::LAST_WEEKLY_DATA,
                                     prefs::LAST_WEEK_RECEIVED_ALERT_REWARD, prefs::LAST_EVENT_DATA,
                                     prefs::LAST_EVENT_RECEIVED_ALERT_REWARD, USER_SELECTED_PROGRESS_ID,
                                     OfflineProfitHandler::PREFS_KEY_FIRST_TIMER});
    // VERSION_PREF is not among the kept names, so it has to be written after the deletion.
    // Written before, it would be lost and the next launch would clear everything again.
    engine::Prefs().SetString(VERSION_PREF, version);
}

}  // namespace

void Run() {
    for (const char* service : {"store", "adverts", "attribution", "analytics", "social sign-in", "games service"}) {
        engine::LogInfo("Using the local stand-in for: {}", service);
    }
    clearPreferencesOfOtherVersion();
    // The other services are made on first use.
    StartAdverts();
    engine::Desktop().KeepScreenAwake(true);
}

}  // namespace game::OrvanelStartup
