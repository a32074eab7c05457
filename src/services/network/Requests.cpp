/*
 * Turns each thing the game asks of its server into a list of form fields and hands that list to
 * the network manager. The request methods end in post, either directly or through postOrTell,
 * which first tests whether the network is reachable and may show a pop-up if it is not. In post
 * the common fields from initData come first and the call's own fields follow. Some methods return
 * earlier without running their callback: the two town resets during an event, and the score
 * submissions while saving is locked. No request data is kept between calls, so identities, event
 * mode and receipts are read afresh each time.
 */
#include "services/network/Requests.h"

#include "core/GameManager.h"
#include "core/saving/LocalSaves.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "services/PlatformPaymentsManager.h"
#include "services/accounts/OrvanelUserController.h"
#include "services/accounts/SocialManager.h"
#include "services/network/ServerPrefs.h"
#include "ui/popups/PopUpManager.h"

#include <fmt/format.h>

namespace game {
namespace {

// Gives the default mode while there is no game manager, so the guards in CanReset and Reset let a
// request through at that stage.
std::string eventMode() {
    const GameManager* game = GameManager::TryInstance();
    return game ? game->currentEventMode : DEFAULT_EVENT_MODE;
}

/// The game that stands in for a lost one has no score. Neither it nor a game that the clock has rolled back
/// could keep the gifts that answer one.
bool savingIsLocked() {
    // With no LocalSaves instance this is false, and scores are still sent.
    const LocalSaves* saves = LocalSaves::TryInstance();
    return saves && saves->IsLocked();
}

// The device id is added unconditionally. Each account id is added only if its own test passes, so
// the number of fields varies from one request to the next and nothing may count on their
// positions.
void addIdentities(wire::Fields& data) {
    data.emplace_back("id", RequestsData::GetDeviceId());
    if (const std::string id = OrvanelUserController::Instance().userID(); !id.empty()) {
        data.emplace_back("orvanelId", id);
    }
    if (engine::Prefs().HasKey(prefs::FACEBOOK_ID)) {
        data.emplace_back("facebookId", engine::Prefs().GetString(prefs::FACEBOOK_ID));
    }
    if (SocialManager::Instance().IsConnected()) data.emplace_back("googleId", SocialManager::Instance().GetId());
}

/// The fields that every request starts with.
wire::Fields initData() {
    wire::Fields data;
    addIdentities(data);
    // These are engine ticks, not seconds: TICKS_PER_SECOND of them make one second.
    data.emplace_back("ts", std::to_string(engine::Now()));
    data.emplace_back("version", RequestsData::VERSION);
    data.emplace_back("kelpo", TranslationManager::GetJsonDict());
    // A request made before the game manager exists is still sent. It lacks the platform field,
    // and the log records why.
    if (const GameManager* game = GameManager::TryInstance()) {
        data.emplace_back("platform", game->progressData.Platform);
    } else {
        engine::LogError("Game Manager instance is null");
    }
    data.emplace_back("eventMode", eventMode());
    // There is no HasKey test here, unlike for the Facebook id, so the field is part of every
    // request.
    data.emplace_back("receipts", engine::Prefs().GetString(prefs::RECEIPTS));
    return data;
}

}  // namespace

// The id comes from the engine's settings, as the app version in ReportBug does, and not from the
// preferences that the server's replies write to.
const std::string& RequestsData::GetDeviceId() {
    return engine::Setting("deviceId");
}

// Does nothing while there is no pop-up manager, so a request may fail this way early in the
// start-up. The title and description are looked up here, but the button's key is handed over as
// it stands.
void RequestsData::showNoInternetPopUp() {
    PopUpManager* popUps = PopUpManager::TryInstance();
    if (!popUps) return;
    popUps->ShowPopUp(GetText(POPUP_NO_INTERNET_TITLE), GetText(POPUP_NO_INTERNET_DESCRIPTION));
    popUps->MakeOkBox(POPUP_NO_INTERNET_BTN_TXT);
}

// Appends the call's own fields without comparing names, so one named like a common field would be
// in the list twice. A forced Save, for example, sends id, any account ids, ts, version, kelpo,
// platform, eventMode, receipts, save and force, in that order.
void RequestsData::post(std::string_view path, ReplyCallback callback, const wire::Fields& own,
                        Precedence precedence) const {
    wire::Fields data = initData();
    data.insert(data.end(), own.begin(), own.end());
    networkManager.PostRequest(networkManager.MURL(path), std::move(data), std::move(callback), precedence);
}

// Reachability is tested once, at the moment of the call. When the test fails the callback is
// destroyed without being run, whether or not the pop-up appears, so a caller must not leave a
// waiting screen that only the callback can close. Requests sent this way have plain precedence.
void RequestsData::postOrTell(std::string_view path, ReplyCallback callback, const wire::Fields& own,
                              bool callShowNoInternetPopUp) const {
    if (engine::Network().IsReachable()) {
        post(path, std::move(callback), own);
    } else if (callShowNoInternetPopUp) {
        showNoInternetPopUp();
    }
}

void PlayerRequests::Login(ReplyCallback callback) const {
    post("player/login", std::move(callback));
}

// The force field is present only when it is wanted, and an ordinary save leaves it out instead of
// sending "0". Precedence has no default here, unlike in Load, so each caller has to choose one.
void PlayerRequests::Save(ReplyCallback callback, const std::string& save, bool force, Precedence precedence) const {
    wire::Fields own{{"save", save}};
    if (force) own.emplace_back("force", "1");
    post("player/save", std::move(callback), own, precedence);
}

void PlayerRequests::Load(ReplyCallback callback, Precedence precedence) const {
    post("player/load", std::move(callback), {}, precedence);
}

void PlayerRequests::CheckUserProgress(ReplyCallback callback, const std::string& save) const {
    postOrTell("player/check-user-save", std::move(callback), {{"save", save}});
}

void PlayerRequests::Check(ReplyCallback callback) const {
    post("player/check", std::move(callback));
}

void PlayerRequests::SetParent(ReplyCallback callback, const std::string& parentUid) const {
    postOrTell("player/parent", std::move(callback), {{"parentUid", parentUid}});
}

void PlayerRequests::CancelParent(ReplyCallback callback) const {
    postOrTell("player/cancel-parent", std::move(callback));
}

void PlayerRequests::Collect(ReplyCallback callback) const {
    post(URL_COLLECT, std::move(callback));
}

void PlayerRequests::ResetDaily(ReplyCallback callback) const {
    postOrTell("player/reset-daily", std::move(callback));
}

// During an event this returns without sending anything or running the callback. The game counts
// towns from 0 and the request counts them from 1, so index 0 goes out as "1" and index 4 as "5".
void PlayerRequests::CanReset(ReplyCallback callback, const std::string& save, int city) const {
    if (eventMode() != DEFAULT_EVENT_MODE) return;
    post("player/can-reset", std::move(callback), {{"save", save}, {"city", std::to_string(city + 1)}});
}

// Has the same guard as CanReset, so the two must change together. EventReset has no guard and
// sends no save.
void PlayerRequests::Reset(ReplyCallback callback, const std::string& save) const {
    if (eventMode() != DEFAULT_EVENT_MODE) return;
    post(URL_RESET, std::move(callback), {{"save", save}});
}

void PlayerRequests::ClaimVoucher(ReplyCallback callback, const std::string& voucherCode) const {
    postOrTell("player/claim-voucher", std::move(callback), {{"voucherCode", voucherCode}});
}

void PlayerRequests::EditUsername(ReplyCallback callback, const std::string& username) const {
    postOrTell("player/edit-username", std::move(callback), {{"username", username}});
}

// The appversion field is read from the settings and travels beside the common version field,
// which holds the VERSION constant. They are separate values and may differ.
void PlayerRequests::ReportBug(ReplyCallback callback, const std::string& msg, const std::string& email) const {
    postOrTell("game/report-bug", std::move(callback),
               {{"msg", msg}, {"email", email}, {"appversion", engine::Setting("version")}});
}

void PlayerRequests::EraseProgress(ReplyCallback callback) const {
    postOrTell("player/erase-progress", std::move(callback));
}

void PlayerRequests::DeleteAccount(ReplyCallback callback) const {
    postOrTell("player/delete-account", std::move(callback));
}

void PlayerRequests::CancelDeleteAccount(ReplyCallback callback) const {
    postOrTell("player/cancel-delete-account", std::move(callback));
}

// The caller decides whether an attempt made offline shows the pop-up. OrvanelRegister offers no
// such choice and always tells the player. Both name the password field "pass".
void PlayerRequests::OrvanelLogin(ReplyCallback callback, bool callShowNoInternetPopUp, const std::string& username,
                                  const std::string& password) const {
    postOrTell("auth/orvanel", std::move(callback), {{"username", username}, {"pass", password}},
               callShowNoInternetPopUp);
}

void PlayerRequests::OrvanelRegister(ReplyCallback callback, const std::string& email, const std::string& password,
                                     const std::string& subscribe) const {
    postOrTell("orvanel/create-account", std::move(callback),
               {{"email", email}, {"pass", password}, {"subscribe", subscribe}});
}

void PlayerRequests::OrvanelForgotPassword(ReplyCallback callback, bool callShowNoInternetPopUp,
                                           const std::string& email) const {
    postOrTell("auth/forgot-password", std::move(callback), {{"email", email}}, callShowNoInternetPopUp);
}

void PlayerRequests::CheckSocialAccount(ReplyCallback callback, bool callShowNoInternetPopUp,
                                        const std::string& fbUid) const {
    postOrTell("auth/facebook", std::move(callback), {{"fbUid", fbUid}}, callShowNoInternetPopUp);
}

void PlayerRequests::GetUserProfile(ReplyCallback callback, bool callShowNoInternetPopUp,
                                    const std::string& username) const {
    postOrTell("player/profile", std::move(callback), {{"username", username}}, callShowNoInternetPopUp);
}

void PlayerRequests::GetOtherGames(ReplyCallback callback) const {
    post("site/games", std::move(callback));
}

// The common eventMode field already carries the mode that the game is in at the time of the call,
// so the mode to switch to needs a name of its own, eventCode.
void PlayerRequests::SwitchEventMode(ReplyCallback callback, const std::string& newEventMode) const {
    post("player/switch-event-mode", std::move(callback), {{"eventCode", newEventMode}});
}

void PlayerRequests::EventReset(ReplyCallback callback) const {
    post("player/event-reset", std::move(callback));
}

void PlayerRequests::EventGoWest(ReplyCallback callback) const {
    post("player/event-go-west", std::move(callback));
}

// While saving is locked the score is dropped and the callback does not run. fmt writes the
// shortest text that reads back as the same double: 0.1 becomes "0.1" and 1e300 becomes "1e+300",
// where the fixed notation of std::to_string would traditionally give "0.100000" and over three
// hundred digits.
void ScoreRequests::SubmitScore(ReplyCallback callback, double score) const {
    if (savingIsLocked()) return;
    post("score/submit", std::move(callback), {{"score", fmt::to_string(score)}});
}

// Follows the same lock as SubmitScore, and formats the profits in the same way because they can
// grow just as large.
void ScoreRequests::EventSubmit(ReplyCallback callback, double lifetimeprofits, int milestone) const {
    if (savingIsLocked()) return;
    post("score/event-submit", std::move(callback),
         {{"profits", fmt::to_string(lifetimeprofits)}, {"milestones", std::to_string(milestone)}});
}

// Uses the same path as FetchScoresByUsername. The two requests differ in whether a rank or a
// username goes with the ranking type and range.
void ScoreRequests::FetchScoresByRank(ReplyCallback callback, const std::string& rankingType, int rank,
                                      int range) const {
    postOrTell("score/fetch", std::move(callback),
               {{"rankingType", rankingType}, {"rank", std::to_string(rank)}, {"range", std::to_string(range)}});
}

void ScoreRequests::FetchScoresByUsername(ReplyCallback callback, const std::string& rankingType,
                                          const std::string& username, int range) const {
    postOrTell("score/fetch", std::move(callback),
               {{"rankingType", rankingType}, {"username", username}, {"range", std::to_string(range)}});
}

void ScoreRequests::FetchWeeklyRanks(ReplyCallback callback) const {
    post("score/weekly-ranks", std::move(callback));
}

// Goes through post, so the player sees no pop-up when offline. The isSandbox field is sent only
// for sandbox purchases, which means that a real one is marked by its absence.
void StoreRequests::RegisterPlayerPurchase(ReplyCallback callback, const std::string& productId,
                                           const std::string& transactionId) const {
    wire::Fields own{{"productId", productId}, {"transactionId", transactionId}};
    if (PlatformPaymentsManager::Instance().isSandbox) own.emplace_back("isSandbox", "true");
    post(URL_ORDER, std::move(callback), own);
}

}  // namespace game
