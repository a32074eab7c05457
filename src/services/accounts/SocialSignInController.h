#pragma once

#include "engine/Instances.h"
#include "services/accounts/LocalSignIn.h"

namespace game {

/// Signs the player in with their social network. The id that a sign-in yields is only a candidate
/// until the game server has accepted it and SaveTempUserId adopts it.
class SocialSignInController : public engine::Object, public engine::Service<SocialSignInController> {
public:
    /// While the network still holds a sign-in this is a logout, and neither callback runs.
    void SocialLogin(engine::Action onComplete, engine::Action onFail);
    void SocialLogout(const engine::Action& onComplete);
    void SaveTempUserId();

    /// The adopted id; empty when there is none.
    std::string userID() const;
    const std::string& tempUserID() const { return candidateId; }
    /// Whether a sign-in has succeeded in this run, and still holds.
    bool IsEnabled() const { return !candidateId.empty(); }
    /// Whether the network holds a sign-in, from this run or an earlier one.
    bool IsLoggedIn() const { return network.IsSignedIn(); }

private:
    LocalSignIn network{"socialNetwork"};
    std::string candidateId;
    bool alreadyCalled = false;
};

}  // namespace game
