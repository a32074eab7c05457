#pragma once

#include "engine/Component.h"
#include "engine/Random.h"
#include "engine/io/Audio.h"

namespace game {

/// Holds the player's two volumes and plays the effects. The settings page shows and sets the
/// volumes here, and the progress record keeps them between runs.
class AudioController : public engine::Component, public engine::Singleton<AudioController> {
public:
    static constexpr const char* TEMP_MUTED_PREF = "isTemporaryMuted";
    static constexpr const char* SFX_VOL_PREF = "sfxvolume";
    static constexpr const char* MUSIC_VOL_PREF = "musicvolume";

    /// Each from 0 to 1.
    void SetVolume(float newMusicVolume, float newSfxVolume);
    void SetMusicVolume(float volume) { SetVolume(volume, sfxVolumeValue); }
    void SetSfxVolume(float volume) { SetVolume(musicVolumeValue, volume); }
    float MusicVolume() const { return musicVolumeValue; }
    float SfxVolume() const { return sfxVolumeValue; }

    /// Silences the game and leaves the player's volumes as they are.
    void TemporaryMute() { setTemporaryMuted(true); }
    void TemporaryUnmute() { setTemporaryMuted(false); }
    /// What is left of a volume while the game may be muted or paused.
    float Audible(float volume) const { return isTemporaryMuted || isPaused ? 0 : volume; }

    void PlayEffect(std::string_view effect) { PlayEffect(effect, sfxVolumeValue); }
    void PlayEffect(std::string_view effect, float volume);
    void LoopEffect(std::string_view effect);
    void StopEffect(std::string_view effect);

    engine::Event<> VolumesChangedEvent;
    /// Sound has a source of its own, so that what is heard never changes what is won.
    engine::Random chance = engine::Random::Shared().Fork();

protected:
    void OnCreate() override;
    void OnPause(bool paused) override;

private:
    struct Effect {
        std::string name;
        std::unique_ptr<engine::Playback> playback;
    };

    void setTemporaryMuted(bool muted);
    void applyVolumes();
    void start(std::string_view effect, float volume, bool loop);

    std::vector<Effect> effects;
    float musicVolumeValue = 1;
    float sfxVolumeValue = 1;
    bool isTemporaryMuted = false;
    bool isPaused = false;
};

}  // namespace game
