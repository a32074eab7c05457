#pragma once

#include "engine/Types.h"
#include "engine/io/Files.h"

#include <QHash>
#include <QQuickImageProvider>

namespace platform {

/// Draws the game's pictures for QML, each at the size in pixels at which it is shown. Its
/// addresses are "image://art/" and a picture's name, or what UrlOf gives.
class Pictures : public QQuickImageProvider {
public:
    static constexpr const char* PROVIDER = "art";

    explicit Pictures(const engine::Files& resources) : QQuickImageProvider(Image), resources(resources) {}

    /// A file's picture, fitted to the box. Null when it does not decode.
    static QImage Draw(const QByteArray& bytes, QSize box);

    QUrl UrlOf(const engine::Sprite& sprite);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    QByteArray bytesOf(const QString& id) const;

    const engine::Files& resources;
    /// Pictures from bundles and downloads, for as long as the game holds on to them.
    QHash<QString, std::weak_ptr<const std::string>> loaded;
};

}  // namespace platform
