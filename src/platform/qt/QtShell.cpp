/*
 * Carries out what the game asks of the desktop: opening links, notifications, full screen and
 * keeping the screen on. Both kinds of notification share one D-Bus message. A running game queues
 * it and goes on, while a game that failed to start waits up to two seconds for the answer, with a
 * Qt application made just for that call.
 */
#include "platform/qt/QtShell.h"

#include "engine/Log.h"
#include "platform/qt/AwakeScreen.h"
#include "platform/qt/Pictures.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QUrl>
#include <QWindow>

namespace platform {
namespace {

QDBusMessage notification(const std::string& title, const std::string& text) {
    constexpr const char* SERVICE = "org.freedesktop.Notifications";
    constexpr int USUAL_TIME = -1;
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, "/org/freedesktop/Notifications", SERVICE, "Notify");
    // The body may be read as markup, so angle brackets and ampersands in it are escaped.
    call << "Dustvale" << 0U << "dustvale" << QString::fromStdString(title)
         << QString::fromStdString(text).toHtmlEscaped() << QStringList() << QVariantMap() << USUAL_TIME;
    return call;
}

}  // namespace

void TellDesktopOfFailure(const std::string& reason) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    constexpr int PATIENCE_MS = 2000;
    // QCoreApplication keeps a reference to this count, so it must be a variable that outlives the
    // application.
    int noArguments = 0;
    const QCoreApplication qt(noArguments, nullptr);
    QDBusConnection::sessionBus().call(notification("Dustvale cannot start", reason), QDBus::Block, PATIENCE_MS);
}

QtShell::QtShell(QWindow& window) : window(window) {}

QtShell::~QtShell() = default;

void QtShell::OpenUrl(const std::string& url) {
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) engine::LogWarning("No program opened the link");
}

void QtShell::ShowNotification(const std::string& title, const std::string& text) {
    if (!QDBusConnection::sessionBus().send(notification(title, text))) {
        engine::LogInfo("This desktop shows no notifications");
    }
}

void QtShell::SetFullScreen(bool fullScreen) {
    window.setWindowStates(fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState);
}

void QtShell::KeepScreenAwake(bool awake) {
    // Even a first call with false makes the helper; later calls reuse it.
    if (!awakeScreen) awakeScreen = std::make_unique<AwakeScreen>(window);
    awakeScreen->SetWanted(awake);
}

bool QtShell::CanShowPicture(const std::string& bytes) const {
    return !Pictures::Draw(QByteArray::fromStdString(bytes), {1, 1}).isNull();
}

}  // namespace platform
