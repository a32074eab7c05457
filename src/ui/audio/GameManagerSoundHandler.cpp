/*
 * Settles whether a progress record starts with sound. LoadVolumes stores the record's volumes,
 * and loadInitialSoundSettings tells whether they may be applied at once. While the question is
 * open both volumes are held at 0, and the answer either applies the stored pair or leaves the
 * silence.
 */
#include "ui/audio/GameManagerSoundHandler.h"

#include "core/GameManager.h"
#include "ui/audio/AudioController.h"

namespace game {

void GameManagerSoundHandler::ShowInitialVolumePopUp() {
    // markAsked returns the state from before the call, so only a record that was never asked
    // reaches ask.
    markAsked() ? startWithSound() : ask();
}

void GameManagerSoundHandler::ClosedPopUps() {
    if (!markAsked()) startWithSound();
}

void GameManagerSoundHandler::KeepCloudSave() {
    // With the flag down, a later LoadVolumes only stores its values and leaves the current
    // volumes alone.
    loadInitialSoundSettings = false;
    markAsked();
}

void GameManagerSoundHandler::LoadVolumes(float newMusicVolume, float newSfxVolume) {
    initialMusicVolume = newMusicVolume;
    initialSfxVolume = newSfxVolume;
    if (loadInitialSoundSettings) AudioController::Instance().SetVolume(newMusicVolume, newSfxVolume);
}

bool GameManagerSoundHandler::markAsked() {
    return std::exchange(GameManager::Instance().progressData.muteAsked, true);
}

void GameManagerSoundHandler::ask() {
    loadInitialSoundSettings = false;
    AudioController::Instance().SetVolume(0, 0);

    PopUpHandler& popUp = initialSoundSettingPopUp;
    // The yes button stands for playing without sound and the no button for playing with it, as
    // the labels below say.
    popUp.UpdatePopUpInfo([this] { startMuted(); }, [this] { startWithSound(); }, GetText("sound_setting_title"));
    popUp.yesBtn.label.SetKey("sound_setting_off");
    popUp.noBtn.label.SetKey("sound_setting_on");
    // Neither a key nor a tap beside the pop-up may dismiss it, so the answer has to come from one
    // of the two buttons.
    popUp.DisableKeyboardInput();
    popUp.DisableClickOnFade();
    popUp.Show();
}

void GameManagerSoundHandler::startWithSound() {
    loadInitialSoundSettings = true;
    initialSoundSettingPopUp.Hide();
    AudioController::Instance().SetVolume(initialMusicVolume, initialSfxVolume);
}

void GameManagerSoundHandler::startMuted() {
    initialSoundSettingPopUp.Hide();
    AudioController::Instance().SetVolume(0, 0);
    loadInitialSoundSettings = false;
}

}  // namespace game
