/*
 * Tests the server as a whole: the content sent at login, refusals, the operator's settings,
 * restarts, the static files, the map editor and real HTTP. Where the form of a request matters,
 * the tests bypass Device and call Handle with a body of their own. Changes to `settings` are
 * followed by Restart, which builds the next server from them, while Override and server.json act
 * on the running one.
 */
#include <httplib.h>

#include <fstream>

#include "http/HttpHost.h"
#include "server/ServerFixture.h"
#include "wire/Crypt.h"

namespace server::test {
namespace {

const std::string API(wire::API_PATH);
const std::string ASSETS(wire::ASSETS_PATH);

json resource(const std::string& path) {
    // An absent file reads as empty input, on which parse throws, so a wrong path fails the test
    // at once.
    return json::parse(std::ifstream(ResourceFolder() + "/" + path));
}

TEST_F(ServerTest, LoginBringsEveryTownCardAndNewsItem) {
    json reply = ann.Post("player/login");
    json pages = resource("tables/towns.json")["pages"];
    ASSERT_EQ(reply["maps"].size(), 40u);
    // 40 pages of 15 towns. Indexes count from 0 and ids from 1, and the ids run on across pages:
    // index 16 is on page 16 / 15 = 1, whose id is 2, in row 16 % 15 = 1 and under the key "17".
    for (int town = 0; town < 600; ++town) {
        json& page = reply["maps"][town / 15];
        json& row = pages[town / 15]["towns"][town % 15];
        ASSERT_EQ(page["id"], town / 15 + 1);
        ASSERT_EQ(page["cities"][std::to_string(town + 1)], json({{"Position", {{"x", row["x"]}, {"y", row["y"]}}},
                                                                  {"CityType", row["type"]},
                                                                  {"SettlerPercent", row["settlerPercent"]},
                                                                  {"TargetMultiplier", row["targetMultiplier"]},
                                                                  {"CityName", row["name"]}}));
    }
    EXPECT_EQ(reply["cards"], resource("tables/cards.json"));
    for (json& page : reply["maps"]) EXPECT_EQ(Get(ASSETS + page["img"].get<std::string>()).status, 200);

    const json texts = resource("Translations/en_US.lang")["data"];
    // Without this check an empty list would pass the loop below unnoticed.
    ASSERT_FALSE(reply["news"].empty());
    for (json& item : reply["news"]) {
        for (const char* text : {"Title", "Body", "Button"}) EXPECT_THAT(texts, Has(item[text].get<std::string>()));
    }
}

TEST_F(ServerTest, BadRequestsGetAFailureEnvelope) {
    const std::string passphrase = settings.credentials.passphrase;
    // Builds a valid request in which one field is replaced or added. Assigning in the map keeps a
    // single value for each name.
    const auto sealed = [&](const char* name, const std::string& value) {
        auto fields = ann.fields;
        fields["score"] = "1";
        fields[name] = value;
        return wire::SealRequest({fields.begin(), fields.end()}, passphrase);
    };
    const auto post = [&](const std::string& path, const std::string& body) {
        // Reads the outer envelope as it is, without deciphering a reply, since success or failure
        // can be told from there.
        return json::parse(server->Handle({.method = "POST", .path = API + path, .body = body}).body);
    };
    // The control: the same kind of request goes through, so the failures below come from what
    // each body changes.
    ASSERT_EQ(post("score/submit", sealed("score", "2"))["success"], true);

    const std::pair<const char*, std::string> bodies[] = {
        {"empty", ""},
        {"not a form", "%%%"},
        {"not enciphered", "crypt=hello"},
        {"another passphrase", wire::SealRequest({ann.fields.begin(), ann.fields.end()}, "Another99")},
        {"not an object", wire::EncodeForm({{"crypt", wire::Crypt::Encrypt(std::string(100'000, '['), passphrase)}})},
        {"oversized", sealed("padding", std::string(MAX_BODY_BYTES, 'x'))},
        {"wrong token", sealed("kelpo", std::string(64, 'x'))},
        {"no device", sealed("id", "")},
        {"no version", sealed("version", "new")},
        {"infinite score", sealed("score", "Infinity")},
        {"negative score", sealed("score", "-1")},
    };
    for (const auto& [what, body] : bodies) EXPECT_THAT(post("score/submit", body), IsFailure()) << what;
    EXPECT_THAT(post("player/nonesuch", sealed("score", "2")), IsFailure());
}

TEST_F(ServerTest, ClosedOrOutdatedIsAllThatIsSaid) {
    server->Override(R"({"maintenance": true})");
    // The comparison covers the whole reply, so the closed server may add nothing else, not even a
    // uid.
    EXPECT_EQ(ann.Post("player/login"), json({{"maintenance", true}}));
    EXPECT_EQ(ann.Post("score/submit"), json({{"maintenance", true}, {"silent", true}}));

    server->Override(R"({"maintenance": false, "lowestVersion": 77, "gifts": {"sorry": {"gold": 5}}})");
    EXPECT_EQ(ann.Post("player/claim-voucher", {{"voucherCode", "HOWDY"}}), json({{"getLatestVersion", true}}));
    // The reply says only that a newer version is needed, yet the game is stored: the load below
    // returns town 3. The gift and the voucher are not used up and can still be had after the
    // update.
    EXPECT_EQ(ann.Save({.town = 3}), json({{"getLatestVersion", true}}));

    ann.fields["version"] = "77";
    EXPECT_EQ(ann.Post("player/load")["forceLoad"], Game{.town = 3}.Record());
    EXPECT_EQ(ann.Save({.town = 3})["grantGold"], 5);
    EXPECT_THAT(ann.Post("player/claim-voucher", {{"voucherCode", "HOWDY"}}), Has("voucherReward"));
}

TEST_F(ServerTest, OperatorsFileAppliesAtOnceAndABrokenOneIsPassedOver) {
    RestartOnDisk();
    const auto file = settings.dataFolder / "server.json";
    auto modified = std::filesystem::file_time_type::clock::now();
    // The first text is valid and switches the events off. The other two, cut short and out of
    // range, must leave that setting in force, so the answer is the same all three times.
    for (const char* text : {R"({"events": null})", R"({"events": )", R"({"events": {"runDays": 0}})"}) {
        std::ofstream(file) << text;
        // The time is set by hand, a second later for each text, because quick writes could
        // otherwise carry the same one. The stream above is a temporary and has closed by now, so
        // no late write changes the time again.
        std::filesystem::last_write_time(file, modified += std::chrono::seconds(1));
        EXPECT_EQ(ann.Post("player/check")["event"], json({{"active", 0}})) << text;
    }
    std::filesystem::remove(file);
    // One bad value rejects the whole text: the maintenance in it does not take effect either, or
    // the check below would not get an event.
    EXPECT_ANY_THROW(server->Override(R"({"maintenance": true, "dailyCardCosts": {"rare": -5}})"));
    EXPECT_EQ(ann.Post("player/check")["event"]["active"], 1);
}

TEST_F(ServerTest, DataOutlivesARestartAndADamagedDatabaseIsSetAside) {
    RestartOnDisk();
    ann.Save({.town = 3});
    Restart();
    EXPECT_THAT(ann.Post("player/load"), Has("forceLoad"));

    // The server must let go of the database before the file is overwritten.
    server.reset();
    std::ofstream(settings.dataFolder / "server.db") << std::string(5000, 'x');
    settings.replaceDamagedDatabase = false;
    // The failed start leaves no server behind, so nothing may be posted until the next Restart.
    EXPECT_ANY_THROW(Restart());
    settings.replaceDamagedDatabase = true;
    Restart();
    EXPECT_THAT(ann.Save({.town = 3}), IsPlain());
}

TEST_F(ServerTest, ContentHostServesItsFolderAndNothingElse) {
    const json games = ann.Post("site/games")["otherGames"];
    ASSERT_FALSE(games.empty());
    for (const json& game : games) {
        const std::string address = game["image"];
        // The address is absolute, and Handle takes a path, so the origin in front is cut off.
        EXPECT_EQ(Get(address.substr(wire::IN_PROCESS_ORIGIN.size())).contentType, "image/svg+xml") << address;
    }
    const std::string manifest = "AssetBundles_6000_0/Android/Android";
    EXPECT_TRUE(Get(ASSETS + manifest).body.starts_with("PK"));

    // The folder itself, a subfolder, an absent name, a path that climbs out, an absolute path,
    // and a real name followed by a zero character, which would look like the file itself if it
    // were read as a C string.
    for (const std::string& path : std::vector<std::string>{"", "games", "nonesuch", "../../tables/towns.json",
                                                            ResourceFolder() + "/tables/towns.json", manifest + '\0'}) {
        EXPECT_EQ(Get(ASSETS + path).status, 404) << path;
    }
}

TEST_F(ServerTest, MapEditorIsAnsweredOnlyWithDevTools) {
    const auto save = [&](const char* towns) {
        return server->Handle({.method = "POST",
                               .path = API + "dev-tools/save-map-info",
                               .body = wire::EncodeForm({{"map", "2"}, {"data", towns}})});
    };
    const char* moved = R"([{"id": "16", "x": "-5", "y": "40", "tint": "FF8800"}])";
    EXPECT_EQ(save(moved).status, 404);
    EXPECT_EQ(Get(API + "dev-tools/load-map-info", "map=2").status, 404);

    settings.devTools = true;
    Restart();
    // A login before the edit as well as after it, so that the last check also shows that the
    // first reply's towns are not simply repeated.
    ann.Post("player/login");
    EXPECT_EQ(json::parse(save(moved).body)["success"], true);
    // Map 2 holds towns 16 to 30, so town 1 is refused there, as is map 41 when there are 40.
    EXPECT_EQ(json::parse(save(R"([{"id": "1", "x": "0", "y": "0", "tint": "FFFFFF"}])").body)["success"], false);
    EXPECT_EQ(json::parse(Get(API + "dev-tools/load-map-info", "map=41").body)["success"], false);
    EXPECT_EQ(json::parse(Get(API + "dev-tools/load-map-info", "map=2").body)["map"]["cities"]["16"],
              json::parse(moved)[0]);
    // The editor gets back the texts it sent, while the game receives the coordinates as numbers.
    EXPECT_EQ(ann.Post("player/login")["maps"][1]["cities"]["16"]["Position"], json({{"x", -5}, {"y", 40}}));
}

TEST_F(ServerTest, PlaysOverRealHttp) {
    // Port 0 lets the system choose a free one, which Port() then reports. A second host on that
    // same port must fail to start.
    const HttpHost host(*server, "127.0.0.1", 0);
    EXPECT_ANY_THROW(HttpHost(*server, "127.0.0.1", host.Port()));
    httplib::Client client("127.0.0.1", host.Port());
    // The space and the slash in the id have to survive the form encoding here and the percent
    // encoding in the query below.
    Device remote("a device/1", [&](const std::string& path, const std::string& body) {
        const auto result = client.Post(path, body, std::string(wire::FORM_CONTENT_TYPE));
        return result ? result->body : "";
    });

    json record = Game{.town = 3}.Record();
    record["padding"] = std::string(50'000, 'x');
    EXPECT_THAT(remote.Post("player/save", {{"save", record.dump()}}), IsPlain());
    // Twice the limit is refused, and the load that follows still returns the record saved before
    // it.
    EXPECT_THAT(remote.Post("player/save", {{"save", std::string(2 * MAX_BODY_BYTES, 'x')}}), IsFailure());
    EXPECT_EQ(remote.Post("player/load")["forceLoad"], record);
    EXPECT_THAT(remote.Post("site/games")["otherGames"][0]["image"].get<std::string>(),
                testing::StartsWith("http://127.0.0.1:" + std::to_string(host.Port()) + ASSETS));

    // The paths below are already percent-encoded, and the client must send them unchanged. %2e%2e
    // stands for two dots, so the second path tries to climb out of the folder.
    client.set_url_encode(false);
    EXPECT_EQ(client.Get(API + "privacy/user-data?id=a%20device%2F1")->status, 200);
    EXPECT_EQ(client.Get(ASSETS + "%2e%2e/%2e%2e/tables/towns.json")->status, 404);
    const auto manifest = client.Get(ASSETS + "AssetBundles_6000_0/Android/Android");
    EXPECT_EQ(manifest->get_header_value("Content-Length"), std::to_string(manifest->body.size()));
}

}  // namespace
}  // namespace server::test
