/*
 * Mixes the playing voices into 16-bit stereo. Play() hands out a Voice that enters itself in the
 * mixer's list and leaves it when destroyed, so its owner decides how long it stays. Render() and
 * Skip() move the voices on, and one mutex guards the list, the positions and the volumes.
 */
#include "platform/system/Mixer.h"

#include "engine/Log.h"

#include <algorithm>

namespace platform {

class Mixer::Voice : public engine::Playback {
public:
    Voice(Mixer& mixer, const std::vector<engine::AudioLayer>& wanted, bool loop) : mixer(mixer), loop(loop) {
        for (const engine::AudioLayer& layer : wanted) layers.push_back({open(layer.clip), layer.volume});
        // The first layer sets the length for all. With no layers, or a first clip that cannot be
        // opened, it stays 0 and the voice is over from the start.
        if (!layers.empty() && layers.front().reader) length = layers.front().reader->Length();
        // The clips are opened before the lock is taken, so slow files do not hold up Render(),
        // and the voice is listed only once it is complete.
        const std::scoped_lock lock(mixer.mutex);
        mixer.voices.push_back(this);
    }

    ~Voice() override {
        // Waits for a running Render() to finish, so the mixer never follows a pointer to a
        // destroyed voice.
        const std::scoped_lock lock(mixer.mutex);
        std::erase(mixer.voices, this);
    }

    bool IsPlaying() const override {
        const std::scoped_lock lock(mixer.mutex);
        return position < length;
    }

    void SetVolume(std::size_t layer, float volume) override {
        const std::scoped_lock lock(mixer.mutex);
        layers.at(layer).volume = volume;
    }

    // The mixer holds its lock around the rest.

    bool IsAudible() const { return position < length && std::ranges::any_of(layers, &Layer::IsAudible); }

    void AddTo(std::span<Frame> mix) {
        // A loop may wrap within one call. With length 1000, position 900 and 256 frames wanted,
        // it adds 100, returns to 0 and adds 156. Without looping it stops after the 100 and the
        // rest stays silent.
        while (!mix.empty() && position < length) {
            const std::int64_t count = std::min<std::int64_t>(std::ssize(mix), length - position);
            for (Layer& layer : layers) {
                if (layer.IsAudible()) layer.reader->AddTo(mix.first(count), position, layer.volume);
            }
            Advance(count);
            mix = mix.subspan(count);
        }
    }

    void Advance(std::int64_t frames) {
        position += frames;
        // Modulo also covers skips of several rounds: 900 plus 2500 in a length of 1000 gives 400.
        if (loop && length > 0) position %= length;
    }

private:
    struct Layer {
        std::unique_ptr<ClipReader> reader;
        float volume;

        bool IsAudible() const { return reader && volume > 0; }
    };

    std::unique_ptr<ClipReader> open(const std::string& clip) const {
        try {
            return ClipReader::Open(mixer.resourceFolder / clip);
        } catch (const std::exception& error) {
            engine::LogWarning("The sound {} cannot be played: {}", clip, error.what());
            // The layer stays in the list without a reader, so the indexes given to SetVolume()
            // still fit.
            return nullptr;
        }
    }

    Mixer& mixer;
    std::vector<Layer> layers;
    std::int64_t length = 0;
    std::int64_t position = 0;
    bool loop;
};

std::unique_ptr<engine::Playback> Mixer::Play(const std::vector<engine::AudioLayer>& layers, bool loop) {
    return std::make_unique<Voice>(*this, layers, loop);
}

bool Mixer::IsAudible() const {
    const std::scoped_lock lock(mutex);
    return std::ranges::any_of(voices, &Voice::IsAudible);
}

void Mixer::Render(std::span<std::int16_t> samples) {
    const std::scoped_lock lock(mutex);
    mix.assign(samples.size() / 2, {});
    for (Voice* voice : voices) voice->AddTo(mix);

    // Clamped first, since loud voices can add up to more than 1: a level of 1.7 becomes 32767,
    // and 0.5 becomes 16383.
    const auto toSample = [](float level) { return static_cast<std::int16_t>(std::clamp(level, -1.0f, 1.0f) * 32767); };
    for (std::size_t at = 0; at < mix.size(); ++at) {
        samples[2 * at] = toSample(mix[at].left);
        samples[2 * at + 1] = toSample(mix[at].right);
    }
}

void Mixer::Skip(std::int64_t frames) {
    const std::scoped_lock lock(mutex);
    for (Voice* voice : voices) voice->Advance(frames);
}

}  // namespace platform
