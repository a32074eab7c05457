/*
 * Sends web requests through Qt without waiting for the answer. Send returns a transfer at once,
 * and the reply's signals fill it in as the event loop runs: first the progress, then the body or
 * an error, and done at the end. Destroying the transfer cancels its request.
 */
#include "platform/qt/QtHttp.h"

#include <QNetworkAccessManager>
#include <QNetworkInterface>
#include <QNetworkReply>
#include <QPointer>

namespace platform {
namespace {

// 64 MiB, or 67,108,864 bytes.
constexpr qint64 LARGEST_REPLY_BYTES = 64 << 20;

class Transfer : public engine::HttpTransfer {
public:
    explicit Transfer(QNetworkReply* started) : reply(started) {
        QObject::connect(started, &QNetworkReply::downloadProgress, started,
                         [this](qint64 received, qint64 total) { progress(received, total); });
        QObject::connect(started, &QNetworkReply::finished, started, [this] { finish(); });
    }

    ~Transfer() override {
        // Null if the network manager, which owns its replies, went first.
        if (!reply) return;
        // Abort emits finished, which would otherwise call into this half-destroyed object. The
        // reply is its own receiver here, so this cuts both connections.
        reply->disconnect(reply);
        reply->abort();
        reply->deleteLater();
    }

private:
    void progress(qint64 received, qint64 total) {
        downloadedBytes = received;
        // Qt gives -1 while the length is unknown.
        if (total >= 0) contentLength = total;
        // The abort leads to finish, which then reports an error and leaves the body unset.
        if (received > LARGEST_REPLY_BYTES) reply->abort();
    }

    void finish() {
        if (reply->error() == QNetworkReply::NoError) {
            body = reply->readAll().toStdString();
        } else {
            error = reply->errorString().toStdString();
        }
        // Set last, so that the result is in place when done is seen.
        done = true;
    }

    QPointer<QNetworkReply> reply;
};

}  // namespace

QtHttp::QtHttp() = default;
QtHttp::~QtHttp() = default;

bool QtHttp::IsReachable() const {
    return !QNetworkInterface::allAddresses().empty();
}

std::shared_ptr<engine::HttpTransfer> QtHttp::Send(const engine::HttpRequest& request) {
    const QUrl url(QString::fromStdString(request.url));
    // Qt would also open other schemes, such as local files. The refusal comes back as a finished
    // transfer, so callers handle it like any failed one.
    if (url.scheme() != "http" && url.scheme() != "https") {
        auto refused = std::make_shared<engine::HttpTransfer>();
        refused->done = true;
        refused->error = "Not a web address";
        return refused;
    }

    if (!network) network = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest outgoing(url);
    outgoing.setTransferTimeout(engine::SILENCE_LIMIT_SECONDS * 1000);
    // Without a content type the request is a GET and its body is not sent.
    if (request.contentType.empty()) return std::make_shared<Transfer>(network->get(outgoing));
    outgoing.setHeader(QNetworkRequest::ContentTypeHeader, QString::fromStdString(request.contentType));
    return std::make_shared<Transfer>(network->post(outgoing, QByteArray::fromStdString(request.body)));
}

}  // namespace platform
