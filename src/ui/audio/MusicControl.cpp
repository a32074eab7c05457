/*
 * Plays a song as a chain of short sections, each starting when the last has ended. OnStart plays
 * the first, and OnUpdate then picks and starts the next. Each section is a pair of clips, the
 * music and its piano layer, started together, so the piano is switched by volume alone and stays
 * in time. Volumes are worked out in layerVolumes, both for a new section and whenever
 * AudioController reports a change.
 */
#include "ui/audio/MusicControl.h"

#include "core/GameProgressStatics.h"
#include "ui/audio/AudioController.h"

#include <fmt/core.h>

#include <array>

namespace game {
namespace {

constexpr int MUSIC_SETS = 2;
constexpr int CLOSING_STINGS = 2;

/// A part of the tune. Its second variant, where it has one, ends in "B".
struct Section {
    const char* clip;
    int variants;
};

constexpr Section VERSE_1{"verse1", 1};
constexpr Section VERSE_2{"verse2", 1};
constexpr Section CHORUS{"chorus", 2};
constexpr Section MIDDLE_8{"middle8", 1};

/// The last section is played every other time, by chance.
constexpr std::array SONG{VERSE_1, VERSE_2, CHORUS, VERSE_1, VERSE_2, CHORUS, CHORUS, MIDDLE_8};
constexpr int LAST_SECTION = SONG.size() - 1;

// The areas take turns with the sets: area 2 plays set 0 and area 3 plays set 1.
int musicSet() {
    return GameProgressStatics::Instance().CurrentArea % MUSIC_SETS;
}

}  // namespace

void MusicControl::OnCreate() {
    AudioController::Instance().VolumesChangedEvent.Subscribe(*this, &MusicControl::applyVolumes);
}

void MusicControl::OnUpdate() {
    // Without a playback there is nothing to follow on from, so the music waits for OnStart's
    // playSection.
    if (!playback || playback->IsPlaying()) return;
    musicSection = nextSection();
    playSection();
}

void MusicControl::EnablePiano() {
    PianoEnabled = true;
    applyVolumes();
}

void MusicControl::DisablePiano() {
    // The sting is played only if the piano was on, so repeated calls with no booster stay quiet.
    if (!std::exchange(PianoEnabled, false)) return;
    applyVolumes();
    AudioController& audio = AudioController::Instance();
    audio.PlayEffect(fmt::format("piano-close-{}", audio.chance.Range(0, CLOSING_STINGS) + 1), audio.MusicVolume());
}

int MusicControl::nextSection() const {
    const int next = musicSection + 1;
    // After index 6 comes the optional section at 7, played on one of two equal draws, and
    // otherwise the song begins again at 0. After 7 itself, next is 8 and the line below goes back
    // to 0.
    if (next == LAST_SECTION) return AudioController::Instance().chance.Range(0, 2) == 1 ? next : 0;
    return next > LAST_SECTION ? 0 : next;
}

void MusicControl::playSection() {
    const Section& section = SONG[musicSection];
    // With a single variant the draw can only give 0, so a "B" clip is never asked for where a
    // section has none.
    const bool isSecondVariant = AudioController::Instance().chance.Range(0, section.variants) == 1;
    const std::string clip =
        fmt::format("sound/Music/Area{}/{}{}", musicSet(), section.clip, isSecondVariant ? "B" : "");
    const std::vector<float> volumes = layerVolumes();
    // The clips must stay in the order of layerVolumes, music first and piano second, because
    // applyVolumes addresses them by that index.
    playback = engine::PlayClips({{clip + ".ogg", volumes[0]}, {clip + "Piano.ogg", volumes[1]}});
}

std::vector<float> MusicControl::layerVolumes() const {
    const AudioController& audio = AudioController::Instance();
    const float volume = audio.Audible(audio.MusicVolume());
    return {volume, PianoEnabled ? volume : 0};
}

void MusicControl::applyVolumes() {
    // Volumes can change before the first section has started. Nothing is lost then, as
    // playSection reads them itself.
    if (!playback) return;
    const std::vector<float> volumes = layerVolumes();
    for (std::size_t layer = 0; layer < volumes.size(); ++layer) playback->SetVolume(layer, volumes[layer]);
}

}  // namespace game
