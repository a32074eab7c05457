/*
 * Shows players their stored data, erases their progress, and asks for the deletion of their
 * account or calls it off. Erasing the main progress goes by way of the server, whose reply
 * carries a fresh record for startOverWith to install, while an event's progress is erased from
 * the local record and saved. The data page opens by its address, unless the server runs in
 * process: then it is fetched into a file, and the file is opened.
 */
#include "profile/accounts/PrivacyActions.h"

#include "core/GameManager.h"
#include "core/saving/CloudSync.h"
#include "core/saving/RecordInstaller.h"
#include "economy/pioneers/PioneersManager.h"
#include "economy/upgrades/UpgradeTabs.h"
#include "economy/upgrades/UpgradesManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/io/Files.h"
#include "engine/io/Shell.h"
#include "profile/Messages.h"
#include "rewards/daily/DailyCheckIn.h"
#include "services/network/NetworkRequests.h"
#include "ui/audio/GameManagerSoundHandler.h"
#include "ui/popups/PopUpManager.h"

namespace game {
namespace {

using engine::Json;

// The member is a text that itself holds JSON, so it is parsed a second time. "{}" passes the
// object check and "[]" does not. A failed parse, or a record that throws while it is built, gives
// nullopt as well.
std::optional<ProgressDataHandler> readRecord(const Json& member) {
    try {
        const Json stored = engine::ParseJson(engine::AsText(member));
        if (!stored.is_object()) throw std::invalid_argument("The new record is not a JSON object");
        return ProgressDataHandler(stored);
    } catch (const std::exception& error) {
        engine::LogError("Something went wrong: {}", error.what());
        return std::nullopt;
    }
}

/// False when it would not load, of which the player has then been told.
bool startOverWith(ProgressDataHandler fresh) {
    RecordInstaller& installer = RecordInstaller::Instance();
    // A running event is abandoned before the game is replaced.
    installer.abandonEvent();
    const bool loaded = installer.replaceGame(std::move(fresh), false);

    // These resets and finishReplacing also run when the load has failed; the result is only
    // handed on to the caller.
    UpgradesManager& upgrades = UpgradesManager::Instance();
    PioneersManager::Instance().SetHasUnlocked(false);
    upgrades.SetHasUnlocked(false);
    upgrades.GetCashUpgradesManager().ResetUI();
    upgrades.GetInvestorsUpgradesManager().ResetUI();
    GameManagerSoundHandler::Instance().ClosedPopUps();
    installer.finishReplacing();
    return loaded;
}

void onErased(const Json& reply) {
    // Without this member nothing is changed and nothing is shown.
    if (!reply.contains("progressErased")) return;
    std::optional<ProgressDataHandler> fresh = readRecord(reply.at("progressErased"));
    if (!fresh) return ShowMessage(GetText("eraseprogress_error"));

    WindowHandlerBase::HideAll();
    DailyCheckIn::Instance().ForgetBrokenStreak();
    GameManager& game = GameManager::Instance();
    // Set only around the replacement, and lowered before the early return, so that a failed load
    // does not leave it on.
    game.userErasedProgress = true;
    const bool loaded = startOverWith(std::move(*fresh));
    game.userErasedProgress = false;
    if (!loaded) return;

    PopUpManager::Instance().ShowPopUp([] { GameManager::Instance().closePopUp(); },
                                       GetText("eraseprogress_description"));
    PopUpManager::Instance().MakeOkBox("voucher_success_yeehaw");
}

}  // namespace

void PrivacyActions::OpenUserData() {
    const std::string url = BaseUrl() + "privacy/user-data?id=" + wire::PercentEncode(RequestsData::GetDeviceId());
    if (engine::Setting("server") == wire::IN_PROCESS_ORIGIN) {
        StartRoutine(fetchUserData(url));
    } else {
        engine::Desktop().OpenUrl(url);
    }
}

// The url is taken by value because the coroutine goes on after the caller's string is gone.
engine::Routine PrivacyActions::fetchUserData(std::string url) {
    const std::shared_ptr<engine::HttpTransfer> transfer = engine::Network().Send({.url = url});
    co_await engine::Until([&transfer] { return transfer->done; });
    if (!transfer->error.empty() || !engine::DataFolder().Write(USER_DATA_FILE, transfer->body)) {
        ShowMessage(GetText("privacy_userdata_error"));
        co_return;
    }
    const std::string path = engine::Setting("dataFolder") + "/" + USER_DATA_FILE;
    // Encoding the whole path turns its slashes into "%2F" too, so they are put back:
    // "data%2Fmy-data.json" becomes "data/my-data.json".
    engine::Desktop().OpenUrl("file://" + engine::ReplaceAll(wire::PercentEncode(path), "%2F", "/"));
}

void PrivacyActions::onEraseProgress() {
    NetworkRequests::Instance().RequestsPlayer.EraseProgress(Guard(onErased));
}

void PrivacyActions::onEraseEventProgress() {
    GameManager& game = GameManager::Instance();
    if (game.IsDefaultMode()) return;
    engine::LogInfo("onEraseEventProgress");
    // Copied before leaveEvent, since the name of the mode is still needed afterwards to erase its
    // entry.
    const std::string mode = game.currentEventMode;
    RecordInstaller::Instance().leaveEvent();
    // The part of the record that is being played cannot be taken away.
    if (!game.IsDefaultMode()) return;
    game.progressData.eventModeProgressData.erase(mode);
    game.saveCurrentState();
}

// The reply's flags tell when it will happen.
void PrivacyActions::FinalDeleteAcount() {
    NetworkRequests::Instance().RequestsPlayer.DeleteAccount(nullptr);
}

void PrivacyActions::CancelDeleteAccount() {
    NetworkRequests::Instance().RequestsPlayer.CancelDeleteAccount(Guard([](const Json& reply) {
        if (reply.contains("error")) return ShowMessage(GetText("privacy_canceldeleteaccount_error"));
        // The date is cleared only when the reply holds no error.
        CloudSync::Instance().deleteAccountDateTime.reset();
    }));
}

}  // namespace game
