#pragma once

#include "engine/Instances.h"

#include <functional>
#include <string>

namespace game {

/// The player's account with the game's own server. It asks through the current scene's
/// NetworkRequests, so a callback is not called when no reply comes.
class OrvanelUserController : public engine::Service<OrvanelUserController> {
public:
    /// The message is translated, and may be empty.
    using Callback = std::function<void(bool success, const std::string& message)>;

    bool userIsLoggedIn() const;
    /// Empty while logged out.
    std::string userID() const;

    void Login(Callback onComplete, bool callShowNoInternetPopUp, const std::string& username,
               const std::string& password);
    /// Fails at once while logged in.
    void Register(Callback onComplete, const std::string& email, const std::string& password,
                  const std::string& subscribe);
    void ForgotPassword(Callback onComplete, bool callShowNoInternetPopUp, const std::string& email);
    /// The server is not told.
    void Logout(const std::function<void(bool success)>& onComplete);
};

}  // namespace game
