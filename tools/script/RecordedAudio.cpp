/*
 * Stands in for real audio by keeping a record of each sound asked for. Play stores a Sound and
 * hands back a playback that shares it, so later volume changes and the stop show up in the record
 * that Count and Last search. Whether a sound still plays is worked out from the clock alone.
 */
#include "script/RecordedAudio.h"

#include "engine/Strings.h"
#include "engine/io/Files.h"

#include <algorithm>
#include <limits>
#include <ranges>
#include <stdexcept>

namespace script {
namespace {

constexpr std::size_t SOUNDS_KEPT = 500;

class RecordedPlayback : public engine::Playback {
public:
    RecordedPlayback(std::shared_ptr<RecordedAudio::Sound> sound, engine::Clock& clock, engine::Ticks end)
        : sound(std::move(sound)), clock(clock), end(end) {}
    // A sound counts as stopped when its playback is destroyed, not when its time runs out.
    ~RecordedPlayback() override { sound->stopped = true; }

    bool IsPlaying() const override { return clock.Now() < end; }
    void SetVolume(std::size_t layer, float volume) override { sound->layers.at(layer).volume = volume; }

private:
    std::shared_ptr<RecordedAudio::Sound> sound;
    engine::Clock& clock;
    engine::Ticks end;
};

// Looks only at the first layer's clip, so the names of further layers do not count.
auto named(std::string_view piece) {
    return [piece](const auto& sound) { return engine::Contains(sound->layers.front().clip, piece); };
}

}  // namespace

std::unique_ptr<engine::Playback> RecordedAudio::Play(const std::vector<engine::AudioLayer>& layers, bool loop) {
    for (const engine::AudioLayer& layer : layers) {
        if (!engine::Resources().Exists(layer.clip)) throw std::invalid_argument("There is no clip " + layer.clip);
    }
    // The oldest record goes, but a playback that still holds it keeps it alive.
    if (sounds.size() == SOUNDS_KEPT) sounds.pop_front();
    sounds.push_back(std::make_shared<Sound>(Sound{layers}));

    const double seconds = layers.at(0).clip.ends_with(".ogg") ? MUSIC_SECONDS : EFFECT_SECONDS;
    // By the clock, a loop never ends.
    const engine::Ticks end =
        loop ? std::numeric_limits<engine::Ticks>::max() : clock.Now() + engine::FromSeconds(seconds);
    return std::make_unique<RecordedPlayback>(sounds.back(), clock, end);
}

int RecordedAudio::Count(std::string_view piece) const {
    return static_cast<int>(std::ranges::count_if(sounds, named(piece)));
}

const RecordedAudio::Sound& RecordedAudio::Last(std::string_view piece) const {
    const auto found = std::find_if(sounds.rbegin(), sounds.rend(), named(piece));
    if (found == sounds.rend()) throw std::out_of_range("Nothing like " + std::string(piece) + " was played");
    return **found;
}

}  // namespace script
