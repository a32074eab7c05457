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

/// The two shared secrets. The defaults suit a game that carries its own server.
struct Credentials {
    std::string passphrase = "Tumble9wd";
    std::string token = "q7Lk2VxR9dTn4BsWc8HmY3fJ6ZpA1uGe5NoK0iXr7CvD2tQy9MbS4hEw8UjF3gPz";

    /// The defaults, overridden by DUSTVALE_PASSPHRASE and DUSTVALE_API_TOKEN.
    static Credentials FromEnvironment();
};

}  // namespace wire
