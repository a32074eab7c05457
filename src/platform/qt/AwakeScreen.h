#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QObject>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class QDBusPendingCallWatcher;
class QWindow;

namespace platform {

/// Keeps the screen from dimming or sleeping while that is wanted and the window is shown, not minimised. It holds
/// one inhibition at most: the screen saver's, or where that service is not on the bus, the desktop portal's. No
/// call waits for its answer, but the last letting go. A desktop that cannot do it is named once in the log, and
/// not asked again.
class AwakeScreen : public QObject {
public:
    /// How long a service may take to answer before it is taken to have failed.
    static constexpr std::chrono::milliseconds PATIENCE{5000};
    /// How long quitting waits for the service, all told. A desktop drops the hold of a program that has gone.
    static constexpr std::chrono::milliseconds PATIENCE_AT_QUIT{1000};

    explicit AwakeScreen(QWindow& window, QDBusConnection bus = QDBusConnection::sessionBus(),
                         std::chrono::milliseconds patience = PATIENCE);
    /// Lets go, and waits a moment for the service to hear of it. A request to hold that is still unanswered is
    /// waited for first, in the same moment.
    ~AwakeScreen() override;

    void SetWanted(bool awake);

private:
    enum class Service { ScreenSaver, Portal };
    struct Hold {
        Service service;
        unsigned cookie = 0;
        QString request;
    };

    bool isShown() const;
    void update();
    void ask();
    void answered(QDBusPendingCall call);
    void release();
    void giveUp(const std::string& why);

    QWindow& window;
    QDBusConnection bus;
    int patienceMs;
    bool wanted = false;
    bool failed = false;
    Service service = Service::ScreenSaver;
    /// The unanswered request for a hold. Its answer decides what comes next, so that requests never pile up.
    QDBusPendingCallWatcher* asking = nullptr;
    std::optional<Hold> held;
    std::vector<QDBusPendingCall> releases;
};

}  // namespace platform
