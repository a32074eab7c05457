#include "platform/qt/VideoSurface.h"

#include "platform/qt/NodeView.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPainter>
#include <QTemporaryFile>
#include <QVideoFrame>
#include <QVideoSink>

namespace platform {

/// The player comes last, so that it goes first.
struct VideoSurface::Decoder {
    /// Qt 6.4's GStreamer player never starts on a movie that is held in memory.
    QTemporaryFile source;
    QVideoSink sink;
    std::optional<QAudioOutput> sound;
    QMediaPlayer player;
};

VideoSurface::VideoSurface(QQuickItem* parent) : QQuickPaintedItem(parent) {}

VideoSurface::~VideoSurface() = default;

const engine::VideoPlayer* VideoSurface::player() const {
    const auto* view = qobject_cast<NodeView*>(parentItem());
    return view ? dynamic_cast<const engine::VideoPlayer*>(view->ShownNode()) : nullptr;
}

void VideoSurface::setClipName(const QString& newName) {
    if (std::exchange(name, newName) == newName) return;
    decoder.reset();
    frame = {};
    update();
    if (const engine::VideoPlayer* video = player(); video && video->GetClip().bytes) start(*video);
}

void VideoSurface::start(const engine::VideoPlayer& video) {
    decoder = std::make_unique<Decoder>();
    // A file that cannot be written is a movie that cannot be played, which the player reports.
    if (decoder->source.open()) decoder->source.write(QByteArray::fromStdString(*video.GetClip().bytes));
    decoder->source.close();

    QMediaPlayer& media = decoder->player;
    media.setVideoSink(&decoder->sink);
    if (video.Volume() > 0 && !QMediaDevices::defaultAudioOutput().isNull()) {
        decoder->sound.emplace().setVolume(video.Volume());
        media.setAudioOutput(&*decoder->sound);
    }

    connect(&decoder->sink, &QVideoSink::videoFrameChanged, &media, [this](const QVideoFrame& next) {
        if (next.isValid()) frame = next.toImage();
        update();
    });
    const auto onStatus = [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) finish();
    };
    // Queued, as the end of the movie leads to the end of the decoder that reports it.
    connect(&media, &QMediaPlayer::mediaStatusChanged, this, onStatus, Qt::QueuedConnection);
    connect(&media, &QMediaPlayer::errorOccurred, this, &VideoSurface::finish, Qt::QueuedConnection);
    media.setSource(QUrl::fromLocalFile(decoder->source.fileName()));
    media.play();
}

void VideoSurface::finish() {
    if (auto* view = qobject_cast<NodeView*>(parentItem())) view->FinishVideo();
}

void VideoSurface::paint(QPainter* painter) {
    if (frame.isNull()) return;
    QRectF fitted({}, QSizeF(frame.size()).scaled(size(), Qt::KeepAspectRatio));
    fitted.moveCenter(boundingRect().center());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(fitted, frame);
}

}  // namespace platform
