#include "platform/qt/Speakers.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QElapsedTimer>
#include <QMediaDevices>
#include <QTimer>

namespace platform {
namespace {

constexpr int FRAME_BYTES = 2 * sizeof(std::int16_t);
constexpr int BUFFERED_FRAMES = SAMPLE_RATE / 12;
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
        if (!device && mixer.IsAudible() && (!sinceOpening.isValid() || sinceOpening.hasExpired(RETRY_MILLISECONDS)))
            open();

        if (device) {
            feed();
        } else {
            mixer.Skip(elapsed * SAMPLE_RATE / 1000);
        }
        timer.setInterval(device ? FEED_MILLISECONDS : IDLE_MILLISECONDS);
    }

    void open() {
        sinceOpening.start();
        const QAudioDevice output = QMediaDevices::defaultAudioOutput();
        if (output.isNull()) return;

        QAudioFormat format;
        format.setSampleRate(SAMPLE_RATE);
        format.setChannelCount(2);
        format.setSampleFormat(QAudioFormat::Int16);
        sink = std::make_unique<QAudioSink>(output, format);
        sink->setBufferSize(BUFFERED_FRAMES * FRAME_BYTES);
        device = sink->start();
    }

    void feed() {
        const qsizetype frames = std::min<qsizetype>(sink->bytesFree() / FRAME_BYTES, BUFFERED_FRAMES);
        if (frames <= 0) return;
        samples.resize(frames * 2);
        mixer.Render(samples);
        device->write(reinterpret_cast<const char*>(samples.data()), frames * FRAME_BYTES);
    }

    Mixer& mixer;
    std::unique_ptr<QAudioSink> sink;
    /// The sink's own, while it is working.
    QIODevice* device = nullptr;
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
