#pragma once

#include "engine/Time.h"
#include "engine/io/Audio.h"

#include <deque>

namespace script {

/// Plays nothing, and keeps the latest of what it was asked to play. A clip that does not ship is an exception.
class RecordedAudio : public engine::Audio {
public:
    static constexpr double MUSIC_SECONDS = 36;
    static constexpr double EFFECT_SECONDS = 1;

    struct Sound {
        std::vector<engine::AudioLayer> layers;
        bool stopped = false;
    };

    explicit RecordedAudio(engine::Clock& clock) : clock(clock) {}

    std::unique_ptr<engine::Playback> Play(const std::vector<engine::AudioLayer>& layers, bool loop) override;

    /// How many sounds had a clip with that in its name.
    int Count(std::string_view piece) const;
    /// The latest such sound, with its volumes as they are now. Throws when there was none.
    const Sound& Last(std::string_view piece) const;

private:
    engine::Clock& clock;
    std::deque<std::shared_ptr<Sound>> sounds;
};

}  // namespace script
