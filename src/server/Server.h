#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "wire/Protocol.h"
#include "wire/Ticks.h"

namespace server {

/// A request body larger than this is refused unread.
inline constexpr std::size_t MAX_BODY_BYTES = 1 << 20;

struct Request {
    std::string method{};  ///< "GET" or "POST".
    std::string path{};    ///< From the first "/" up to the "?", with its escapes undone.
    std::string query{};   ///< What follows the "?", still escaped.
    std::string body{};
    /// The scheme and host by which the caller reached the server, for replies that hold addresses.
    std::string origin{wire::IN_PROCESS_ORIGIN};
};

struct Response {
    int status = 200;
    std::string contentType{};
    std::string body{};
};

struct Settings {
    /// Holds the database and, optionally, a server.json. Empty keeps everything in memory.
    std::filesystem::path dataFolder{};
    /// The game's resource folder, with server/, tables/ and host/ in it.
    std::filesystem::path resourceFolder{};
    wire::Credentials credentials{};
    /// Answers the map editor's paths, which anyone who reaches them may use.
    bool devTools = false;
    /// Sets a damaged database aside and starts a new one, so that the game that carries the server
    /// still starts. Otherwise the damage is thrown.
    bool replaceDamagedDatabase = true;
    /// Hashes passwords at the lowest cost. For tests only.
    bool cheapPasswordHashes = false;
};

using Clock = std::function<wire::Ticks()>;

/// Stands in for the game server and the content host. It knows no transport: the game calls it
/// in-process and dustvale-server puts it behind HTTP. See docs/wire-format.md for what it answers.
class Server {
public:
    /// Throws when the data folder or the shipped server.json cannot be used.
    Server(Settings settings, Clock clock);
    ~Server();

    /// Never throws. May be called from several threads; API requests are answered one at a time.
    Response Handle(const Request& request);

    /// Lays a JSON merge patch, such as {"maintenance": true}, over server.json for as long as this
    /// server lives. Throws, and changes nothing, when the result is not a valid configuration.
    void Override(std::string_view jsonPatch);

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace server
