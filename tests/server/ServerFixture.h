#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/Server.h"
#include "wire/Envelope.h"

namespace server::test {

inline const wire::Credentials CREDENTIALS{.passphrase = "Tumble9wd", .token = "a-test-token"};

std::string ResourceFolder();

using nlohmann::json;
using wire::TICKS_PER_DAY;
using wire::TICKS_PER_HOUR;

/// The few things that the server reads in a progress record.
struct Game {
    wire::Ticks started = 1000;
    int town = 0;
    double profits = 0;
    int boughtGold = 0;
    int earnedGold = 0;

    json Record() const;
    std::string Text() const { return Record().dump(); }
};

/// Posts as the game does, with the common fields in `fields`.
class Device {
public:
    using Transport = std::function<std::string(const std::string& path, const std::string& body)>;

    Device(const std::string& id, Transport transport);

    /// The deciphered reply, or the envelope of a failure.
    json Post(const std::string& path, const wire::Fields& own = {});
    json Save(const Game& game) { return Post("player/save", {{"save", game.Text()}}); }
    /// Asks for leave to move on, moves, and gives the answer to the question.
    json Move(Game& game);
    json CreateAccount(const std::string& email = "jo@example.org");
    json SignIn(const std::string& login = "jo@example.org", const std::string& password = "sarsaparilla");

    std::map<std::string, std::string> fields;

private:
    json adoptAccount(json reply);

    Transport transport;
};

/// A server with the shipped content, on a clock that the test moves. It starts on Friday
/// 2026-01-02 at noon, on the second day of a run of the band tour.
class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    void Restart();
    /// Starts again with a data folder of the test's own.
    void RestartOnDisk();
    Device NewDevice(const std::string& id);
    Response Get(const std::string& path, const std::string& query = "");

    wire::Ticks now = wire::ToTicks({2026, 1, 2, 12});
    Settings settings{.resourceFolder = ResourceFolder(), .credentials = CREDENTIALS, .cheapPasswordHashes = true};
    std::optional<Server> server;
    Device ann = NewDevice("device-ann");
    Device bob = NewDevice("device-bob");
};

MATCHER_P(Has, member, "") {
    return arg.contains(member);
}

/// A successful reply that reaches the caller with nothing to install, ask or refuse.
MATCHER(IsPlain, "") {
    return arg.contains("uid") && !arg.contains("forceLoad") && !arg.contains("error");
}

MATCHER(IsFailure, "") {
    return !arg.value("success", true) && arg.contains("error");
}

}  // namespace server::test
