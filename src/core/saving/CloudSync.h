#pragma once

#include "engine/Component.h"
#include "engine/JsonFwd.h"
#include "engine/Time.h"

namespace game {

struct ProgressDataHandler;
class SyncPanelManager;
class WindowHandlerBase;

/// Keeps the server's copy of the record: the daily login, the timed save, and the player's choice
/// when the two copies differ.
class CloudSync : public engine::Component, public engine::Singleton<CloudSync> {
public:
    static constexpr engine::Ticks SAVE_PERIOD = 300 * engine::TICKS_PER_SECOND;

    CloudSync();
    ~CloudSync() override;

    /// The callback runs once the login is answered, so never when offline or already logged in today.
    void requestLogIn(engine::Action callback, bool showNewsPopup);
    /// Saves on the device at once. Unless forced, the post waits for the day's login.
    void saveToCloud(bool force);
    /// The server's copy, if it has one, has been installed by the time the callback runs.
    void LoadFromCloud(engine::Action callback = nullptr);
    /// Posts the game, without waiting for the day's login, and makes the change once the server has taken
    /// it. The load that follows a change would otherwise put an older copy in the game's place.
    void SaveBeforeIdentityChange(engine::Action change);
    /// Nothing is posted until the server has answered: the game being played is still the old identity's.
    void LoadAfterIdentityChange();
    /// Shows the save button to a player with an account, and hides it from a guest.
    void CheckUserLastSave();

    void onUpdateGame() { saveToCloud(false); }
    void ShowUpdateGameWindow();
    void ShowIdleOverlay() { idleOverlay.SetActive(true); }

    engine::Ticks nextTsToSave = 0;
    /// When the server last took a save.
    engine::Ticks lastSaveToCloudTs = 0;
    /// When the server will delete the account, while it is going to.
    std::optional<engine::Ticks> deleteAccountDateTime;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void onLoggedIn(const engine::Json& reply, bool showNewsPopup);
    void postRecord(bool force);
    void onSaved();
    void TryReconnect();
    void HideIdleOverlay();

    void onPromptSyncResponse(const engine::Json& reply);
    void onKeepLocal();
    void onKeepCloud();

    SyncPanelManager& syncPanel;
    WindowHandlerBase& updatePopUpWindow;
    engine::Node& idleOverlay;
    engine::Node& saveButton;
    /// The dot on it, which says that the server's copy is getting old.
    engine::Node& saveNotification;

    /// The server's record from the last prompt, if it could be read.
    std::unique_ptr<ProgressDataHandler> tempProgressData;
    engine::Action identityChange;
    bool awaitsOwnRecord = false;
};

}  // namespace game
