#include "platform/qt/Speakers.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>

namespace platform {
namespace {

constexpr int FRAME_BYTES = 2 * sizeof(std::int16_t);
/// A short buffer lets a tap be heard at once. A machine too busy to keep it full gets the long one.
constexpr int SHORT_BUFFER_MILLISECONDS = 100;
constexpr int LONG_BUFFER_MILLISECONDS = 280;
constexpr int FEED_MILLISECONDS = 20;
constexpr int IDLE_MILLISECONDS = 100;
/// How long to wait before looking for a device again.
constexpr int RETRY_MILLISECONDS = 30'000;

/// Lives on the sound thread, and keeps the device's buffer full.
class Feeder {
public:
    explicit Feeder(Mixer& mixer) : mixer(mixer) {
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
        sinceTick.start();
        timer.start(FEED_MILLISECONDS);
    }

private:
    void tick() {
        const qint64 elapsed = sinceTick.restart();
        if (device && sink->state() == QAudio::StoppedState) device = nullptr;
        if (device && needsLongBuffer(elapsed)) {
            bufferMilliseconds = LONG_BUFFER_MILLISECONDS;
            open();
        }
        if (!device && mixer.IsAudible() && (!sinceOpening.isValid() || sinceOpening.hasExpired(RETRY_MILLISECONDS)))
            open();

        if (device) {
            feed();
        } else {
            mixer.Skip(elapsed * SAMPLE_RATE / 1000);
        }
        timer.setInterval(device ? FEED_MILLISECONDS : IDLE_MILLISECONDS);
    }

    /// The device holds part of the buffer itself. Against a longer stall, such as a suspend, no buffer would help.
    bool needsLongBuffer(qint64 stall) const {
        return bufferMilliseconds < LONG_BUFFER_MILLISECONDS && stall > bufferMilliseconds * 3 / 4 &&
               stall < LONG_BUFFER_MILLISECONDS;
    }

    qsizetype bufferFrames() const { return bufferMilliseconds * SAMPLE_RATE / 1000; }

    void open() {
        device = nullptr;
        sinceOpening.start();
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (output.isNull()) return;

        QAudioFormat format;
        format.setSampleRate(SAMPLE_RATE);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        sink = std::make_unique<QAudioSink>(output, format);
        sink->setBufferSize(bufferFrames() * FRAME_BYTES);
        device = sink->start();
        sinceTick.start();
    }

    void feed() {
        const qsizetype frames = std::min<qsizetype>(sink->bytesFree() / FRAME_BYTES, bufferFrames());
        if (frames <= 0) return;
        samples.resize(frames * 2);
        mixer.Render(samples);
        device->write(reinterpret_cast<const char*>(samples.data()), frames * FRAME_BYTES);
    }

    Mixer& mixer;
    std::unique_ptr<QAudioSink> sink;
    /// The sink's own, while it is working.
    QIODevice* device = nullptr;
    int bufferMilliseconds = SHORT_BUFFER_MILLISECONDS;
    std::vector<std::int16_t> samples;
    QTimer timer;
    QElapsedTimer sinceTick;
    QElapsedTimer sinceOpening;
};

class SoundThread : public QThread {
public:
    explicit SoundThread(Mixer& mixer) : mixer(mixer) {}

protected:
    void run() override {
        Feeder feeder(mixer);
        exec();
    }

private:
    Mixer& mixer;
};

}  // namespace

Speakers::~Speakers() {
    if (!thread) return;
    thread->quit();
    thread->wait();
}

std::unique_ptr<engine::Playback> Speakers::Play(const std::vector<engine::AudioLayer>& layers, bool loop) {
    if (!thread) {
        thread = std::make_unique<SoundThread>(mixer);
        thread->start();
    }
    return mixer.Play(layers, loop);
}

}  // namespace platform
