#pragma once

#include "engine/Object.h"

#include <string>

namespace game {

/// Stands in for an outside service that knows who the player is, with nothing leaving the machine.
/// Each device is a user of its own, unless the preference "<service>User" names one; an empty name
/// there makes every sign-in fail. A sign-in lasts from run to run.
class LocalSignIn : public engine::Object {
public:
    explicit LocalSignIn(std::string service) : service(std::move(service)) {}

    /// Answers on a later frame, and fails without a connection.
    void SignIn(std::function<void(bool success)> onAnswer);
    void SignOut();
    bool IsSignedIn() const { return !UserId().empty(); }
    /// Empty while signed out.
    std::string UserId() const;

private:
    std::string signedInKey() const { return service + "SignedInAs"; }

    std::string service;
};

}  // namespace game
