/*
 * Plays named sound effects and turns the player's volumes, the mute and the pause into what is
 * actually heard. Every change of these ends in applyVolumes, which adjusts the running effects,
 * writes the preferences and raises VolumesChangedEvent for whoever plays other sound. Running
 * effects are held by name, and it is by name that they are restarted or stopped.
 */
#include "ui/audio/AudioController.h"

#include "engine/Time.h"
#include "engine/io/Preferences.h"
#include "engine/widgets/Control.h"

#include <fmt/core.h>

namespace game {
namespace {

// Asking for volume > 0 also turns a NaN into silence, as every comparison with one is false.
float limited(float volume) {
    return volume > 0 ? std::min(volume, 1.0f) : 0;
}

}  // namespace

void AudioController::OnCreate() {
    applyVolumes();
    // A tap that the tutorial passes on clicks two controls at once, and is heard once.
    engine::Clicks::Instance().ClickedEvent.Subscribe(*this, [this, last = -1.0](engine::Control&) mutable {
        // The exchange stores the present time and returns that of the last click, so a second
        // click at the same game time stays silent. Starting from -1 lets the first one through.
        if (std::exchange(last, engine::GameTime()) != engine::GameTime()) PlayEffect("click");
    });
}

void AudioController::OnPause(bool paused) {
    isPaused = paused;
    applyVolumes();
}

void AudioController::SetVolume(float newMusicVolume, float newSfxVolume) {
    musicVolumeValue = limited(newMusicVolume);
    sfxVolumeValue = limited(newSfxVolume);
    applyVolumes();
}

void AudioController::setTemporaryMuted(bool muted) {
    isTemporaryMuted = muted;
    engine::Prefs().SetBool(TEMP_MUTED_PREF, muted);
    applyVolumes();
}

void AudioController::applyVolumes() {
    for (const Effect& effect : effects) effect.playback->SetVolume(0, Audible(sfxVolumeValue));
    // A mute is saved as volume 0, but a pause is not, though both silence the running effects.
    engine::Prefs().SetFloat(SFX_VOL_PREF, isTemporaryMuted ? 0 : sfxVolumeValue);
    engine::Prefs().SetFloat(MUSIC_VOL_PREF, isTemporaryMuted ? 0 : musicVolumeValue);
    VolumesChangedEvent.Raise();
}

void AudioController::PlayEffect(std::string_view effect, float volume) {
    if (Audible(volume) == 0) return;
    // Starting afresh keeps a burst of purchases from piling up into one loud crash.
    StopEffect(effect);
    start(effect, volume, false);
}

void AudioController::LoopEffect(std::string_view effect) {
    // Unlike PlayEffect, a loop starts even when muted, at volume 0, so that applyVolumes can
    // bring it up once the mute ends.
    if (std::ranges::find(effects, effect, &Effect::name) == effects.end())
        start(effect, Audible(sfxVolumeValue), true);
}

void AudioController::StopEffect(std::string_view effect) {
    // This also clears out effects that have finished by themselves, which nothing else removes
    // from the list.
    std::erase_if(effects, [effect](const Effect& each) { return each.name == effect || !each.playback->IsPlaying(); });
}

void AudioController::start(std::string_view effect, float volume, bool loop) {
    auto playback = engine::PlayClips({{fmt::format("sound/effects/{}.wav", effect), volume}}, loop);
    // Only a real playback is stored, since applyVolumes and StopEffect use the pointer without
    // checking it.
    if (playback) effects.push_back({std::string(effect), std::move(playback)});
}

}  // namespace game
