/*
 * Keeps a sign-in as one preference, named after the service: SignIn writes the user's name there,
 * SignOut deletes it, and UserId reads it back.
 */
#include "services/accounts/LocalSignIn.h"

#include "engine/Log.h"
#include "engine/io/Http.h"
#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"

namespace game {

void LocalSignIn::SignIn(std::function<void(bool)> onAnswer) {
    Invoke(0, [this, onAnswer = std::move(onAnswer)] {
        const std::string ownUser = service + "-" + engine::Setting("deviceId");
        const std::string user = engine::Prefs().GetString(service + "User", ownUser);
        const bool success = !user.empty() && engine::Network().IsReachable();
        // A failed attempt leaves the key alone, so a sign-in that was already stored still holds.
        if (success) engine::Prefs().SetString(signedInKey(), user);
        engine::LogInfo("{}: sign-in {}", service, success ? "succeeded" : "failed");
        onAnswer(success);
    });
}

void LocalSignIn::SignOut() {
    engine::Prefs().DeleteKey(signedInKey());
}

std::string LocalSignIn::UserId() const {
    return engine::Prefs().GetString(signedInKey());
}

}  // namespace game
