#pragma once

#include "engine/io/Settings.h"
#include "wire/Protocol.h"

namespace game {

/// Where the game server's API lies. Ends in "/".
inline std::string BaseUrl() {
    return engine::Setting("server") + std::string(wire::API_PATH);
}

/// Where the content host's pictures and bundles lie. Ends in "/".
inline std::string BaseAssetsUrl() {
    return engine::Setting("server") + std::string(wire::ASSETS_PATH);
}

/// The only kind of address that the game follows when it comes from outside.
inline bool IsWebAddress(std::string_view address) {
    return address.starts_with("http://") || address.starts_with("https://");
}

}  // namespace game
