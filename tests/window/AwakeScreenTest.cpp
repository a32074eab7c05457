#include "engine/Scenes.h"
#include "platform/qt/AwakeScreen.h"
#include "script/Playground.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <sys/prctl.h>

#include <csignal>
#include <mutex>
#include <thread>

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// Short enough to keep the tests quick, yet three times the delay of the late answer in the
// quitting test.
constexpr std::chrono::milliseconds PATIENCE = 500ms;
constexpr const char* SCREEN_SAVER = "org.freedesktop.ScreenSaver";
constexpr const char* PORTAL = "org.freedesktop.portal.Desktop";

// Written as Desktop::describe puts a call: the last part of the interface name, the member, then
// the arguments in brackets.
const std::string INHIBIT = "ScreenSaver.Inhibit(Dustvale, Your town is on screen)";
const std::string PORTAL_INHIBIT = "Inhibit.Inhibit(, 8, {reason: Your town is on screen})";
// The path of the first request; replyTo swaps its 1_1 for the number of the hold.
const std::string REQUEST = "/org/freedesktop/portal/desktop/request/1_1/dustvale";

/// Lets Qt deliver what comes, until the condition holds or five seconds have passed.
bool eventually(const std::function<bool()>& condition) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        // The condition is tested before the clock, so one that already holds returns true without
        // any event being processed.
        if (waited.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

/// Lets Qt deliver what comes for a while.
void idle(std::chrono::milliseconds span) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < span.count()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

/// A session bus of the test's own, which ends with it.
class PrivateBus {
public:
    PrivateBus() {
        const QString config = folder.filePath("bus.conf");
        QFile file(config);
        file.open(QIODevice::WriteOnly);
        file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                       .arg(folder.filePath("socket"))
                       .toUtf8());
        // The file must be closed, and so flushed, before the daemon starts and reads it.
        file.close();
        // It goes with the test, however the test ends.
        daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        daemon.start("dbus-daemon", {"--config-file=" + config, "--print-address", "--nofork"});
        // The daemon prints its address once it listens, so a line read here means that the bus
        // can be connected to.
        if (daemon.waitForStarted(5000) && daemon.waitForReadyRead(5000)) address = daemon.readLine().trimmed();
        if (address.isEmpty()) throw std::runtime_error("dbus-daemon did not start");
    }
    ~PrivateBus() {
        daemon.kill();
        // The daemon has to be gone before the temporary folder, which holds its socket and
        // configuration, is removed with the members.
        daemon.waitForFinished(5000);
    }

    QDBusConnection Connect(const QString& name) {
        // Qt keeps connections by name and hands back the existing one when a name is used again,
        // so each name is noted for DisconnectAll to release.
        names.push_back(name);
        return QDBusConnection::connectToBus(address, name);
    }
    void DisconnectAll() {
        // Qt closes a connection only when no QDBusConnection object refers to it any more, so
        // whoever holds a copy should be destroyed before this.
        for (const QString& name : names) QDBusConnection::disconnectFromBus(name);
        names.clear();
    }

    QString address;

private:
    QTemporaryDir folder;
    QProcess daemon;
    std::vector<QString> names;
};

/// What a desktop answers with.
enum class Answer { Yes, Error, Never, WhenTold };

/// The desktop's side: the screen saver, the portal, both or neither, on a thread of its own as another program
/// would be. It notes every call that it gets.
class Desktop : public QDBusVirtualObject {
public:
    Desktop(PrivateBus& bus, const std::vector<const char*>& services, Answer answer)
        : connection(bus.Connect(QStringLiteral("desktop"))), answer(answer) {
        // With SubPath this one object answers for every path below, which covers the screen
        // saver, the portal and the request paths that replyTo makes up.
        connection.registerVirtualObject("/org/freedesktop", this, QDBusConnection::SubPath);
        for (const char* service : services) connection.registerService(service);
        // Qt hands calls to an object in the thread it lives in, so the desktop can still answer
        // while the test's thread is blocked.
        moveToThread(&thread);
        thread.start();
    }
    ~Desktop() override {
        // Unregistering keeps new calls out, and waiting for the thread ensures that handleMessage
        // is not running while the members are destroyed.
        connection.unregisterObject("/org/freedesktop");
        thread.quit();
        thread.wait();
    }

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& bus) override {
        const std::lock_guard lock(mutex);
        // Noted before the answer is chosen, so refused and unanswered calls are counted too.
        calls.push_back(describe(message));
        if (answer == Answer::Error) {
            bus.send(message.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), "Not now"));
        } else if (answer == Answer::WhenTold && message.member() == QStringLiteral("Inhibit")) {
            // Only Inhibit is held back; under WhenTold any other call, such as UnInhibit, falls
            // through to the next branch and is answered at once.
            held.push_back(message);
        } else if (answer != Answer::Never) {
            bus.send(replyTo(message));
        }
        // True tells Qt that the call is dealt with. On false it would send an error reply itself,
        // and Answer::Never would no longer be silence.
        return true;
    }

    /// Answers the calls held until now, from whatever thread.
    void AnswerHeld() {
        // The lock also covers the hold counter, which replyTo advances both here and on the
        // desktop's thread.
        const std::lock_guard lock(mutex);
        for (const QDBusMessage& message : held) connection.send(replyTo(message));
        held.clear();
    }

    // Returns a copy made under the lock, so a test can compare it while the desktop's thread goes
    // on adding calls.
    std::vector<std::string> Calls() {
        const std::lock_guard lock(mutex);
        return calls;
    }

