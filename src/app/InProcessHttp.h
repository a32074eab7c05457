#pragma once

#include "engine/Time.h"
#include "engine/io/Http.h"
#include "engine/io/Settings.h"
#include "server/Server.h"

namespace app {

/// Carries the game's requests to a server in the same process, with no open port. They are the
/// same bytes as would cross the network. The server answers at once, so that a save posted on the
/// way out is stored; the game takes the answer in on its next frame.
class InProcessHttp : public engine::Http {
public:
    InProcessHttp(server::Settings settings, engine::Clock& clock) : settings(std::move(settings)), clock(clock) {}

    bool IsReachable() const override { return true; }
    std::shared_ptr<engine::HttpTransfer> Send(const engine::HttpRequest& request) override;

    /// Started on first use. Throws when it cannot be, which to the game is a server that is down.
    server::Server& Server();
    void Stop() { server.reset(); }

private:
    server::Response answer(const engine::HttpRequest& request);

    server::Settings settings;
    engine::Clock& clock;
    std::unique_ptr<server::Server> server;
};

wire::Credentials CredentialsOf(const engine::Settings& settings);

/// Checks what --server was given, and drops a final "/". Throws, in words meant for the player,
/// unless it is http(s)://HOST with an optional port.
std::string ParseServerOrigin(std::string address);

}  // namespace app
