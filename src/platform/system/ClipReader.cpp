/*
 * Reads clips from disk piece by piece and adds them to a mix. Open picks a reader by the file's
 * extension, and its constructor checks the format and throws if it can't be played. After that
 * AddTo can be called for any stretch: it adds to what the mix already holds, and leaves the rest
 * untouched where the clip ends. Each reader keeps one open file whose position moves with every
 * read, so a reader serves one caller at a time.
 */
#include "platform/system/ClipReader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <vector>

namespace platform {
namespace {

void require(bool condition, const char* problem) {
    if (!condition) throw std::runtime_error(problem);
}

void requirePlayable(long rate, long channels) {
    require(rate == SAMPLE_RATE && (channels == 1 || channels == 2), "it is not mono or stereo at 44.1 kHz");
}

class VorbisReader : public ClipReader {
public:
    explicit VorbisReader(const std::filesystem::path& path) {
        require(ov_fopen(path.c_str(), file.get()) == 0, "it is missing, or is not Ogg Vorbis");
        requirePlayable(ov_info(file.get(), -1)->rate, ov_info(file.get(), -1)->channels);
    }

    std::int64_t Length() const override { return ov_pcm_total(file.get(), -1); }

    void AddTo(std::span<Frame> mix, std::int64_t position, float volume) override {
        // Seeking is skipped when the decoder already stands there, as it does when a clip is
        // played straight through.
        if (ov_pcm_tell(file.get()) != position && ov_pcm_seek(file.get(), position) != 0) return;
        while (!mix.empty()) {
            float** channels = nullptr;
            // One call may give fewer frames than asked for, hence the loop. Zero is the end and a
            // negative count an error; both stop it.
            const long count = ov_read_float(file.get(), &channels, static_cast<int>(mix.size()), nullptr);
            if (count <= 0) return;
            // With one channel this is the left one again, so mono sounds on both sides.
            const float* right = channels[ov_info(file.get(), -1)->channels - 1];
            for (long at = 0; at < count; ++at) {
                mix[at].left += channels[0][at] * volume;
                mix[at].right += right[at] * volume;
            }
            mix = mix.subspan(count);
        }
    }

private:
    struct Close {
        void operator()(OggVorbis_File* opened) const {
            ov_clear(opened);
            delete opened;
        }
    };

    std::unique_ptr<OggVorbis_File, Close> file{new OggVorbis_File{}};
};

class WaveReader : public ClipReader {
public:
    explicit WaveReader(const std::filesystem::path& path) : file(path, std::ios::binary) {
        // A missing file leaves the name as four spaces, so it fails here too.
        require(chunkName() == "RIFF", "it is missing, or is not a WAV file");
        file.ignore(8);
        const std::int64_t formatSize = skipToChunk("fmt ");
        const bool isPcm = number(2) == 1;
        channels = number(2);
        requirePlayable(number(4), channels);
        file.ignore(6);
        require(isPcm && number(2) == 16, "its samples are not of 16 bits");
        // The fields read so far take 2 + 2 + 4 + 6 + 2 = 16 bytes; a longer format chunk, say of
        // 18, has 2 more to pass over.
        file.ignore(formatSize - 16);
        length = skipToChunk("data") / frameSize();
        start = file.tellg();
    }

    std::int64_t Length() const override { return length; }

    void AddTo(std::span<Frame> mix, std::int64_t position, float volume) override {
        // With 1000 frames, position 900 and a mix of 441, 100 are read; past the end, none.
        const std::int64_t wanted = std::clamp<std::int64_t>(length - position, 0, std::ssize(mix));
        samples.resize(wanted * channels);
        // An earlier read that met the end of the file would otherwise make this one fail.
        file.clear();
        file.seekg(start + position * frameSize());
        file.read(reinterpret_cast<char*>(samples.data()), wanted * frameSize());

        const float gain = volume / 32768;
        for (std::int64_t at = 0; at < file.gcount() / frameSize(); ++at) {
            mix[at].left += samples[at * channels] * gain;
            // In stereo, frame 3 is samples 6 and 7; in mono both indexes come to 3.
            mix[at].right += samples[(at + 1) * channels - 1] * gain;
        }
    }

private:
    std::int64_t frameSize() const { return channels * 2; }

    std::string chunkName() {
        std::string name(4, ' ');
        file.read(name.data(), 4);
        return name;
    }

    /// Least significant byte first.
    std::int64_t number(int bytes) {
        // The bytes 44 AC, in hexadecimal, give AC44, which is 44100.
        std::int64_t value = 0;
        for (int byte = 0; byte < bytes; ++byte) value |= std::int64_t{file.get() & 0xFF} << (8 * byte);
        return value;
    }

    /// Gives its size.
    std::int64_t skipToChunk(std::string_view name) {
        while (true) {
            const bool isFound = chunkName() == name;
            const std::int64_t size = number(4);
            require(file.good(), "it is cut short");
            if (isFound) return size;
            // Chunks are padded to an even size, so one of 5 bytes takes up 6.
            file.ignore(size + size % 2);
        }
    }

    std::ifstream file;
    std::vector<std::int16_t> samples;
    std::int64_t channels = 1;
    std::int64_t start = 0;
    std::int64_t length = 0;
};

}  // namespace

std::unique_ptr<ClipReader> ClipReader::Open(const std::filesystem::path& file) {
    if (file.extension() == ".ogg") return std::make_unique<VorbisReader>(file);
    return std::make_unique<WaveReader>(file);
}

}  // namespace platform