private:
    static std::string describe(const QDBusMessage& message) {
        QStringList arguments;
        for (const QVariant& argument : message.arguments()) {
            // Qt leaves compound arguments packed in a QDBusArgument. The only kind expected here
            // is a map from strings to variants, which is unpacked and written in key order, so
            // the text is stable.
            if (argument.userType() != qMetaTypeId<QDBusArgument>()) {
                arguments << argument.toString();
                continue;
            }
            QStringList entries;
            const QVariantMap map = qdbus_cast<QVariantMap>(argument);
            for (auto entry = map.begin(); entry != map.end(); ++entry)
                entries << entry.key() + ": " + entry.value().toString();
            arguments << "{" + entries.join(", ") + "}";
        }
        const QString call =
            message.interface().section('.', -1) + "." + message.member() + "(" + arguments.join(", ") + ")";
        // The path is added only when it is not one of the two usual ones, so closing a portal
        // request shows which request was closed.
        const bool usual =
            message.path() == "/org/freedesktop/ScreenSaver" || message.path() == "/org/freedesktop/portal/desktop";
        return (usual ? call : call + " at " + message.path()).toStdString();
    }

    QDBusMessage replyTo(const QDBusMessage& message) {
        // Calls other than Inhibit get an empty reply and leave the counter alone, so the numbers
        // follow the answered inhibitions: 1, 2, 3.
        if (message.member() != QStringLiteral("Inhibit")) return message.createReply();
        ++holds;
        if (message.interface() == SCREEN_SAVER) return message.createReply(QVariant::fromValue(holds));
        // The second hold, for example, gets a path with 1_2, which the game must then close.
        const QString request = QString::fromStdString(REQUEST).replace("1_1", QStringLiteral("1_%1").arg(holds));
        return message.createReply(QVariant::fromValue(QDBusObjectPath(request)));
    }

    QDBusConnection connection;
    QThread thread;
    std::mutex mutex;
    Answer answer;
    std::vector<std::string> calls;
    std::vector<QDBusMessage> held;
    // Unsigned because Qt sends it as a D-Bus uint32, the type of the screen saver's cookie.
    unsigned holds = 0;
};

class KeepingTheScreenAwake : public testing::Test {
protected:
    // Called while the arguments of QGuiApplication are evaluated, so the platform is chosen
    // before the application reads it.
    static int& prepare(int& argumentCount) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return argumentCount;
    }

    void SetUp() override {
        play.start = [] {
            engine::RegisterScene("Test", [](engine::Node&) {});
            engine::LoadScene("Test");
        };
        play.Game();
    }
    void TearDown() override {
        // The AwakeScreen may still have to let go of a hold as it is destroyed, which needs the
        // desktop and the bus alive.
        awake.reset();
        desktop.reset();
        bus.DisconnectAll();
    }

    /// The game's start-up, before its window is first shown.
    void launch(const std::vector<const char*>& services, Answer answer = Answer::Yes) {
        // The services are registered before the game's connection is made, so the game finds them
        // from the start.
        desktop = std::make_unique<Desktop>(bus, services, answer);
        launchOn(bus.Connect(QStringLiteral("game")));
    }
    void launchOn(const QDBusConnection& connection, std::chrono::milliseconds patience = PATIENCE) {
        awake = std::make_unique<AwakeScreen>(window, connection, patience);
        awake->SetWanted(true);
    }

    /// Waits for the desktop to have heard that many calls, and a little more in case more come.
    std::vector<std::string> callsOnceThere(std::size_t count) {
        // A timeout fails the test but does not stop it; the calls heard so far are still returned
        // for the caller's own comparison.
        EXPECT_TRUE(eventually([&] { return desktop->Calls().size() >= count; }));
        idle(50ms);
        return desktop->Calls();
    }

    int loggedLines() { return play.CurrentDevice().log.Count("The screen may dim or sleep"); }

    int noArguments = 0;
    // QGuiApplication keeps a reference to the argument count, so the count is a member declared
    // before it. The application in turn has to exist before the window below.
    QGuiApplication qt{prepare(noArguments), nullptr};
    script::Playground play;
    PrivateBus bus;
    std::unique_ptr<Desktop> desktop;
    QWindow window;
    std::unique_ptr<AwakeScreen> awake;
};

