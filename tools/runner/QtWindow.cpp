/*
 * Works a real Qt stage for a script: pointer and key calls become Qt events sent straight to the
 * stage, and the shot and the check look at what it then shows. settle() brings the views in line
 * with the nodes before a press, a shot or a check. The time stamped on pointer events moves only
 * in Animate(). Warnings from QML pass through a process-wide message handler into one shared
 * list, which CheckViews() empties and reports.
 */
#include "runner/QtWindow.h"

#include "platform/qt/NodeView.h"
#include "script/Playground.h"

#include <QGuiApplication>

namespace script {
namespace {

// Shared by the process, because Qt takes a plain function as its message handler, with no object
// to pass along.
QStringList& warnings() {
    static QStringList collected;
    return collected;
}

// Debug and info messages, and others that do not mention a .qml file, are only printed. The rest
// wait for CheckViews() to fail on them.
void collectWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || !message.contains(".qml")) {
        fmt::print(stderr, "{}\n", message.toStdString());
    } else {
        warnings().append(message);
    }
}

// The cast is unchecked, so every view attached to a node has to be a platform::NodeView.
bool makesViewsOnDemand(const engine::Node& node) {
    return std::ranges::any_of(
        node.Views(), [](engine::View* view) { return static_cast<platform::NodeView*>(view)->MakesViewsOnDemand(); });
}

// An inactive node ends the walk down its branch. So does a node without a view whose parent makes
// views on demand, since that view may rightly not exist yet.
void findUnseenWidgets(const engine::Node& node, QStringList& complaints) {
    if (!node.IsActive()) return;
    if (node.Views().empty() && node.Parent() && makesViewsOnDemand(*node.Parent())) return;
    if (node.Views().empty() && !node.Kind().empty() && node.IsOnScreen()) {
        complaints.append(QString::fromStdString(node.Path() + " has no view"));
    }
    for (const auto& child : node.Children()) findUnseenWidgets(*child, complaints);
}

}  // namespace

QtWindow::QtWindow() {
    qInstallMessageHandler(collectWarning);
    stage.show();
    stage.requestActivate();
    settle();
}

QtWindow::~QtWindow() {
    qInstallMessageHandler(nullptr);
}

void QtWindow::Animate(float seconds) {
    milliseconds += seconds * 1000;
    stage.Sync();
    // Qt starts and stops animations from its event queue.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    stage.Animate(seconds);
}

void QtWindow::Resize(int width, int height) {
    // For example, a width of 5000 is cut to 4096, and one below the stage's minimum is raised to
    // it.
    stage.resize(QSize(width, height).expandedTo(stage.minimumSize()).boundedTo({4096, 4096}));
    settle();
}

void QtWindow::PressPointer(engine::Vec2 at) {
    settle();
    sendPointer(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
}

// A move has no button of its own but reports the left one as held, which makes it a drag and not
// a hover.
void QtWindow::MovePointer(engine::Vec2 to) {
    sendPointer(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
}

void QtWindow::ReleasePointer(engine::Vec2 at) {
    sendPointer(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void QtWindow::SendKey(engine::Key key, bool down) {
    sendKey(down ? QEvent::KeyPress : QEvent::KeyRelease, key == engine::Key::Back ? Qt::Key_Escape : Qt::Key_Return);
}

// Ctrl+A selects the old text, Backspace deletes it, and a single key press carries the whole new
// text. The keys go to whatever has the focus, so the box must be tapped first.
void QtWindow::ReplaceTypedText(const std::string& text) {
    sendKey(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    sendKey(QEvent::KeyPress, Qt::Key_Backspace);
    if (!text.empty()) sendKey(QEvent::KeyPress, Qt::Key_unknown, {}, QString::fromStdString(text));
}

void QtWindow::SaveShot(const std::string& file) {
    settle();
    if (!stage.grabWindow().save(QString::fromStdString(file))) throw Failure("Cannot write " + file);
}

void QtWindow::CheckViews() {
    settle();
    // Taking the list leaves it empty, so a warning fails one check and not the next as well.
    QStringList complaints = std::exchange(warnings(), {});
    if (engine::App* app = stage.Game()) {
        findUnseenWidgets(app->Persistent(), complaints);
        findUnseenWidgets(app->Scene(), complaints);
    }
    if (!complaints.empty()) throw Failure(complaints.mid(0, 12).join("\n    ").toStdString());
}

void QtWindow::sendPointer(QEvent::Type type, engine::Vec2 at, Qt::MouseButton button, Qt::MouseButtons held) {
    const QPointF place = stage.Canvas().mapToScene({at.x, at.y});
    QMouseEvent event(type, place, place, stage.mapToGlobal(place), button, held, Qt::NoModifier);
    event.setTimestamp(static_cast<quint64>(milliseconds));
    QCoreApplication::sendEvent(&stage, &event);
}

void QtWindow::sendKey(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(&stage, &event);
}

void QtWindow::settle() {
    stage.Sync();
    stage.LayOut();
    QCoreApplication::processEvents();
    // Objects given to deleteLater() are not removed by processEvents() when no event loop is
    // running, so their deletion is asked for here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A movie ends by the real clock, so it may just have.
    stage.Sync();
    stage.LayOut();
}

}  // namespace script
