#pragma once

#include "engine/Component.h"
#include "engine/JsonFwd.h"
#include "engine/Time.h"

namespace game {

/// Keeps the server's copy of the record: the daily login, the timed save, and the player's choice
/// when the two copies differ.
class CloudSync : public engine::Component, public engine::Singleton<CloudSync> {
public:
    /// The callback runs once the login is answered, so never when offline or already logged in today.
    void requestLogIn(engine::Action callback, bool showNewsPopup);
    void saveToCloud(bool force);
    void LoadFromCloud();
    /// Shows the save button to a player with an account, and hides it from a guest.
    void CheckUserLastSave();

    void onUpdateGame();
    void ShowUpdateGameWindow();
    void ShowIdleOverlay();
    void HideIdleOverlay();

    engine::Ticks nextTsToSave = 0;
    engine::Ticks lastSaveToCloudTs = 0;
};

}  // namespace game
