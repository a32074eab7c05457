#pragma once

#include "platform/system/Mixer.h"

#include <QThread>

namespace platform {

/// Feeds the mixer's stream to the sound device, from a thread of its own so that a slow frame is
/// not heard. The device is opened only when there is first something to hear. With no device,
/// sounds run their course in silence.
class Speakers : public engine::Audio {
public:
    explicit Speakers(std::filesystem::path resourceFolder) : mixer(std::move(resourceFolder)) {}
    ~Speakers() override;

    std::unique_ptr<engine::Playback> Play(const std::vector<engine::AudioLayer>& layers, bool loop) override;

private:
    Mixer mixer;
    std::unique_ptr<QThread> thread;
};

}  // namespace platform
