#pragma once

#include <string>
#include <string_view>

// What the game and its server must agree on before they can talk.

namespace wire {

/// The API and the content host lie under these paths of one origin.
inline constexpr std::string_view API_PATH = "/dustvale/frontend/web/";
inline constexpr std::string_view ASSETS_PATH = "/DustvaleAssets/";

/// The origin of the server that the game carries in-process. The name can never resolve.
inline constexpr std::string_view IN_PROCESS_ORIGIN = "http://dustvale.invalid";

/// The two shared secrets. Both sides take them from content/settings.json or the environment.
struct Credentials {
    std::string passphrase;
    std::string token;
};

}  // namespace wire
