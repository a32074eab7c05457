/*
 * Answers a few unrelated requests from the database and the configuration. Orders and redeemed
 * vouchers leave rows by which a repeat is recognised, and a bug report is stored and answered
 * with its ticket. A voucher that cannot be used is reported by members of the reply, not by
 * refusing the call.
 */
#include "server/api/FrontDesk.h"

#include "server/Text.h"

namespace server {
namespace {

// These numbers are sent as voucher_error, so they must stay in step with what the game expects.
enum VoucherError { UNKNOWN_VOUCHER = 1, ALREADY_REDEEMED = 2, EXPIRED = 3 };

}  // namespace

void FrontDesk::TakeOrder(Call& call) {
    const int added =
        store.database.Run("INSERT OR IGNORE INTO orders VALUES (?, ?, ?, ?, ?)", call.Id("transactionId"), call.player,
                           call.Id("productId"), call.Text("isSandbox") == "true", call.now);
    // An order that clashes with a stored one is ignored by the insert, which then adds 0 rows.
    call.reply["duplicate"] = added == 0;
}

void FrontDesk::RedeemVoucher(Call& call) {
    // The keys in the configuration must already have the form that NormaliseCode gives, or the
    // voucher is not found.
    const auto found = config.vouchers.find(NormaliseCode(call.Text("voucherCode")));
    if (found == config.vouchers.end()) {
        call.reply["voucher_error"] = UNKNOWN_VOUCHER;
        return;
    }
    const auto& [code, voucher] = *found;
    // Looked up before the expiry, so a player who used the voucher in time still sees the day of
    // redemption after it has run out.
    if (const auto redeemed = redeemedAt(call.player, code)) {
        call.reply["voucher_error"] = ALREADY_REDEEMED;
        call.reply["redeemed"] = FormatDate(*redeemed);
    } else if (voucher.expires && call.now >= *voucher.expires) {
        // The moment of expiry itself is already too late.
        call.reply["voucher_error"] = EXPIRED;
        call.reply["expired"] = FormatDate(*voucher.expires);
    } else {
        store.database.Run("INSERT INTO claims VALUES (?, 'voucher', ?, ?)", call.player, code, call.now);
        // A voucher may carry gold, a card pack or both.
        if (voucher.gold) call.reply["voucherReward"] = *voucher.gold;
        if (voucher.cardPack) call.reply["voucherCardReward"] = *voucher.cardPack;
    }
}

void FrontDesk::TakeBugReport(Call& call) {
    // Overlong fields are cut, not rejected: of a message of 12,000 characters the first 10,000
    // are stored.
    auto report = store.database.Query(
        "INSERT INTO bug_reports (player, email, app_version, message, at)"
        " VALUES (?, substr(?, 1, 254), substr(?, 1, 32), substr(?, 1, 10000), ?) RETURNING ticket",
        call.player, call.Text("email"), call.Text("appversion"), call.Text("msg"), call.now);
    if (report.Next()) call.reply["ticket"] = report.Text(0);
}

void FrontDesk::ListOtherGames(Call& call) {
    for (const OtherGame& game : config.otherGames) {
        const std::string image = call.origin + std::string(wire::ASSETS_PATH) + game.image;
        call.reply["otherGames"].push_back({{"name", game.name}, {"image", image}, {"androidUrl", game.link}});
    }
}

std::optional<wire::Ticks> FrontDesk::redeemedAt(PlayerId player, const std::string& code) {
    auto claim =
        store.database.Query("SELECT at FROM claims WHERE player = ? AND kind = 'voucher' AND key = ?", player, code);
    return claim.Next() ? std::optional(claim.Integer(0)) : std::nullopt;
}

}  // namespace server
