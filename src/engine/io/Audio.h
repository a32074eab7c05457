#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioLayer {
    /// A resource, such as "sound/effects/click.wav". One that is missing is silent and has no length.
    std::string clip;
    /// From 0 to 1.
    float volume = 1;
};

/// Clips that were started together and stay in step. Letting go of it stops them.
class Playback {
public:
    virtual ~Playback() = default;

    /// Until the first layer ends, whether or not it can be heard.
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(std::size_t layer, float volume) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    virtual std::unique_ptr<Playback> Play(const std::vector<AudioLayer>& layers, bool loop) = 0;
};

/// Through the running App's audio. Nothing, where it has none.
std::unique_ptr<Playback> PlayClips(const std::vector<AudioLayer>& layers, bool loop = false);

}  // namespace engine
