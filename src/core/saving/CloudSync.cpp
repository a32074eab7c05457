/*
 * Keeps the device's game and the server's copy in step. A timer saves on the device and then
 * posts the record or, before the day's login, logs in, and the login's reply comes back through
 * saveToCloud to post. While awaitsOwnRecord is set, between an identity change and the answer to
 * the load that follows, postRecord sends nothing. When the server reports that the copies differ,
 * its copy waits in tempProgressData until the player keeps one of the two. A blocked client gets
 * back through TryReconnect.
 */
#include "core/saving/CloudSync.h"

#include "core/GameManager.h"
#include "core/GameProgressStatics.h"
#include "core/saving/IdleOverlay.h"
#include "core/saving/LocalSaves.h"
#include "core/saving/RecordInstaller.h"
#include "core/saving/SyncPanelManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/io/Http.h"
#include "engine/io/Preferences.h"
#include "events/EventDataManager.h"
#include "profile/ProfileManager.h"
#include "profile/ranks/RanksManager.h"
#include "profile/settings/SettingsController.h"
#include "rewards/daily/DailyCheckIn.h"
#include "services/content/ContentBundles.h"
#include "services/content/GameDataHandler.h"
#include "services/network/NetworkRequests.h"
#include "services/network/ReplyFlags.h"
#include "services/network/ServerPrefs.h"
#include "ui/audio/GameManagerSoundHandler.h"
#include "ui/popups/PopUpManager.h"
#include "ui/windows/UpdateWindowHandler.h"

