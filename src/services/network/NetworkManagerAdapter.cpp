#include "services/network/NetworkManagerAdapter.h"

#include "core/GameManager.h"
#include "core/saving/CloudSync.h"
#include "core/saving/LocalSaves.h"
#include "core/saving/RecordInstaller.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "services/network/ReplyFlags.h"
#include "services/network/Requests.h"
#include "services/network/ServerPrefs.h"
#include "ui/popups/PopUpManager.h"
#include "ui/windows/LoadingOverlay.h"
#include "wire/Envelope.h"

namespace game {
namespace {

/// A request that stays unanswered for this long no longer holds up the queue.
constexpr engine::Ticks PATIENCE = 30 * engine::TICKS_PER_SECOND;

bool hasPath(std::string_view url, std::string_view path) {
    return url.ends_with(path) && url.substr(0, url.size() - path.size()).ends_with('/');
}

void showMaintenance() {
    if (PopUpManager* popUps = PopUpManager::TryInstance()) popUps->ShowMaintenancePopUp();
}

void showClockWarning() {
    PopUpManager* popUps = PopUpManager::TryInstance();
    if (!popUps) return;
    popUps->ShowPopUp(GetText("clockmachine_error_warning"));
    popUps->MakeNotice("ok_generic_caps_exclamation");
}

/// The server gives a reward again until a request shows it the receipt. Nothing when there is no
/// reward for this game to take.
std::optional<std::string> receiptOf(const engine::Json& reply) {
    if (!reply.contains("receipt") || !GameManager::TryInstance()) return std::nullopt;
    return engine::AsText(reply.at("receipt")) + ",";
}

bool hasSignedFor(const std::string& receipt) {
    return engine::Contains(engine::Prefs().GetString(prefs::RECEIPTS), receipt);
}

void signFor(const std::string& receipt) {
    constexpr std::size_t KEPT_LETTERS = 200;
    const std::string receipts = engine::Prefs().GetString(prefs::RECEIPTS);
    engine::Prefs().SetString(prefs::RECEIPTS, (receipt + receipts).substr(0, KEPT_LETTERS));
}

/// The callback that the client calls: one that nobody waits on hears only good replies.
ReplyCallback answering(ReplyCallback onComplete, Precedence precedence) {
    if (!onComplete || precedence == Precedence::Awaited) return onComplete;
    return [onComplete = std::move(onComplete)](const engine::Json& reply) {
        if (!IsFailure(reply)) onComplete(reply);
    };
}

void reportUnusable(const ReplyCallback& onComplete, const std::exception& error) {
    engine::LogError("Unusable reply: {}", error.what());
    if (onComplete) onComplete(FailedReply(error.what()));
}

/// False when the record cannot be used.
bool installRecord(const engine::Json& record) {
    if (!GameManager::TryInstance()) return true;
    try {
        const engine::Json stored = record.is_string() ? engine::ParseJson(engine::AsText(record)) : record;
        if (!stored.is_object()) throw std::invalid_argument("The server's record is not a JSON object");
        RecordInstaller::Instance().handleForceLoad(ProgressDataHandler(stored), true);
        return true;
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        LocalSaves::Instance().FinishRecovery();
        return false;
    }
}

}  // namespace

NetworkManagerAdapter::NetworkManagerAdapter(std::string serverUrl, LoadingOverlay& loadingScreen)
    : NetworkManager(std::move(serverUrl)), loadingScreen(loadingScreen) {}

void NetworkManagerAdapter::PostRequest(const std::string& url, wire::Fields fields, ReplyCallback onComplete,
                                        Precedence precedence) {
    // An order has been paid for, so it waits for the connection instead.
    const bool mayBeDropped = !hasPath(url, StoreRequests::URL_ORDER);
    const bool isBlocked = blockingRequests && precedence != Precedence::Forced;
    if (mayBeDropped && (!engine::Network().IsReachable() || isBlocked)) return;
    enqueue({url, std::move(fields), answering(std::move(onComplete), precedence)}, precedence);
}

void NetworkManagerAdapter::enqueue(Request request, Precedence precedence) {
    const auto waiting = std::ranges::find(requestList, request.url, &Request::url);
    if (waiting == requestList.end() || hasPath(request.url, StoreRequests::URL_ORDER)) {
        requestList.push_back(std::move(request));
    } else if (precedence != Precedence::Plain || wire::FindField(request.data, "force")) {
        // A save that the player told to overwrite the server's copy still does so in the one that replaces it.
        const std::string* force = wire::FindField(waiting->data, "force");
        if (force && !wire::FindField(request.data, "force")) request.data.emplace_back("force", *force);
        *waiting = std::move(request);
    } else {
        return;
    }
    SendNextPostRequest();
}

void NetworkManagerAdapter::SendNextPostRequest() {
    // The clock may also have been set back since.
    if (std::abs(engine::Now() - lastRequestTs) >= PATIENCE) sendingRequest = false;
    if (requestList.empty() || sendingRequest || !engine::Network().IsReachable()) return;

    sendingRequest = true;
    lastRequestTs = engine::Now();
    Request next = std::move(requestList.front());
    requestList.pop_front();

    const bool playerWaits =
        hasPath(next.url, PlayerRequests::URL_RESET) || hasPath(next.url, PlayerRequests::URL_COLLECT);
    if (playerWaits && loadingScreen) loadingScreen->StartLoading();
    send({next.url, std::string(wire::FORM_CONTENT_TYPE), wire::SealRequest(next.data, engine::Setting("passphrase"))},
         std::move(next.onComplete));
}

void NetworkManagerAdapter::handleResponse(const engine::HttpTransfer& finished, const ReplyCallback& onComplete) {
    sendingRequest = false;
    SendNextPostRequest();
    if (loadingScreen) loadingScreen->StopLoading(true);
    if (!finished.error.empty()) {
        if (onComplete) onComplete(FailedReply(finished.error));
        return;
    }

    // These two are what reading a missing or mistyped member throws. A caller that has had the reply already
    // is not told again that it failed.
    bool answered = false;
    try {
        handleBody(finished.body, onComplete, answered);
    } catch (const engine::Json::exception& error) {
        reportUnusable(answered ? nullptr : onComplete, error);
    } catch (const std::invalid_argument& error) {
        reportUnusable(answered ? nullptr : onComplete, error);
    }
}

void NetworkManagerAdapter::handleBody(const std::string& body, const ReplyCallback& onComplete, bool& answered) {
    const std::optional<wire::OpenedReply> opened = wire::OpenReply(body, engine::Setting("passphrase"));
    if (!opened) throw std::invalid_argument("it is no envelope, or does not decipher");
    engine::Json reply = engine::ParseJson(opened->json);
    if (!reply.is_object()) throw std::invalid_argument("it is not a JSON object");
    if (!opened->success) engine::LogError("Error: {}", opened->error);

    if (!applySteeringFlags(reply)) return;
    // Once signed for, a reward is forgotten by the server, so it is signed for only once it has been saved.
    // One that cannot be saved at once stays with the server, which gives it again; so do results while the
    // game still holds a set of their kind unpaid, for it has room for only one.
    const std::optional<std::string> receipt = receiptOf(reply);
    const bool takesReward =
        receipt && !hasSignedFor(*receipt) && LocalSaves::Instance().CanSave() && !WouldReplaceWaitingResults(reply);
    if (receipt && !takesReward) {
        // Gifts and results only ride along on a reply. Any other reward is all that its reply is about.
        if (reply.erase("grantGold") + reply.erase("alerts") == 0) return;
    }
    ApplyReplyFlags(reply);
    if (!opened->success) reply["success"] = false;
    // What the flags granted is in the game even when the caller then fails, and must not come again.
    const auto signIfSaved = [&] {
        if (takesReward && LocalSaves::Instance().saveCurrentState()) signFor(*receipt);
    };
    answered = true;
    try {
        if (onComplete) onComplete(reply);
    } catch (...) {
        signIfSaved();
        throw;
    }
    signIfSaved();
}

// A flag counts by being there, even as false or null.
bool NetworkManagerAdapter::applySteeringFlags(const engine::Json& reply) {
    if (reply.contains("maintenance")) {
        if (!reply.contains("silent")) showMaintenance();
        return false;
    }
    if (reply.contains("getLatestVersion")) {
        announceUpdate();
        return false;
    }
    if (reply.contains("forceIdleScene")) {
        if (CloudSync* sync = CloudSync::TryInstance()) {
            sync->ShowIdleOverlay();
            blockingRequests = true;
        }
        return false;
    }
    if (reply.contains("promptIncompatibleDates")) {
        showClockWarning();
        return false;
    }
    if (reply.contains("forceLoad") && !applyForceLoad(reply)) return false;
    if (reply.contains("promptSync")) {
        PromptSyncResponseEvent.Raise(reply);
        return false;
    }
    return true;
}

bool NetworkManagerAdapter::applyForceLoad(const engine::Json& reply) {
    const bool forced = !installRecord(reply.at("forceLoad")) || reply.contains("forced");
    if (forced && !blockingRequests) return false;
    blockingRequests = false;
    return true;
}

void NetworkManagerAdapter::announceUpdate() {
    if (std::exchange(updateGameIndication, true)) return;
    if (CloudSync* sync = CloudSync::TryInstance()) sync->ShowUpdateGameWindow();
    UpdateGameEvent.Raise();
}

}  // namespace game
