#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace platform {

/// One instant of sound, each side from -1 to 1.
struct Frame {
    float left = 0;
    float right = 0;
};

inline constexpr int SAMPLE_RATE = 44100;

/// Reads a sound file a little at a time, so that no clip is ever in memory whole.
class ClipReader {
public:
    /// Ogg Vorbis or 16-bit WAV, at SAMPLE_RATE, mono or stereo. Throws on anything else.
    static std::unique_ptr<ClipReader> Open(const std::filesystem::path& file);

    virtual ~ClipReader() = default;

    /// In frames.
    virtual std::int64_t Length() const = 0;
    /// Adds the frames from `position` on to `mix`, as far as the clip goes.
    virtual void AddTo(std::span<Frame> mix, std::int64_t position, float volume) = 0;
};

}  // namespace platform
