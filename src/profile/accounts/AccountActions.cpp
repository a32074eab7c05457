/*
 * Sends the voucher codes, new usernames and bug reports that the settings raise as events to the
 * server, and acts on the replies. OnCreate subscribes the handlers, which pass their input to a
 * player request together with a reply function from the unnamed namespace. Those functions tell
 * from the members of the JSON whether the wish was granted, then update the managers and pop-ups
 * or report the error. Between a request and its reply nothing is kept but what the callback has
 * captured.
 */
#include "profile/accounts/AccountActions.h"

#include "core/GameManager.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "profile/Messages.h"
#include "profile/accounts/EmailRules.h"
#include "profile/ranks/RanksManager.h"
#include "profile/settings/SettingsController.h"
#include "rewards/cards/CardGrants.h"
#include "rewards/cards/EarnedCardsShowcaseManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/network/NetworkRequests.h"
#include "store/ShopManager.h"
#include "ui/popups/PopUpManager.h"
#include "ui/text/RightToLeft.h"

namespace game {
namespace {

using engine::AsInt;
using engine::AsText;
using engine::Json;

constexpr int VOUCHER_ERROR_NOT_EXIST = 1;
constexpr int VOUCHER_ERROR_ALREADY_USED = 2;
constexpr int VOUCHER_ERROR_EXPIRED = 3;

/// What a voucher is worth.
struct Voucher {
    // Gold counts as soon as its member is there, even with an amount of 0. A missing card index
    // and a negative one both mean no pack, and an index beyond Legendary is lowered to Legendary.
    explicit Voucher(const Json& reply) {
        if (reply.contains("voucherReward")) gold = AsInt(reply.at("voucherReward"));
        const int index = reply.contains("voucherCardReward") ? AsInt(reply.at("voucherCardReward")) : -1;
        if (index >= 0) pack = std::min(static_cast<CardShopPack>(index), CardShopPack::Legendary);
    }

    std::string Describe() const {
        const std::string goldText = gold ? GetText("voucher_success_goldcoinsamount", {std::to_string(*gold)}) : "";
        const std::string packText =
            pack ? GetText("voucher_success_freepatentcard", {GetText(ShopPack::NameKey(*pack))}) : "";
        // Only the parts that exist add words, and the ampersand needs both: gold alone gives the
        // header, a space, the gold text and the exclamation mark.
        return JoinTexts({GetText("voucher_success_header"), " ", goldText, gold && pack ? " & " : "", packText, "!"});
    }

    std::optional<int> gold;
    std::optional<CardShopPack> pack;
};

void redeem(const Voucher& voucher) {
    // The cards come first, so that the save which bought gold forces onto the server holds them too.
    const CardIds cards = voucher.pack ? CardGrants::Instance().GetFreeCardPack(*voucher.pack) : CardIds();
    if (voucher.gold) {
        ShopManager::Instance().BoughtGold(*voucher.gold);
        AnalyticsManager::Instance().LogEvent("gold_from_other_source", "goldEarned", *voucher.gold);
    }
    // The pop-up keeps this action beyond the call, so it holds its own copy of the cards. They
    // were granted above and are only shown here.
    const auto goOn = [cards] {
        GameManager::Instance().closePopUp();
        if (!cards.empty()) EarnedCardsShowcaseManager::Instance().ShowCards(cards);
    };
    PopUpManager::Instance().ShowPopUp(goOn, voucher.Describe());
    PopUpManager::Instance().MakeOkBox("voucher_success_yeehaw");
    SettingsController::Instance().ClearVoucherInput();
}

void onVoucherReply(const Json& reply) {
    // A reward decides success, so voucher_error is read only when there is neither gold nor a
    // pack. Such a reply has to carry it.
    if (const Voucher voucher(reply); voucher.gold || voucher.pack) return redeem(voucher);

    const auto refuse = [](std::string text) {
        PopUpManager::Instance().ShowPopUp(GetText("voucher_error_whoops"), std::move(text));
        MakeErrorBox(GetText("ok_generic_caps_exclamation"));
    };
    const auto spentSince = [&reply](const char* date) {
        return GetText("voucher_error_redeemed", {AsText(reply.at(date))});
    };
    switch (const int error = AsInt(reply.at("voucher_error"))) {
        case VOUCHER_ERROR_NOT_EXIST: return refuse(GetText("voucher_error_notexists"));
        case VOUCHER_ERROR_ALREADY_USED: return refuse(spentSince("redeemed"));
        case VOUCHER_ERROR_EXPIRED: return refuse(spentSince("expired"));
        // A code outside 1 to 3 is only logged; no pop-up is shown for it here.
        default: engine::LogError("{}", GetText("voucher_error_unknown", {std::to_string(error)}));
    }
}

void showError(const std::string& key) {
    PopUpManager::Instance().ShowPopUp(GetText(key));
    MakeErrorBox("OK!");
}

void onUsernameReply(const Json& reply, const std::string& wanted) {
    // The server must echo the exact name asked for: if "miner7" was wanted and "miner70" comes
    // back, that counts as refused. A refusal has to name its text in errorKey.
    const bool accepted =
        !reply.contains("username_error") && reply.contains("username") && AsText(reply.at("username")) == wanted;
    if (!accepted) return showError(AsText(reply.at("errorKey")));

    // The reply's flags have put the name into the record.
    SettingsController::Instance().updateUsername();
    PopUpManager::Instance().CloseChangeUsernamePopUp();
    RanksManager::Instance().ResetRanks();
}

void onBugReply(const Json& reply) {
    // The ticket is the sign of success. Without one, the report pop-up is not closed here.
    if (!reply.contains("ticket")) return showError("report_bug_error_description");
    ShowMessage(GetText("report_bug_success_description", {AsText(reply.at("ticket"))}));
    PopUpManager::Instance().CloseReportBugPopUp();
}

}  // namespace

void AccountActions::OnCreate() {
    SettingsController& settings = SettingsController::Instance();
    settings.ClaimVoucherEvent.Subscribe(*this, &AccountActions::onVoucherClaimed);
    settings.EditUsernameEvent.Subscribe(*this, &AccountActions::onUsernameEdited);
    settings.ReportBugEvent.Subscribe(*this, &AccountActions::onBugReported);
}

void AccountActions::onVoucherClaimed(const std::string& code) {
    NetworkRequests::Instance().RequestsPlayer.ClaimVoucher(Guard(onVoucherReply), code);
}

void AccountActions::onUsernameEdited(const std::string& username) {
    // The name is copied because the reply can come after the caller's string is gone, and
    // onUsernameReply still has to compare with it.
    const auto onReply = [username](const Json& reply) { onUsernameReply(reply, username); };
    NetworkRequests::Instance().RequestsPlayer.EditUsername(Guard(onReply), username);
}

void AccountActions::onBugReported(const std::string& msg, const std::string& email) {
    // The request goes out only when both checks pass. An empty address is refused too, as it has
    // no "@".
    if (msg.empty()) return ShowMessage(GetText("report_bug_emptymessage_error_description"));
    if (!IsEmailValid(email)) return ShowMessage(GetText("crossplatform_error_entervalidaddress"));
    NetworkRequests::Instance().RequestsPlayer.ReportBug(Guard(onBugReply), msg, email);
}

}  // namespace game
