#pragma once

#include "services/network/NetworkManager.h"

#include <string>

// One method for each thing that the game asks of its server; docs/wire-format.md has the replies.
// A callback may be empty. One that captures anything of a scene must be wrapped in Guard.
namespace game {

class RequestsData {
public:
    static constexpr const char* VERSION = "76";
    static constexpr const char* POPUP_NO_INTERNET_TITLE = "request_nointernet_title";
    static constexpr const char* POPUP_NO_INTERNET_DESCRIPTION = "request_nointernet_description";
    static constexpr const char* POPUP_NO_INTERNET_BTN_TXT = "ok_generic_caps_exclamation";

    explicit RequestsData(NetworkManager& networkManager) : networkManager(networkManager) {}

    static const std::string& GetDeviceId();
    static void showNoInternetPopUp();

protected:
    /// Offline, the request is dropped without a word.
    void post(std::string_view path, ReplyCallback callback, const wire::Fields& own = {},
              Precedence precedence = Precedence::Plain) const;
    /// Offline, the player is told so.
    void postOrTell(std::string_view path, ReplyCallback callback, const wire::Fields& own = {},
                    bool callShowNoInternetPopUp = true) const;

private:
    NetworkManager& networkManager;
};

class PlayerRequests : public RequestsData {
public:
    static constexpr std::string_view URL_COLLECT = "player/collect-daily-login";
    static constexpr std::string_view URL_RESET = "player/reset";

    using RequestsData::RequestsData;

    void Login(ReplyCallback callback) const;
    /// `force` overwrites the cloud copy whatever it is.
    void Save(ReplyCallback callback, const std::string& save, bool force, Precedence precedence) const;
    /// The cloud copy has been installed by the time the callback runs, if the reply has "forceLoad".
    void Load(ReplyCallback callback, Precedence precedence = Precedence::Plain) const;
    void CheckUserProgress(ReplyCallback callback, const std::string& save) const;
    void Check(ReplyCallback callback) const;
    void SetParent(ReplyCallback callback, const std::string& parentUid) const;
    void CancelParent(ReplyCallback callback) const;
    void Collect(ReplyCallback callback) const;
    void ResetDaily(ReplyCallback callback) const;

    /// These two do nothing in an event. `city` is the town's index, from 0.
    void CanReset(ReplyCallback callback, const std::string& save, int city) const;
    void Reset(ReplyCallback callback, const std::string& save) const;

    void ClaimVoucher(ReplyCallback callback, const std::string& voucherCode) const;
    void EditUsername(ReplyCallback callback, const std::string& username) const;
    void ReportBug(ReplyCallback callback, const std::string& msg, const std::string& email) const;
    void EraseProgress(ReplyCallback callback) const;
    void DeleteAccount(ReplyCallback callback) const;
    void CancelDeleteAccount(ReplyCallback callback) const;

    void OrvanelLogin(ReplyCallback callback, bool callShowNoInternetPopUp, const std::string& username,
                      const std::string& password) const;
    void OrvanelRegister(ReplyCallback callback, const std::string& email, const std::string& password,
                         const std::string& subscribe) const;
    void OrvanelForgotPassword(ReplyCallback callback, bool callShowNoInternetPopUp, const std::string& email) const;
    void CheckSocialAccount(ReplyCallback callback, bool callShowNoInternetPopUp, const std::string& fbUid) const;
    void GetUserProfile(ReplyCallback callback, bool callShowNoInternetPopUp, const std::string& username) const;
    void GetOtherGames(ReplyCallback callback) const;

    void SwitchEventMode(ReplyCallback callback, const std::string& newEventMode) const;
    void EventReset(ReplyCallback callback) const;
    void EventGoWest(ReplyCallback callback) const;
};

class ScoreRequests : public RequestsData {
public:
    using RequestsData::RequestsData;

    void SubmitScore(ReplyCallback callback, double score) const;
    void EventSubmit(ReplyCallback callback, double lifetimeprofits, int milestone) const;
    void FetchScoresByRank(ReplyCallback callback, const std::string& rankingType, int rank, int range) const;
    void FetchScoresByUsername(ReplyCallback callback, const std::string& rankingType, const std::string& username,
                               int range) const;
    void FetchWeeklyRanks(ReplyCallback callback) const;
};

class StoreRequests : public RequestsData {
public:
    static constexpr std::string_view URL_ORDER = "player/order";

    using RequestsData::RequestsData;

    void RegisterPlayerPurchase(ReplyCallback callback, const std::string& productId,
                                const std::string& transactionId) const;
};

}  // namespace game
