/*
 * Feeds inputs to a server held in the same process, with no network between. Run sorts them: a
 * parsed array goes call by call through sendSealed(), anything else through sendAsItStands(), and
 * both end in send(), which judges the response. The server, its clock and the ids heard in
 * replies carry over from one input to the next, so later calls can build on earlier ones. Seeds
 * needs no server, but restart() has to come before the first request, which the input counter
 * sees to.
 */
#include "fuzz/Target.h"
#include "platform/system/FolderFiles.h"
#include "script/Playground.h"
#include "server/Server.h"
#include "wire/Envelope.h"

namespace fuzz {
namespace {

/// An input is a list of calls, each a "path" and its fields, which are sealed as the game would seal
/// them. Any other is an address and, from the next line on, a body, which are sent as they stand.
class ServerTarget : public Target {
public:
    std::vector<std::string> Seeds() override {
        std::vector<std::string> seeds{
            "/DustvaleAssets/cards/1.svg", "/dustvale/frontend/web/privacy/user-data?id=ann",
            "/dustvale/frontend/web/dev-tools/load-map-info?map=1",
            R"(/dustvale/frontend/web/dev-tools/save-map-info
map=1&data=[{"id":"1","x":"10","y":"20","tint":"ffffff"}])",
            "/dustvale/frontend/web/player/check\n" + wire::SealRequest({{"id", "ann"}}, CREDENTIALS.passphrase)};
        // Each inner list becomes one seed, so the calls that belong together stay in one input
        // and in their order.
        for (const engine::Json& calls : engine::Json::parse(HONEST_CALLS)) seeds.push_back(engine::WriteJson(calls));
        return seeds;
    }

    void Run(const std::string& input) override {
        // Inputs 0, 500, 1000 and so on get a new server. The first of these also fills the empty
        // optional before anything is sent.
        constexpr int INPUTS_PER_SERVER = 500;
        if (inputs++ % INPUTS_PER_SERVER == 0) restart();
        // Days, weeks and events come to their end meanwhile.
        now += wire::TICKS_PER_DAY / 24;

        // Text that does not parse becomes null, which is no array and is therefore sent as it
        // stands.
        const engine::Json calls = TryToParse(input).value_or(engine::Json());
        if (!calls.is_array()) return sendAsItStands(input);
        for (const engine::Json& call : calls) {
            // Entries without a path are passed over, as are those that are no objects, for which
            // contains() is false. So sendSealed() can count on an object with a path.
            if (call.contains("path")) sendSealed(call);
        }
    }

private:
    // The server and the sealing share these, so sealed calls get past the envelope and reach what
    // lies behind it.
    static inline const wire::Credentials CREDENTIALS{"passphrase", "token"};