TEST_F(KeepingTheScreenAwake, HoldsOneInhibitionWhileTheWindowIsShownAndLetsGoWhenMinimisedOrQuit) {
    struct Case {
        std::vector<const char*> services;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {{SCREEN_SAVER, PORTAL},
         {INHIBIT, "ScreenSaver.UnInhibit(1)", INHIBIT, "ScreenSaver.UnInhibit(2)", INHIBIT,
          "ScreenSaver.UnInhibit(3)"}},
        {{PORTAL},
         {PORTAL_INHIBIT, "Request.Close() at /org/freedesktop/portal/desktop/request/1_1/dustvale", PORTAL_INHIBIT,
          "Request.Close() at /org/freedesktop/portal/desktop/request/1_2/dustvale", PORTAL_INHIBIT,
          "Request.Close() at /org/freedesktop/portal/desktop/request/1_3/dustvale"}},
    };
    // With both services present only the screen saver is expected to be called; the portal serves
    // when it is alone.
    for (const Case& desktopCase : cases) {
        SCOPED_TRACE(desktopCase.services.size());
        launch(desktopCase.services);
        idle(50ms);
        EXPECT_THAT(desktop->Calls(), IsEmpty()) << "before the window is shown";
        window.show();
        EXPECT_EQ(callsOnceThere(1).size(), 1);
        window.showMinimized();
        EXPECT_EQ(callsOnceThere(2).size(), 2);
        window.showNormal();
        EXPECT_EQ(callsOnceThere(3).size(), 3);
        window.hide();
        EXPECT_EQ(callsOnceThere(4).size(), 4);
        window.show();
        EXPECT_EQ(callsOnceThere(5).size(), 5);
        awake.reset();
        // The last letting go is delivered before the game goes.
        EXPECT_EQ(desktop->Calls(), desktopCase.calls);
        EXPECT_EQ(loggedLines(), 0);

        // The next case again starts with a hidden window and reuses the names \"desktop\" and
        // \"game\", which must lead to new connections.
        window.hide();
        desktop.reset();
        bus.DisconnectAll();
    }
}

TEST_F(KeepingTheScreenAwake, AnAnswerThatComesAfterTheWindowWasMinimisedIsLetGoAtOnce) {
    launch({SCREEN_SAVER}, Answer::WhenTold);
    window.show();
    EXPECT_EQ(callsOnceThere(1).size(), 1);
    // The state flips while the first request is unanswered; none of the flips may send another
    // request or a release.
    for (int flip = 0; flip < 3; ++flip) {
        window.showMinimized();
        window.showNormal();
    }
    window.showMinimized();
    idle(50ms);
    EXPECT_THAT(desktop->Calls(), ElementsAre(INHIBIT)) << "one request at a time";
    desktop->AnswerHeld();
    EXPECT_THAT(callsOnceThere(2), ElementsAre(INHIBIT, "ScreenSaver.UnInhibit(1)"));
    // The hold was already let go when its answer came, so quitting must not release it a second
    // time.
    awake.reset();
    EXPECT_THAT(desktop->Calls(), ElementsAre(INHIBIT, "ScreenSaver.UnInhibit(1)"));
}

TEST_F(KeepingTheScreenAwake, AnAnswerThatComesAfterTheWindowCameBackIsKept) {
    launch({SCREEN_SAVER}, Answer::WhenTold);
    window.show();
    EXPECT_EQ(callsOnceThere(1).size(), 1);
    window.showMinimized();
    window.showNormal();
    // The window system's word of each state comes later.
    idle(50ms);
    // The answer finds the window shown again, so the hold stays and no second request is made;
    // minimising later releases that same hold 1.
    desktop->AnswerHeld();
    EXPECT_THAT(callsOnceThere(1), ElementsAre(INHIBIT));
    window.showMinimized();
    EXPECT_THAT(callsOnceThere(2), ElementsAre(INHIBIT, "ScreenSaver.UnInhibit(1)"));
}

