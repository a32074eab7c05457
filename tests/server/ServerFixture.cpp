/*
 * Carries a test's posts to a server in the same process. A Device seals its fields, hands them to
 * its transport and opens the reply, and ServerTest supplies a transport that calls the current
 * server directly. The devices look that server up at each post, so they keep working across
 * Restart.
 */
#include "server/ServerFixture.h"

#include <spdlog/spdlog.h>

#include <cstdlib>

namespace server::test {

json Game::Record() const {
    json record = {{"InstalledDate", started}, {"GoldGained", boughtGold}, {"goldGainedFromAllSources", earnedGold}};
    record["eventModeProgressData"]["default"] = {{"cityIndex", town}, {"lifetimeProfits", profits}};
    return record;
}

Device::Device(const std::string& id, Transport transport)
    : fields{{"id", id},
             {"version", "76"},
             {"kelpo", CREDENTIALS.token},
             {"platform", "steam"},
             {"eventMode", "default"}},
      transport(std::move(transport)) {}

json Device::Post(const std::string& path, const wire::Fields& own) {
    const std::string passphrase = CREDENTIALS.passphrase;
    // Own fields are added after the common ones and replace nothing, so a key present in both
    // would be sent twice.
    wire::Fields all(fields.begin(), fields.end());
    all.insert(all.end(), own.begin(), own.end());
    const std::string body = transport(std::string(wire::API_PATH) + path, wire::SealRequest(all, passphrase));
    return json::parse(wire::OpenReply(body, passphrase).value().json);
}

json Device::Move(Game& game) {
    // The city asked for is the index of the next town, counted from 0 like cityIndex. The reset
    // is posted with the game already moved there.
    const json leave = Post("player/can-reset", {{"save", game.Text()}, {"city", std::to_string(game.town + 1)}});
    ++game.town;
    EXPECT_THAT(Post("player/reset", {{"save", game.Text()}}), IsPlain());
    return leave;
}

json Device::CreateAccount(const std::string& email) {
    return adoptAccount(
        Post("orvanel/create-account", {{"email", email}, {"pass", "sarsaparilla"}, {"subscribe", "0"}}));
}

json Device::SignIn(const std::string& login, const std::string& password) {
    return adoptAccount(Post("auth/orvanel", {{"username", login}, {"pass", password}}));
}

json Device::adoptAccount(json reply) {
    // From here on the device sends the account's id with each post. A refused sign-in has none
    // and leaves the fields as they were.
    if (reply.contains("orvanelId")) fields["orvanelId"] = reply["orvanelId"];
    return reply;
}

ServerTest::ServerTest() {
    spdlog::set_level(spdlog::level::err);
    Restart();
}

ServerTest::~ServerTest() {
    // The server goes first, so that it no longer uses the folder when that is deleted.
    server.reset();
    if (!settings.dataFolder.empty()) std::filesystem::remove_all(settings.dataFolder);
}

void ServerTest::Restart() {
    // emplace destroys the old server before it builds the new one, so two never share a data
    // folder. If the constructor throws, `server` stays empty until a later Restart succeeds.
    server.emplace(settings, [this] { return ++now; });
}

void ServerTest::RestartOnDisk() {
    // mkdtemp writes the folder's final name over the X's, which is why the pattern is a string
    // that can be changed.
    std::string pattern = testing::TempDir() + "dustvale-server-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    settings.dataFolder = pattern;
    Restart();
}

Device ServerTest::NewDevice(const std::string& id) {
    return Device(id, [this](const std::string& path, const std::string& body) {
        return server->Handle({.method = "POST", .path = path, .body = body}).body;
    });
}

Response ServerTest::Get(const std::string& path, const std::string& query) {
    return server->Handle({.method = "GET", .path = path, .query = query});
}

std::string ResourceFolder() {
    return RESOURCE_FOLDER;
}

}  // namespace server::test
