#pragma once

#include "engine/io/Audio.h"
#include "platform/system/ClipReader.h"

#include <mutex>

namespace platform {

/// Adds up everything that is playing into one stream. Layers are counted in the same frames, so
/// they cannot drift apart, and one that is turned down to nothing is not even decoded.
///
/// The game and the sound device may call it from different threads. It must outlive its playbacks.
class Mixer : public engine::Audio {
public:
    explicit Mixer(std::filesystem::path resourceFolder) : resourceFolder(std::move(resourceFolder)) {}

    std::unique_ptr<engine::Playback> Play(const std::vector<engine::AudioLayer>& layers, bool loop) override;

    bool IsAudible() const;
    /// The next frames, as left and right samples in turn.
    void Render(std::span<std::int16_t> samples);
    /// Lets that many frames go by unheard.
    void Skip(std::int64_t frames);

private:
    class Voice;

    std::filesystem::path resourceFolder;
    mutable std::mutex mutex;
    std::vector<Voice*> voices;
    std::vector<Frame> mix;
};

}  // namespace platform