namespace game {

namespace {

using engine::Json;

void takeNews(const Json& reply, bool showNewsPopup) {
    GameDataHandler::Instance().SetNews(reply.at("news"));
    if (reply.contains("newsVersion")) {
        engine::Prefs().SetInt(prefs::NEWS_ASSET_BUNDLE_VERSION, AsBundleVersion(reply.at("newsVersion")));
    }
    ProfileManager::Instance().UpdateNews(GameDataHandler::Instance().News());
    if (showNewsPopup) ContentBundles::Instance().LoadNews();
}

void takeGameData(const Json& reply) {
    GameDataHandler& gameData = GameDataHandler::Instance();
    gameData.SetMapNames(reply.at("maps"));
    gameData.SetCardPaths(reply.at("cards"));
    engine::Prefs().SetInt(prefs::ASSET_BUNDLE_VERSION, AsBundleVersion(reply.at("cardsThumbVersion")));
    gameData.SaveState();
    // Comes after the reply's maps have been set, since the number of cities is worked out from
    // the number of maps.
    PioneersManager::Instance().CreateCitiesSupporters(gameData.GetMapsLength() * GameProgressStatics::CITIES_PER_MAP);
}

}  // namespace

// The badge is created on the save button, so saveButton must stay declared before
// saveNotification: members are initialised in the order of their declaration.
CloudSync::CloudSync()
    : syncPanel(Add<SyncPanelManager>("Sync")),
      updatePopUpWindow(Add<UpdateWindowHandler>("Update")),
      idleOverlay(AddHidden<IdleOverlay>("Idle", [this] { TryReconnect(); })),
      saveButton(AddHidden<engine::Button>("SaveButton", [] { PopUpManager::Instance().ShowSavePopUp(); })),
      saveNotification(saveButton.AddHidden("Badge")) {}

// Defined here because the header only forward-declares ProgressDataHandler, and the unique_ptr
// needs the full type to delete it.
CloudSync::~CloudSync() = default;

void CloudSync::OnCreate() {
    NetworkManagerAdapter& client = NetworkRequests::Instance().NetMan;
    client.PromptSyncResponseEvent.Subscribe(*this, &CloudSync::onPromptSyncResponse);
    client.UpdateGameEvent.Subscribe(*this, &CloudSync::onUpdateGame);
    syncPanel.KeepCloudEvent.Subscribe(*this, &CloudSync::onKeepCloud);
    syncPanel.KeepLocalEvent.Subscribe(*this, &CloudSync::onKeepLocal);
    // The start counts as a save, so the first timed one comes 300 seconds later.
    lastSaveToCloudTs = engine::Now();
    nextTsToSave = lastSaveToCloudTs + SAVE_PERIOD;
}

void CloudSync::OnUpdate() {
    const engine::Ticks now = engine::Now();
    // A clock that was turned back must not put the timer off.
    nextTsToSave = std::min(nextTsToSave, now + SAVE_PERIOD);
    if (now <= nextTsToSave) return;

    // Set again before the work, so a post that gets no answer is repeated after a full period and
    // not on the next update.
    nextTsToSave = now + SAVE_PERIOD;
    LocalSaves::Instance().TryToRecover();
    // A load that went unanswered is asked for again each period until one succeeds in clearing
    // the flag.
    if (awaitsOwnRecord) LoadAfterIdentityChange();
    saveToCloud(false);
    EventDataManager::Instance().checkCurrentEventInfo();
    NetworkRequests::Instance().NetMan.SendNextPostRequest();
}

void CloudSync::requestLogIn(engine::Action callback, bool showNewsPopup) {
    GameManager& game = GameManager::Instance();
    if (!engine::Network().IsReachable()) {
        ProfileManager::Instance().UpdateNews(GameDataHandler::Instance().News());
        return;
    }
    // The flag is set by the reply, not by the request, so a login that got no answer is tried
    // again at a later save.
    if (game.requestedLogInToday) return;

    LocalSaves::Instance().checkCheat(game.progressData.lastSaveTs);
    NetworkRequests::Instance().RequestsPlayer.Login(Guard([this, callback, showNewsPopup](const Json& reply) {
        onLoggedIn(reply, showNewsPopup);
        if (callback) callback();
    }));
}

void CloudSync::onLoggedIn(const Json& reply, bool showNewsPopup) {
    GameManager& game = GameManager::Instance();
    takeNews(reply, showNewsPopup);
    takeGameData(reply);
    game.progressData.familySize = engine::AsInt(reply.at("familySize"));

    // Must be set before saveToCloud, which would otherwise ask for another login instead of
    // posting. A reply that lacks a key read above throws before this point, and the login then
    // does not count.
    game.requestedLogInToday = true;
    saveToCloud(false);
    EventDataManager::Instance().checkCurrentEventInfo();
}

// The device save comes first, and its result decides only about posting: the login is requested
// even if that save failed. A forced call skips the login but still needs the save to have
// succeeded.
void CloudSync::saveToCloud(bool force) {
    GameManager& game = GameManager::Instance();
    const bool saved = LocalSaves::Instance().saveCurrentState();
    if (!force && !game.requestedLogInToday) {
        // The login's reply posts the record.
        requestLogIn(nullptr, true);
    } else if (saved) {
        postRecord(force);
    }
}

void CloudSync::postRecord(bool force) {
    // Holds for forced saves too, since the record in play still belongs to the old identity.
    if (awaitsOwnRecord) return;
    NetworkRequests::Instance().RequestsPlayer.Save(Guard([this](const Json&) { onSaved(); }),
                                                    GameManager::Instance().progressData.ToJsonStr(), force,
                                                    Precedence::Plain);
}

void CloudSync::SaveBeforeIdentityChange(engine::Action change) {
    // With no device save, or with the new identity's record still on its way, there is nothing
    // that may be posted, so the change is made at once.
    if (!LocalSaves::Instance().saveCurrentState() || awaitsOwnRecord) return change();
    // Asked for twice, it is made once. Should the server not take the game, the player is told and may try again.
    identityChange = std::move(change);
    const auto onStored = [this](const Json& reply) {
        // Taken out before the reply is looked at, so a failure clears it too. After two requests,
        // the first reply makes the later change or shows the pop-up, and the second reply finds
        // nothing left to do.
        const engine::Action made = std::exchange(identityChange, nullptr);
        if (IsFailure(reply)) {
            if (made) RequestsData::showNoInternetPopUp();
            return;
        }
        onSaved();
        if (made) made();
    };
    NetworkRequests::Instance().RequestsPlayer.Save(Guard(onStored), GameManager::Instance().progressData.ToJsonStr(),
                                                    false, Precedence::Awaited);
}

void CloudSync::LoadAfterIdentityChange() {
    // Set before the request goes out, so no save can slip in between. Only the answer to the load
    // clears it.
    awaitsOwnRecord = true;
    DailyCheckIn::Instance().ForgetBrokenStreak();
    LoadFromCloud([this] {
        awaitsOwnRecord = false;
        // The snapshot was of the old identity's game.
        LocalSaves::Instance().saveLastReset();
        CheckUserLastSave();
    });
}

// Counts the period from the server's answer: if a post is answered 10 seconds after the timer
// fired, the next timed save comes 310 seconds after that firing.
void CloudSync::onSaved() {
    lastSaveToCloudTs = engine::Now();
    nextTsToSave = lastSaveToCloudTs + SAVE_PERIOD;
    saveNotification.SetActive(false);
    RanksManager::Instance().CheckOpenWeeklyPopUp();
}

void CloudSync::LoadFromCloud(engine::Action callback) {
    NetworkRequests::Instance().RequestsPlayer.Load(Guard([callback](const Json&) {
        SettingsController::Instance().updateUsername();
        if (callback) callback();
    }));
}

void CloudSync::CheckUserLastSave() {
    saveButton.SetActive(engine::Prefs().HasKey(prefs::ORVANEL_ID) || engine::Prefs().HasKey(prefs::FACEBOOK_ID));
    // The threshold equals the save period, so the dot appears once a timed save is due or has
    // gone unanswered. It is worked out only when this method is called, and onSaved clears it.
    saveNotification.SetActive(engine::Now() - lastSaveToCloudTs >= SAVE_PERIOD);
}

void CloudSync::ShowUpdateGameWindow() {
    updatePopUpWindow.Show();
}

// Only forced requests get past the blocked client. Either answer puts this device back in play.
void CloudSync::TryReconnect() {
    LocalSaves& saves = LocalSaves::Instance();
    saves.saveCurrentState();
    // Shared by the load and the save below. The overlay stays up until one of them is answered.
    const auto reconnected = Guard([this](const Json&) {
        HideIdleOverlay();
        WindowHandlerBase::HideAll();
    });
    const PlayerRequests& requests = NetworkRequests::Instance().RequestsPlayer;
    // A game that may not be saved here may not take the place of the server's copy either, so that comes back.
    if (saves.IsLocked()) return requests.Load(reconnected, Precedence::Forced);
    // The server keeps its own copy if this one is behind it or is another game.
    requests.Save(reconnected, GameManager::Instance().progressData.ToJsonStr(), false, Precedence::Forced);
}

// The reply that would have unblocked the client may have been lost.
void CloudSync::HideIdleOverlay() {
    idleOverlay.SetActive(false);
    NetworkRequests::Instance().NetMan.StopBlocking();
}

void CloudSync::onPromptSyncResponse(const Json& reply) {
    HideIdleOverlay();
    // Other windows make way for the sync panel, but the cheat pop-up has to stay readable.
    if (!LocalSaves::Instance().IsShowingCheatPopUp()) WindowHandlerBase::HideAll();
    // The lookup, the parsing and the reading are all inside the try, so a missing latestSave is
    // handled like a damaged one.
    try {
        tempProgressData =
            std::make_unique<ProgressDataHandler>(engine::ParseJson(engine::AsText(reply.at("latestSave"))));
    } catch (const std::exception& error) {
        engine::LogError("The server's copy of the game cannot be read: {}", error.what());
        // A throw leaves the pointer as it was, so a copy from an earlier prompt has to be dropped
        // here or it would be offered as the current one.
        tempProgressData.reset();
    }
    // The second argument is null when the server's copy could not be read.
    syncPanel.UpdateSyncStatuses(GameManager::Instance().progressData, tempProgressData.get());
    syncPanel.Show();
}

void CloudSync::onKeepLocal() {
    syncPanel.Hide();
    // Forced, so the player's choice is posted even before the day's login.
    saveToCloud(true);
}

// Requires that the last prompt brought a readable copy, since tempProgressData is dereferenced
// below.
void CloudSync::onKeepCloud() {
    syncPanel.Hide();
    GameManagerSoundHandler::Instance().KeepCloudSave();
    RecordInstaller& installer = RecordInstaller::Instance();
    installer.abandonEvent();
    // finishReplacing follows whether or not the copy was installed; the result only decides about
    // the confirmation at the end.
    const bool installed = installer.replaceGame(*tempProgressData, false);
    installer.finishReplacing();
    // A copy from the future has been rolled back, and the player is reading why.
    if (!installed || LocalSaves::Instance().IsCheat()) return;

    PopUpManager& popUps = PopUpManager::Instance();
    popUps.ShowPopUp([] { GameManager::Instance().closePopUp(); }, GetText("sync_keepcloud_desc"));
    popUps.MakeOkBox("voucher_success_yeehaw");
}

}  // namespace game
