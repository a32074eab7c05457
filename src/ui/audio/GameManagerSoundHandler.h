#pragma once

#include "ui/popups/PopUpHandler.h"

namespace game {

/// Asks once for each progress record whether to play with sound, and keeps the game silent until it is answered.
class GameManagerSoundHandler : public engine::Component, public engine::Singleton<GameManagerSoundHandler> {
public:
    /// Asks, or applies the loaded volumes if the record has been asked before.
    void ShowInitialVolumePopUp();
    /// A record that arrives in mid-play and was never asked counts as asked, and starts with sound.
    void ClosedPopUps();
    void KeepCloudSave();
    /// They apply at once if the player has chosen sound, and otherwise when they do.
    void LoadVolumes(float newMusicVolume, float newSfxVolume);

private:
    /// Marks the record as asked, and tells whether it was already.
    static bool markAsked();
    void ask();
    void startWithSound();
    void startMuted();

    PopUpHandler& initialSoundSettingPopUp = Add<PopUpHandler>("PopUp", "ui/SoundPopUp");
    float initialMusicVolume = 1;
    float initialSfxVolume = 1;
    bool loadInitialSoundSettings = false;
};

}  // namespace game