TEST_F(KeepingTheScreenAwake, QuittingBeforeTheAnswerWaitsForItAndLetsGo) {
    launch({SCREEN_SAVER}, Answer::WhenTold);
    window.show();
    EXPECT_EQ(callsOnceThere(1).size(), 1);
    // Destroying the AwakeScreen occupies this thread, so the answer has to come from another one,
    // after about 166 of the 500 ms allowed.
    std::thread answerSoon([this] {
        std::this_thread::sleep_for(PATIENCE / 3);
        desktop->AnswerHeld();
    });
    awake.reset();
    answerSoon.join();
    // Read without letting any more events run: the release must have reached the desktop by the
    // time the destructor is done.
    EXPECT_THAT(desktop->Calls(), ElementsAre(INHIBIT, "ScreenSaver.UnInhibit(1)"));
}

TEST_F(KeepingTheScreenAwake, QuittingWaitsForADesktopThatDoesNotAnswerOnlyAMoment) {
    desktop = std::make_unique<Desktop>(bus, std::vector{SCREEN_SAVER}, Answer::Never);
    // Uses the class's own patience instead of the shorter one of these tests, so that the
    // quitting limit is measured with the real setting.
    launchOn(bus.Connect(QStringLiteral("game")), AwakeScreen::PATIENCE);
    window.show();
    EXPECT_EQ(callsOnceThere(1).size(), 1);
    QElapsedTimer quitting;
    quitting.start();
    awake.reset();
    EXPECT_LT(quitting.elapsed(), 2 * AwakeScreen::PATIENCE_AT_QUIT.count());
}

/// The longest that Qt's event loop went without a turn while it lived.
class Stalls {
public:
    Stalls() {
        sinceLast.start();
        // restart returns the time since the previous tick and begins the next measurement in one
        // step.
        QObject::connect(&ticks, &QTimer::timeout, [this] { longest = std::max(longest, sinceLast.restart()); });
        ticks.start(10);
    }
    // Counts the gap still running, so a stall that no tick has yet ended is not missed.
    qint64 LongestMs() const { return std::max(longest, sinceLast.elapsed()); }

private:
    QTimer ticks;
    QElapsedTimer sinceLast;
    qint64 longest = 0;
};

TEST_F(KeepingTheScreenAwake, ADesktopThatCannotIsNamedOnceAndNeverHoldsUpTheGame) {
    // Long enough that a call that waited for its answer would stand out from a busy machine's pauses.
    constexpr std::chrono::milliseconds patience = 1500ms;
    struct Case {
        const char* what;
        std::vector<const char*> services;
        Answer answer;
        std::size_t calls;
    };
    const Case cases[] = {
        {"refuses", {SCREEN_SAVER}, Answer::Error, 1},
        {"never answers", {SCREEN_SAVER}, Answer::Never, 1},
        {"the portal refuses", {PORTAL}, Answer::Error, 1},
        {"has neither service", {}, Answer::Yes, 0},
        {"has no bus", {}, Answer::Yes, 0},
    };
    for (const Case& desktopCase : cases) {
        SCOPED_TRACE(desktopCase.what);
        // Cleared for each case, since the single line expected below is counted over the whole
        // log.
        play.CurrentDevice().log.lines.clear();
        desktop = std::make_unique<Desktop>(bus, desktopCase.services, desktopCase.answer);
        // The last two cases differ in nothing but their text, so the text decides which one gets
        // a dead connection.
        const bool noBus = desktopCase.what == std::string("has no bus");
        // Starts before the AwakeScreen is built, so a blocking call in its constructor would show
        // as well.
        const Stalls stalls;
        launchOn(noBus ? QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent"), "nowhere")
                       : bus.Connect(QStringLiteral("game")),
                 patience);
        window.show();
        EXPECT_TRUE(eventually([&] { return loggedLines() > 0; }));
        for (int flip = 0; flip < 3; ++flip) {
            window.showMinimized();
            idle(100ms);
            window.showNormal();
            idle(100ms);
        }
        // The limit is 1000 ms: a call that blocked for the whole 1500 ms would exceed it, while
        // ordinary pauses stay well below.
        EXPECT_LT(stalls.LongestMs(), patience.count() * 2 / 3) << "no call waits for its answer";
        EXPECT_EQ(loggedLines(), 1);
        EXPECT_EQ(desktop->Calls().size(), desktopCase.calls);

        awake.reset();
        window.hide();
        desktop.reset();
        bus.DisconnectAll();
        // This connection was not made through PrivateBus, so DisconnectAll does not know its
        // name.
        QDBusConnection::disconnectFromBus("nowhere");
    }
}

}  // namespace
}  // namespace platform
