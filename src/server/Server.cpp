/*
 * Sends a GET below the assets path to the content host without taking a lock, and a path below
 * the API path to the API under a mutex. Other paths get NotFound. An exception on the way is
 * logged and becomes a plain 500 reply that does not carry its text.
 */
#include "server/Server.h"

#include <sodium.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <mutex>

#include "server/api/Api.h"
#include "server/content/ConfigSource.h"
#include "server/content/ContentHost.h"

namespace server {
namespace {

constexpr const char* CONFIG_FILE = "server.json";

std::filesystem::path operatorConfigOf(const Settings& settings) {
    return settings.dataFolder.empty() ? std::filesystem::path() : settings.dataFolder / CONFIG_FILE;
}

}  // namespace

class Server::Impl {
public:
    Impl(Settings settings, Clock clock) : settings(std::move(settings)), clock(std::move(clock)) {}

    Response Handle(const Request& request) {
        const std::string_view path = request.path;
        if (path.starts_with(wire::ASSETS_PATH) && request.method == "GET") {
            return contentHost.Serve(path.substr(wire::ASSETS_PATH.size()));
        }
        if (!path.starts_with(wire::API_PATH)) return NotFound();

        // Override takes the same mutex, so the configuration cannot change while a request is
        // being answered.
        const std::scoped_lock lock(mutex);
        config.Refresh();
        const wire::Ticks now = std::clamp<wire::Ticks>(clock(), 0, wire::MAX_DATE_TICKS);
        return api.Answer(path.substr(wire::API_PATH.size()), request, now);
    }

    void Override(std::string_view jsonPatch) {
        const std::scoped_lock lock(mutex);
        config.Override(Json::parse(jsonPatch));
    }

private:
    const Settings settings;
    const Clock clock;
    const ContentHost contentHost{settings.resourceFolder / "host" / "DustvaleAssets"};
    std::mutex mutex;
    ConfigSource config{settings.resourceFolder / "server" / CONFIG_FILE, operatorConfigOf(settings)};
    // Built last, since it keeps references to settings and to what config hands out; both must be
    // declared above it.
    Api api{settings, config.Current()};
};

Server::Server(Settings settings, Clock clock) {
    // libsodium must be initialised before its other functions are used. It returns 1 when that
    // was done before, so a second Server in the process is no error.
    if (sodium_init() < 0) throw std::runtime_error("The system has no secure random source");
    impl = std::make_unique<Impl>(std::move(settings), std::move(clock));
}

Server::~Server() = default;

Response Server::Handle(const Request& request) {
    try {
        return impl->Handle(request);
    } catch (const std::exception& error) {
        spdlog::error("Could not answer a request: {}", error.what());
        return {500, "text/plain", "The server could not answer"};
    }
}

void Server::Override(std::string_view jsonPatch) {
    impl->Override(jsonPatch);
}

}  // namespace server
