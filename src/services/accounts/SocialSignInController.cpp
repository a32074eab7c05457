/*
 * Toggles a sign-in with the social network and keeps two ids: the candidate in memory, set by a
 * successful sign-in, and the adopted one in the preferences. Logging out clears both.
 */
#include "services/accounts/SocialSignInController.h"

#include "engine/io/Preferences.h"
#include "services/network/ServerPrefs.h"

namespace game {

void SocialSignInController::SocialLogin(engine::Action onComplete, engine::Action onFail) {
    if (IsLoggedIn()) {
        alreadyCalled = false;
        return SocialLogout(nullptr);
    }
    // A second call while an answer is pending is dropped, along with its callbacks.
    if (std::exchange(alreadyCalled, true)) return;
    network.SignIn([this, onComplete = std::move(onComplete), onFail = std::move(onFail)](bool success) {
        // Lifted only after the callbacks have run, so a retry from within onFail is ignored.
        Invoke(0, [this] { alreadyCalled = false; });
        if (success) candidateId = network.UserId();
        if (const engine::Action& callback = success ? onComplete : onFail) callback();
    });
}

void SocialSignInController::SocialLogout(const engine::Action& onComplete) {
    network.SignOut();
    candidateId.clear();
    engine::Prefs().DeleteKey(prefs::FACEBOOK_ID);
    if (onComplete) onComplete();
}

void SocialSignInController::SaveTempUserId() {
    engine::Prefs().SetString(prefs::FACEBOOK_ID, candidateId);
}

std::string SocialSignInController::userID() const {
    return engine::Prefs().GetString(prefs::FACEBOOK_ID);
}

}  // namespace game
