#pragma once

#include "engine/widgets/VideoPlayer.h"

#include <QImage>
#include <QQuickPaintedItem>

namespace platform {

/// Plays and draws the movie of the VideoPlayer that its parent shows. The decoder is slow to start
/// and heavy, so there is one only while a movie plays.
class VideoSurface : public QQuickPaintedItem {
    Q_OBJECT
    /// Bound to the player's clip, so that the surface hears when that changes.
    Q_PROPERTY(QString movie READ clipName WRITE setClipName)

public:
    explicit VideoSurface(QQuickItem* parent = nullptr);
    ~VideoSurface() override;

    void paint(QPainter* painter) override;

private:
    struct Decoder;

    QString clipName() const { return name; }
    void setClipName(const QString& newName);
    const engine::VideoPlayer* player() const;
    void start(const engine::VideoPlayer& video);
    void finish();

    QString name;
    QImage frame;
    std::unique_ptr<Decoder> decoder;
};

}  // namespace platform
