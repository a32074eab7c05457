#include "platform/qt/QtShell.h"

#include "engine/Log.h"
#include "platform/qt/Pictures.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QUrl>
#include <QWindow>

namespace platform {

void QtShell::OpenUrl(const std::string& url) {
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) engine::LogWarning("No program opened the link");
}

void QtShell::ShowNotification(const std::string& title, const std::string& text) {
    constexpr const char* SERVICE = "org.freedesktop.Notifications";
    constexpr int USUAL_TIME = -1;
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, "/org/freedesktop/Notifications", SERVICE, "Notify");
    call << "Dustvale" << 0U << "dustvale" << QString::fromStdString(title)
         << QString::fromStdString(text).toHtmlEscaped() << QStringList() << QVariantMap() << USUAL_TIME;
    if (!QDBusConnection::sessionBus().send(call)) engine::LogInfo("This desktop shows no notifications");
}

void QtShell::SetFullScreen(bool fullScreen) {
    window.setWindowStates(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
}

bool QtShell::CanShowPicture(const std::string& bytes) const {
    return !Pictures::Draw(QByteArray::fromStdString(bytes), {1, 1}).isNull();
}

}  // namespace platform