    // Calls that name no id are made as "ann", by the defaults in sendSealed(). Those for "bob"
    // supply the second player that parents and linked accounts need.
    static constexpr const char* HONEST_CALLS = R"([
        [{"path": "player/save", "id": "ann", "version": 76, "force": 1, "save": {"InstalledDate": 5, "GoldGained": 1,
            "username": "Ann", "trophiesEarned": {"score": {"1": 2}}, "AchievementsProgress": [{"Id": 1, "ClaimedStage": 2, "Progress": 3}],
            "eventModeProgressData": {"default": {"cityIndex": 1, "lifetimeProfits": 9.5, "CardAmounts": [1, 2], "resets": 2},
                "event_duel": {"eventServerId": "event_duel-20260108", "cityIndex": 2, "lifetimeProfits": 1e9}}}},
         {"path": "player/profile", "username": "Pioneer1"}, {"path": "player/load"}],
        [{"path": "player/can-reset", "id": "bob", "city": 1, "save": {"InstalledDate": 6, "eventModeProgressData": {"default": {"cityIndex": 0}}}},
         {"path": "player/reset", "id": "bob", "save": {"InstalledDate": 6, "eventModeProgressData": {"default": {"cityIndex": 1}}}}],
        [{"path": "player/check-user-save", "save": {"InstalledDate": 7}}, {"path": "player/erase-progress"}],
        [{"path": "player/login", "id": "cat", "googleId": "g", "facebookId": "f"}],
        [{"path": "player/collect-daily-login"}, {"path": "player/reset-daily"}, {"path": "site/games"}],
        [{"path": "player/order", "productId": "normal.pack.1", "transactionId": "1", "isSandbox": "true"},
         {"path": "player/claim-voucher", "voucherCode": "HOWDY"}],
        [{"path": "player/parent", "parentUid": "$uid"}, {"path": "player/parent", "id": "bob", "parentUid": "$uid"},
         {"path": "player/cancel-parent"}],
        [{"path": "orvanel/create-account", "email": "ann@example.org", "pass": "sarsaparilla", "subscribe": 0},
         {"path": "auth/orvanel", "id": "bob", "username": "ann@example.org", "pass": "sarsaparilla"},
         {"path": "player/check", "id": "bob", "orvanelId": "$orvanelId"}, {"path": "player/load", "id": "bob"}],
        [{"path": "auth/facebook", "fbUid": "f"}, {"path": "auth/forgot-password", "email": "ann@example.org"}],
        [{"path": "player/edit-username", "username": "Annie"}, {"path": "player/delete-account", "id": "bob"},
         {"path": "player/cancel-delete-account"},
         {"path": "game/report-bug", "msg": "Hello", "email": "ann@example.org", "appversion": "1"}],
        [{"path": "score/submit", "score": 12}, {"path": "score/weekly-ranks"},
         {"path": "score/fetch", "rankingType": "score", "rank": 1, "range": 5},
         {"path": "score/fetch", "rankingType": "weekly.resets", "username": "Pioneer1", "range": 5}],
        [{"path": "player/switch-event-mode", "eventCode": "event_duel"},
         {"path": "score/event-submit", "eventMode": "event_duel", "profits": 1e9, "milestones": 2},
         {"path": "player/event-go-west", "eventMode": "event_duel"},
         {"path": "score/fetch", "rankingType": "event.profits", "rank": 1, "range": 5}]])";

    void restart() {
        // Every server starts at the same moment, on the day that the event ids in the calls above
        // end in.
        now = wire::ToTicks({2026, 1, 8, 12});
        // The clock moves on by one tick whenever it is asked, so no two readings are alike and
        // time never stands still within a request. It refers to this object, which also owns the
        // server.
        server.emplace(server::Settings{.resourceFolder = platform::ResourceFolder(),
                                        .credentials = CREDENTIALS,
                                        .devTools = true,
                                        .cheapPasswordHashes = true},
                       [this] { return ++now; });
    }

    // Traced for "/a?b=1", a line break and "x": the address is "/a?b=1", the path "/a", the query
    // "b=1" and the body "x".
    void sendAsItStands(const std::string& input) {
        const std::string address = input.substr(0, input.find('\n'));
        const std::string path = address.substr(0, address.find('?'));
        const auto after = [](const std::string& whole, const std::string& start) {
            // The one added steps over the separator. Where there is none, start is the whole
            // text, and the minimum keeps substr from throwing: for "/a" and "/a" it is 2, not 3,
            // and the result is empty.
            return whole.substr(std::min(start.size() + 1, whole.size()));
        };
        const std::string body = after(input, address);
        // The body decides the method, so an input of a single line is always a GET.
        send({.method = body.empty() ? "GET" : "POST", .path = path, .query = after(address, path), .body = body});
    }

    void sendSealed(const engine::Json& call) {
        engine::Json all{{"id", "ann"},
                         {"version", 76},
                         {"kelpo", CREDENTIALS.token},
                         {"platform", "steam"},
                         {"eventMode", "default"}};
        // The call's fields win over the defaults, so "id": "bob" replaces "ann". By the rules of
        // a merge patch a null removes the default, which is how an input can leave a field out.
        all.merge_patch(call);
        wire::Fields fields;
        for (const auto& [name, value] : all.items()) {
            const std::string text = engine::AsText(value);
            // A placeholder that no reply has filled yet is sent literally.
            fields.emplace_back(name, heardIds.contains(text) ? heardIds[text] : text);
        }
        send({.method = "POST",
              .path = std::string(wire::API_PATH) + engine::AsText(call.at("path")),
              .body = wire::SealRequest(fields, CREDENTIALS.passphrase)});
    }

    void send(const server::Request& request) {
        const server::Response response = server->Handle(request);
        // Holds nothing when the body is no sealed reply. That alone is no failure, as only the
        // status can then be judged.
        const auto opened = wire::OpenReply(response.body, CREDENTIALS.passphrase);
        // The server says this of any exception that it did not expect.
        if (response.status >= 500 || (opened && opened->error == "The server could not answer")) {
            throw script::Failure("The server broke down on " + request.path);
        }
        // Ids are learnt only from calls that succeeded. The latest one replaces any before it.
        if (!opened || !opened->success) return;
        const engine::Json reply = engine::Json::parse(opened->json);
        for (const std::string name : {"uid", "orvanelId"}) {
            if (reply.contains(name)) heardIds["$" + name] = reply.at(name);
        }
    }

    std::optional<server::Server> server;
    // Moved both by Run, an hour at a time, and by the server's own readings, a tick at a time.
    wire::Ticks now = 0;
    /// Ids cannot be guessed, so "$uid" and "$orvanelId" stand for the last that a reply held.
    std::map<std::string, std::string> heardIds;
    int inputs = 0;
};

}  // namespace

std::unique_ptr<Target> MakeServerTarget() {
    return std::make_unique<ServerTarget>();
}

}  // namespace fuzz
