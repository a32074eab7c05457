/*
 * Maps each API path to a handler with traits and answers requests through that table. A POST is
 * opened, checked for its client token, held against maintenance and the lowest version, and then
 * carried out in one database transaction before the reply is sealed. Other methods and the
 * dev-tools paths skip all this and are answered in the clear. Failures of a POST also go out
 * unsealed, with status 200 and success set to false.
 */
#include "server/api/Api.h"

#include <sodium.h>
#include <spdlog/spdlog.h>

#include "server/Text.h"
#include "server/content/ContentHost.h"
#include "wire/Envelope.h"

namespace server {
namespace {

// The time taken does not tell how many leading bytes agree. sodium_memcmp reads the same count
// from both, so the sizes must match first.
bool equalInConstantTime(std::string_view a, std::string_view b) {
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

// Text that is too long or malformed counts as a form without fields.
wire::Fields fieldsOf(std::string_view form) {
    return form.size() <= MAX_BODY_BYTES ? wire::DecodeForm(form).value_or(wire::Fields()) : wire::Fields();
}

}  // namespace

Api::Api(const Settings& settings, const Config& config) : settings(settings), config(config) {
    addProgressRoutes();
    addPlayerRoutes();
    addContestRoutes();
}

Response Api::Answer(std::string_view path, const Request& request, wire::Ticks now) {
    const bool inTheClear = request.method != "POST" || path.starts_with("dev-tools/");
    return inTheClear ? answerInTheClear(path, request, now) : answerPost(path, request, now);
}

void Api::addProgressRoutes() {
    route("player/login", journey, &Journey::LogIn);
    route("player/can-reset", journey, &Journey::AllowMove);
    route("player/save", sync, &Sync::Save, DELIVERS | WHEN_OUTDATED);
    route("player/reset", sync, &Sync::Offer);
    route("player/check-user-save", sync, &Sync::Offer);
    route("player/erase-progress", sync, &Sync::Erase);
    // The order matters: CompleteSignOut may replace call.player with a guest, and Load must then
    // work for that guest.
    routes["player/load"].handle = [this](Call& call) {
        accounts.CompleteSignOut(call);
        sync.Load(call);
    };
    routes["player/collect-daily-login"].handle = [this](Call& call) {
        receipts.HandOver(call, "daily " + FormatDate(call.now), [&] { dailyRewards.Collect(call); });
    };
    route("player/reset-daily", dailyRewards, &DailyRewards::KeepStreak);
    // The game posts an order once and does not wait for the answer.
    route("player/order", frontDesk, &FrontDesk::TakeOrder, WHEN_OUTDATED | DURING_MAINTENANCE);
    routes["player/claim-voucher"].handle = [this](Call& call) {
        // The code is normalised first, so that "ab 12" and "AB12" share the subject "voucher
        // AB12" and count as the same voucher.
        const std::string subject = "voucher " + NormaliseCode(call.Text("voucherCode"));
        receipts.HandOver(call, subject, [&] { frontDesk.RedeemVoucher(call); });
    };
}

void Api::addPlayerRoutes() {
    route("orvanel/create-account", accounts, &Accounts::Create);
    route("auth/orvanel", accounts, &Accounts::SignIn);
    route("auth/facebook", accounts, &Accounts::SignInSocially);
    route("auth/forgot-password", accounts, &Accounts::ForgotPassword);
    routes["player/check"].handle = [](Call&) {};  // The flags say it all.
    route("player/parent", families, &Families::Join);
    route("player/cancel-parent", families, &Families::Leave);
    route("player/edit-username", profiles, &Profiles::Rename);
    route("player/profile", profiles, &Profiles::Show);
    route("player/delete-account", privacy, &Privacy::RequestDeletion);
    route("player/cancel-delete-account", privacy, &Privacy::CancelDeletion);
    route("game/report-bug", frontDesk, &FrontDesk::TakeBugReport);
    route("site/games", frontDesk, &FrontDesk::ListOtherGames, BACKGROUND);
}

void Api::addContestRoutes() {
    route("score/submit", leaderboards, &Leaderboards::SubmitScore, BACKGROUND | DELIVERS);
    route("score/fetch", leaderboards, &Leaderboards::Fetch);
    route("score/weekly-ranks", leaderboards, &Leaderboards::WeeklyRanks, BACKGROUND);
    route("score/event-submit", events, &Events::SubmitScore, BACKGROUND | DELIVERS);
    route("player/switch-event-mode", events, &Events::Join);
    route("player/event-reset", events, &Events::Confirm);
    route("player/event-go-west", events, &Events::Confirm);
}

template <class Handler>
void Api::route(std::string_view path, Handler& handler, void (Handler::*handle)(Call&), unsigned traits) {
    // The table keeps the address of the handler and a view of the path. Handlers must live as
    // long as the table, as members of Api do, and paths must be string literals or last as long.
    routes[path] = {std::bind_front(handle, &handler), traits};
}

Response Api::answerInTheClear(std::string_view path, const Request& request, wire::Ticks now) {
    const wire::Fields query = fieldsOf(request.query);
    if (const std::string* device = wire::FindField(query, "id"); device && path == "privacy/user-data") {
        privacy.CarryOutDeletions(now);
        return privacy.Export(*device);
    }
    if (!settings.devTools) return NotFound();
    if (path == "dev-tools/load-map-info") return mapEditing.Load(query);
    if (path == "dev-tools/save-map-info" && request.method == "POST") return mapEditing.Save(fieldsOf(request.body));
    return NotFound();
}

Response Api::answerPost(std::string_view path, const Request& request, wire::Ticks now) {
    const auto found = routes.find(path);
    if (found == routes.end()) return failure("There is no such path", NOBODY);

    // Declared outside the try so that the catch blocks can still tell the player. It stays empty
    // when open throws, and the failure then goes to NOBODY.
    std::optional<Call> call;
    try {
        serve(found->second, call.emplace(open(request, now)));
        return {200, JSON_CONTENT_TYPE, wire::SealReply(call->reply.Text(), settings.credentials.passphrase)};
    } catch (const BadRequest& error) {
        spdlog::warn("Refused {}: {}", path, error.what());
        return failure(error.what(), call ? call->player : NOBODY);
    } catch (const std::exception& error) {
        spdlog::error("Could not answer {}: {}", path, error.what());
        return failure("The server could not answer", call ? call->player : NOBODY);
    }
}

// The size is checked before the work of deciphering, and the token can be read only after it. A
// Call leaves here only when all three checks have passed.
Call Api::open(const Request& request, wire::Ticks now) const {
    if (request.body.size() > MAX_BODY_BYTES) throw BadRequest("The request is too large");
    auto fields = wire::OpenRequest(request.body, settings.credentials.passphrase);
    if (!fields) throw BadRequest("The request does not decipher");
    Call call(std::move(*fields), request.origin, now);
    if (!equalInConstantTime(call.Text("kelpo"), settings.credentials.token)) throw BadRequest("Wrong client token");
    return call;
}

void Api::serve(const Route& route, Call& call) {
    if (config.maintenance && !(route.traits & DURING_MAINTENANCE)) {
        call.StopWith("maintenance");
        // Must follow StopWith, which empties the reply.
        if (route.traits & BACKGROUND) call.reply["silent"] = true;
        return;
    }
    // With a lowest version of 120, a game at 119 is outdated. Its player/save still runs and
    // commits, but StopWith then replaces the reply with getLatestVersion; its player/load is not
    // run at all. A missing or malformed version throws BadRequest.
    const bool outdated = call.Integer("version") < config.lowestVersion;
    if (!outdated || (route.traits & WHEN_OUTDATED)) carryOut(route, call, outdated);
    if (outdated) call.StopWith("getLatestVersion");
}

// Due deletions and ended seasons are settled before Recognise, so the handler works on up-to-date
// data. An exception leaves before Commit, and nothing done here is kept. Flags and deliveries are
// left out for stopped or outdated calls: the game would not read them, and a gift handed over in
// such a reply would be lost.
void Api::carryOut(const Route& route, Call& call, bool outdated) {
    sqlite::Transaction transaction(store.database);
    privacy.CarryOutDeletions(call.now);
    tournament.SettleEndedSeasons(call.now);
    accounts.Recognise(call);
    route.handle(call);
    if (!call.Stopped() && !outdated) {
        flags.AddStanding(call);
        if (route.traits & DELIVERS) flags.Deliver(call);
    }
    transaction.Commit();
}

Response Api::failure(const char* why, PlayerId player) {
    Json envelope = {{"success", false}, {"error", why}};
    // The game reads the flags of a failure too, and forgets its parent when this one is missing.
    if (const PlayerId parent = store.players.Get(player).parent; parent != NOBODY) {
        envelope["parent"] = store.players.Get(parent).familyId;
    }
    return {200, JSON_CONTENT_TYPE, Dump(envelope)};
}

}  // namespace server
