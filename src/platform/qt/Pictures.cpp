/*
 * Turns a sprite into an address for QML and, when QML asks for that address, into an image. UrlOf
 * remembers the bytes of loaded pictures under an id; requestImage finds them again through
 * bytesOf, or reads an SVG from the resources, and Draw renders either kind at the size asked for.
 */
#include "platform/qt/Pictures.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace platform {
namespace {

constexpr QSize LARGEST(4096, 4096);
/// After a picture's name, this asks for its shape alone.
constexpr QLatin1String SILHOUETTE(":silhouette");

/// The size that fits the box, of which either side may be left open.
QSize fitted(QSize natural, QSize box) {
    // A natural size of 200 by 100 in a box 50 wide and open in height gives 50 by 25. With no box
    // at all, 8000 by 4000 comes down to 4096 by 2048. Neither side falls below 1.
    if (box.width() <= 0 && box.height() <= 0) box = natural;
    box = QSize(box.width() > 0 ? box.width() : LARGEST.width(), box.height() > 0 ? box.height() : LARGEST.height());
    return natural.scaled(box.boundedTo(LARGEST), Qt::KeepAspectRatio).expandedTo({1, 1});
}

QImage drawSvg(const QByteArray& bytes, QSize box) {
    QSvgRenderer svg(bytes);
    if (!svg.isValid()) return {};
    QImage image(fitted(svg.defaultSize(), box), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
}

QImage drawBitmap(QByteArray bytes, QSize box) {
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    // Set before reading, so that the picture is decoded straight to the size needed.
    reader.setScaledSize(fitted(reader.size(), box));
    return reader.read();
}

QImage silhouetteOf(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) return image;
    QPainter painter(&image);
    // Fills by the picture's own alpha: clear pixels stay clear and soft edges stay soft.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), QColor(0x3b, 0x23, 0x14));
    return image;
}

}  // namespace

QImage Pictures::Draw(const QByteArray& bytes, QSize box) {
    // The tag may follow an XML header or a comment, so the start is searched rather than only the
    // first bytes.
    return bytes.left(1024).contains("<svg") ? drawSvg(bytes, box) : drawBitmap(bytes, box);
}

QUrl Pictures::UrlOf(const engine::Sprite& sprite) {
    if (!sprite) return {};
    QString id = QString::fromStdString(sprite.name);
    if (sprite.bytes) {
        // Named by content, so that Qt's cache can never show one picture for another.
        id = "loaded/" + QString::number(std::hash<std::string>()(*sprite.bytes), 16);
        loaded[id] = sprite.bytes;
    }
    return QUrl(QString("image://%1/%2").arg(PROVIDER, id));
}

QImage Pictures::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    // The inner call draws the plain picture and sets the size, which the silhouette keeps.
    if (id.endsWith(SILHOUETTE)) return silhouetteOf(requestImage(id.chopped(SILHOUETTE.size()), size, requestedSize));
    QImage image = Draw(bytesOf(id), requestedSize);
    *size = image.size();
    return image;
}

QByteArray Pictures::bytesOf(const QString& id) const {
    // Null once the game has let go of the bytes; the folders are then tried in order and the
    // first match wins.
    if (const auto bytes = loaded.value(id).lock()) return QByteArray::fromStdString(*bytes);
    for (const std::string folder : {"art/", "generated-art/"}) {
        if (const auto bytes = resources.Read(folder + id.toStdString() + ".svg"))
            return QByteArray::fromStdString(*bytes);
    }
    return {};
}

}  // namespace platform
