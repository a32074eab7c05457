/*
 * Asks the desktop over D-Bus to keep the screen awake, as a small state machine. A change of the
 * wish or of the window leads to update(), which compares what should be held with what is held
 * and calls ask() or release(). An answer goes to answered(), which records a hold, switches from
 * the screen saver to the portal, or gives up; during play update() then runs again and takes the
 * next step.
 */
#include "platform/qt/AwakeScreen.h"

#include "engine/Log.h"

#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr const char* SCREEN_SAVER = "org.freedesktop.ScreenSaver";
constexpr const char* SCREEN_SAVER_PATH = "/org/freedesktop/ScreenSaver";
constexpr const char* PORTAL = "org.freedesktop.portal.Desktop";
constexpr const char* PORTAL_PATH = "/org/freedesktop/portal/desktop";
constexpr const char* PORTAL_INHIBIT = "org.freedesktop.portal.Inhibit";
constexpr const char* PORTAL_REQUEST = "org.freedesktop.portal.Request";
constexpr unsigned PORTAL_IDLE = 8;

const QString APPLICATION = QStringLiteral("Dustvale");
/// The desktop may show it to the player.
const QString REASON = QStringLiteral("Your town is on screen");

/// The bus's answer when nobody there answers to that name or call.
bool isAbsent(const QDBusError& error) {
    switch (error.type()) {
        case QDBusError::ServiceUnknown:
        case QDBusError::UnknownObject:
        case QDBusError::UnknownInterface:
        case QDBusError::UnknownMethod: return true;
        default: return error.name() == QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

/// The bus hears the answer on a thread of its own, so it comes though this one waits.
bool finishes(const QDBusPendingCall& call, const QDeadlineTimer& deadline) {
    // Sleeps instead of running an event loop, so no handlers of this thread run meanwhile. With a
    // deadline already past, the present state is given at once.
    constexpr unsigned long NAP_MS = 2;
    while (!call.isFinished() && !deadline.hasExpired()) QThread::msleep(NAP_MS);
    return call.isFinished();
}

std::string failure(const QDBusError& error) {
    if (error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout) return "its service did not answer";
    return "its service refused: " + error.message().toStdString();
}

}  // namespace

AwakeScreen::AwakeScreen(QWindow& window, QDBusConnection bus, std::chrono::milliseconds patience)
    : window(window), bus(std::move(bus)), patienceMs(static_cast<int>(patience.count())) {
    connect(&window, &QWindow::visibilityChanged, this, &AwakeScreen::update);
    connect(&window, &QWindow::windowStateChanged, this, &AwakeScreen::update);
}

AwakeScreen::~AwakeScreen() {
    wanted = false;
    // One deadline covers all the waits below: if the open request takes 700 of the 1000 ms, the
    // releases share the other 300.
    const QDeadlineTimer deadline(PATIENCE_AT_QUIT.count());
    if (asking) {
        // The copy shares the call's state and outlives the watcher. With the watcher deleted, its
        // handler cannot deal with the same answer a second time.
        QDBusPendingCall call = *asking;
        delete std::exchange(asking, nullptr);
        if (finishes(call, deadline)) answered(call);
    }
    if (held) release();
    for (const QDBusPendingCall& call : releases) finishes(call, deadline);
}

void AwakeScreen::SetWanted(bool awake) {
    wanted = awake;
    update();
}

bool AwakeScreen::isShown() const {
    const QWindow::Visibility visibility = window.visibility();
    return visibility != QWindow::Hidden && visibility != QWindow::Minimized;
}

void AwakeScreen::update() {
    // The answer's handler calls update() again, so a change made meanwhile is not lost: if the
    // wish is dropped before a hold is granted, the hold is recorded and then released at once.
    if (asking) return;
    const bool hold = wanted && !failed && isShown();
    if (hold && !held) ask();
    if (!hold && held) release();
}

void AwakeScreen::ask() {
    if (!bus.isConnected()) return giveUp("there is no session bus");
    QDBusMessage call;
    if (service == Service::ScreenSaver) {
        call = QDBusMessage::createMethodCall(SCREEN_SAVER, SCREEN_SAVER_PATH, SCREEN_SAVER, "Inhibit");
        call << APPLICATION << REASON;
    } else {
        call = QDBusMessage::createMethodCall(PORTAL, PORTAL_PATH, PORTAL_INHIBIT, "Inhibit");
        call << QString() << PORTAL_IDLE << QVariantMap{{"reason", REASON}};
    }
    asking = new QDBusPendingCallWatcher(bus.asyncCall(call, patienceMs), this);
    connect(asking, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* watcher) {
        // Cleared before update(), which would otherwise return at once, and the portal would not
        // be tried. The watcher is deleted later because this runs inside its own signal.
        asking = nullptr;
        watcher->deleteLater();
        answered(*watcher);
        update();
    });
}

// Ends in a hold, a switch to the portal, or giving up. It sends nothing itself: the second
// attempt, on the portal, comes from the update() that follows in ask()'s handler, and which the
// destructor leaves out.
void AwakeScreen::answered(QDBusPendingCall call) {
    if (service == Service::ScreenSaver) {
        const QDBusPendingReply<unsigned> cookie = call;
        if (cookie.isValid()) {
            held = Hold{.service = service, .cookie = cookie.value()};
        } else if (isAbsent(cookie.error())) {
            service = Service::Portal;
        } else {
            giveUp(failure(cookie.error()));
        }
        return;
    }
    const QDBusPendingReply<QDBusObjectPath> request = call;
    if (request.isValid()) {
        held = Hold{.service = service, .request = request.value().path()};
    } else {
        giveUp(isAbsent(request.error()) ? "no service on the session bus does it" : failure(request.error()));
    }
}

// Needs a hold. That is dropped without waiting for the answer, so a new request may follow at
// once; the call is kept in releases for the destructor to wait on.
void AwakeScreen::release() {
    QDBusMessage call;
    if (held->service == Service::ScreenSaver) {
        call = QDBusMessage::createMethodCall(SCREEN_SAVER, SCREEN_SAVER_PATH, SCREEN_SAVER, "UnInhibit");
        call << held->cookie;
    } else {
        call = QDBusMessage::createMethodCall(PORTAL, held->request, PORTAL_REQUEST, "Close");
    }
    held.reset();
    // Without this the list would grow with each release during a long run.
    std::erase_if(releases, [](const QDBusPendingCall& earlier) { return earlier.isFinished(); });
    releases.push_back(bus.asyncCall(call, patienceMs));
}

void AwakeScreen::giveUp(const std::string& why) {
    // Not reset anywhere, so update() asks no more for the life of this object.
    failed = true;
    engine::LogInfo("The screen may dim or sleep during play: {}", why);
}

}  // namespace platform
