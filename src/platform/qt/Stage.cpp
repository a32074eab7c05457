/*
 * Joins the running game to Qt Quick. Input enters through the window's event handler, which
 * passes keys and the pointer to the game by way of Act or Follow. In the other direction Sync
 * makes views for what the game presents, refreshes the stale ones and only then fires triggers. A
 * drawing that Qt asks for at an unfit moment is held back, and a later Sync asks for it again.
 * Whether a moment is fit depends on the frame number that Sync notes when it runs inside Act.
 */
#include "platform/qt/Stage.h"

#include "engine/Input.h"
#include "platform/qt/NodeView.h"
#include "platform/qt/Pictures.h"
#include "platform/qt/VideoSurface.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlComponent>
#include <QQmlContext>
#include <QScopeGuard>
#include <QScreen>

namespace platform {
namespace {

constexpr QSize DESIGN_SIZE(540, 960);
/// Each pass settles one more level of nested layouts.
constexpr int LAYOUT_PASSES = 3;

Stage* current = nullptr;

// Only the height decides whether the design size fits. A screen with 1366 by 768 available leaves
// 1257 by 707, which is under 960 high, so the window becomes 397 by 707.
QSize startingSize(const QScreen& screen) {
    const QSize room = screen.availableSize() * 0.92;
    const bool fits = room.height() >= DESIGN_SIZE.height() || QGuiApplication::platformName() == "offscreen";
    return fits ? DESIGN_SIZE : DESIGN_SIZE.scaled(room, Qt::KeepAspectRatio);
}

/// Reached both through a link and directly, the kit would be loaded twice, with two Themes.
QString realPathOf(const std::filesystem::path& folder) {
    return QString::fromStdString(std::filesystem::weakly_canonical(folder));
}

// Children go before their parent, so that a parent is laid out from sizes they have already
// settled. A hidden item ends the walk for all that is below it.
void polish(QQuickItem& item) {
    if (!item.isVisible()) return;
    for (QQuickItem* child : item.childItems()) polish(*child);
    item.ensurePolished();
}

bool isLeftButton(const QEvent& event, QEvent::Type type) {
    return event.type() == type && static_cast<const QMouseEvent&>(event).button() == Qt::LeftButton;
}

bool isPress(const QEvent& event) {
    return isLeftButton(event, QEvent::MouseButtonPress) || event.type() == QEvent::TouchBegin;
}

// A cancelled touch counts as a lift too, or a held control would stay down after it.
bool isLift(const QEvent& event) {
    return isLeftButton(event, QEvent::MouseButtonRelease) || event.type() == QEvent::TouchEnd ||
           event.type() == QEvent::TouchCancel;
}

// Each pointer is tested just before its turn, since an earlier step may have destroyed that view.
void forEachLeft(const QList<QPointer<NodeView>>& views, void (NodeView::*step)()) {
    for (const QPointer<NodeView>& view : views) {
        if (view) (view->*step)();
    }
}

}  // namespace

void Stage::ChooseRenderer() {
    // With no GPU, OpenGL would take a whole core. QT_QUICK_BACKEND=rhi asks for it all the same.
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) {
        setGraphicsApi(QSGRendererInterface::Software);
        // Qt would still convert a movie's frames through OpenGL, which freezes the window and takes 80 MB.
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    }
    // Animations are driven from the game's frames, on its thread.
    qputenv("QSG_RENDER_LOOP", "basic");
}

Stage::Stage(const engine::Files& resources, const std::filesystem::path& sceneFolder)
    : pictures(new Pictures(resources)), sceneFolder(realPathOf(sceneFolder)) {
    current = this;
    qmlRegisterType<NodeView>("Dustvale", 1, 0, "NodeView");
    qmlRegisterType<VideoSurface>("Dustvale", 1, 0, "VideoSurface");
    qmlRegisterAnonymousType<NodeState>("Dustvale", 1);
    // The engine takes ownership of the provider, so the destructor doesn't delete it.
    qml.addImageProvider(Pictures::PROVIDER, pictures);
    qml.addImportPath(this->sceneFolder);

    QSize iconSize;
    setIcon(QPixmap::fromImage(pictures->requestImage("icons/app", &iconSize, {128, 128})));
    setTitle("Dustvale");
    setMinimumSize(DESIGN_SIZE / 2);
    resize(startingSize(*screen()));

    frame = create("kit/StageFrame", contentItem());
    if (!frame) throw std::runtime_error("The game's scenes cannot be loaded from " + sceneFolder.string() + ".");
    canvas = frame->property("canvas").value<QQuickItem*>();
}

// The views go first, then the frame around them, while the QML engine still exists. Left to
// QQuickWindow, the frame would outlive the engine, which is a member of this class.
Stage::~Stage() {
    Show(nullptr);
    delete frame;
    current = nullptr;
}

Stage& Stage::Current() {
    return *current;
}

// The frame owns the components, so they last as long as it does.
void Stage::PrepareLayouts() {
    for (QDirIterator files(sceneFolder, {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        new QQmlComponent(&qml, QUrl::fromLocalFile(files.next()), QQmlComponent::Asynchronous, frame);
    }
}

// The old game loses its screen before its views go, and the new one gets it only once the list is
// empty. The noted frame number belongs to the old game, so it is reset as well.
void Stage::Show(engine::App* newApp) {
    if (app) app->SetScreen(nullptr);
    for (const Presentation& presentation : std::exchange(presentations, {})) delete presentation.view;
    app = newApp;
    frameSyncedWhileActing = -1;
    if (app) app->SetScreen(this);
    Sync();
}

// A call that comes while another is at work returns at once; the outer one goes on refreshing
// until nothing is stale.
void Stage::Sync() {
    if (!app || std::exchange(syncing, true)) return;
    if (acting) frameSyncedWhileActing = app->FramesRun();
    syncPresented();
    // The new version is stored and the old one compared in a single step. The loop runs over a
    // copy, as a view may add itself to the watched list while it rebinds.
    if (std::exchange(treeVersion, app->TreeVersion()) != app->TreeVersion()) {
        watched.removeAll(nullptr);
        forEachLeft(QList(watched), &NodeView::Rebind);
    }
    while (!stale.empty()) forEachLeft(std::exchange(stale, {}), &NodeView::Refresh);
    // The list is emptied before the loop, so a trigger added during it waits for the next Sync.
    forEachLeft(std::exchange(triggered, {}), &NodeView::PassOnTriggers);
    syncing = false;
    if (drawingHeld && isFitToDraw()) {
        drawingHeld = false;
        requestUpdate();
    }
}

engine::Vec2 Stage::Size() const {
    return {static_cast<float>(canvas->width()), static_cast<float>(canvas->height())};
}

void Stage::LayOut() {
    for (int pass = 0; pass < LAYOUT_PASSES; ++pass) polish(*canvas);
}

// Calls may nest, and only the outermost clears the flag: an inner one finds it set and leaves it
// so. The guard clears it even if the action throws.
void Stage::Act(const engine::Action& action) {
    if (!app || app->IsPaused()) return;
    const bool outermost = !std::exchange(acting, true);
    const auto done = qScopeGuard([this, outermost] { acting = acting && !outermost; });
    app->Attempt(action);
}

// It leaves the acting flag alone, so a Sync during a drag doesn't hold back the drawing.
void Stage::Follow(const engine::Action& drag) {
    if (app && !app->IsPaused()) app->Attempt(drag);
}

// Whatever was held is released first, so no control is left down when another takes its place.
void Stage::Hold(engine::Control& control) {
    LetGo();
    held = control;
    control.PointerDown();
}

// The handle is emptied before the control hears of it, so a further LetGo from within does
// nothing.
void Stage::LetGo() {
    if (engine::Control* control = std::exchange(held, {}).Get()) Act([control] { control->PointerUp(); });
}

bool Stage::event(QEvent* event) {
    // Until then the last drawing stays up.
    if (event->type() == QEvent::UpdateRequest && !isFitToDraw()) {
        drawingHeld = true;
        return true;
    }
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        if (passKey(*static_cast<QKeyEvent*>(event))) return true;
    } else if (event->isPointerEvent()) {
        passPointer(*static_cast<QPointerEvent*>(event));
    }
    // The game has heard of the pointer before the views do. The held control is let go last,
    // after the views have dealt with the lift.
    const bool handled = QQuickWindow::event(event);
    if (isLift(*event)) LetGo();
    return handled;
}

QQuickItem* Stage::create(const QString& layout, QQuickItem* parent) {
    QQmlComponent component(&qml, QUrl::fromLocalFile(QDir(sceneFolder).filePath(layout + ".qml")));
    auto* item = qobject_cast<QQuickItem*>(component.isReady() ? component.beginCreate(qml.rootContext()) : nullptr);
    if (!item) {
        qWarning().noquote() << "The layout" << layout << "cannot be made:" << component.errorString();
        return nullptr;
    }
    // Parent and size are set between beginCreate and completeCreate, so that the layout is
    // completed at its real size. With the item as their context, the connections end when it
    // does.
    item->setParent(parent);
    item->setParentItem(parent);
    const auto fill = [item, parent] { item->setSize(parent->size()); };
    connect(parent, &QQuickItem::widthChanged, item, fill);
    connect(parent, &QQuickItem::heightChanged, item, fill);
    fill();
    component.completeCreate();
    return item;
}

// The reference holds only until the next entry is added, which may move the whole vector.
Stage::Presentation& Stage::presentationOf(engine::Node& node) {
    const auto found = std::ranges::find(presentations, &node, [](const auto& known) { return known.node.Get(); });
    return found != presentations.end() ? *found : presentations.emplace_back(Presentation{.node = node});
}

void Stage::syncPresented() {
    // Deletion is put off, so that a view whose own handler led here can still finish it.
    std::erase_if(presentations, [](const Presentation& presentation) {
        if (!presentation.node && presentation.view) presentation.view->deleteLater();
        return !presentation.node;
    });

    int depth = 0;
    for (engine::Node* node : app->Presented()) {
        Presentation& presentation = presentationOf(*node);
        const bool onScreen = node->IsOnScreen();
        // A view is made once and then kept while its node lives, on screen or not. It gets its
        // node before the layout is made inside it, so that the layout finds the node there.
        if (onScreen && !presentation.view) {
            presentation.view = qobject_cast<NodeView*>(create("kit/Group", canvas));
            presentation.view->ShowNode(*node);
            create(QString::fromStdString(node->Layout()), presentation.view);
        }
        if (!presentation.view) continue;
        // Later nodes lie on top. Nodes without a view take no number: of three with the second
        // never shown, the others get 1 and 2.
        presentation.view->setZ(++depth);
        if (std::exchange(presentation.wasOnScreen, onScreen) != onScreen) presentation.view->Refresh();
    }
}

/// Only what a whole frame has made is drawn: not a scene or screen whose parts have yet to have their
/// first update, nor views brought up to date in the middle of the player's doings.
bool Stage::isFitToDraw() const {
    // If Sync ran inside Act after frame 41, nothing is drawn until the count has moved on from
    // 41.
    return !app || (app->IsSettled() && app->FramesRun() != frameSyncedWhileActing);
}

/// True when the key is not to reach the views as well.
bool Stage::passKey(const QKeyEvent& event) {
    const bool isBack = event.key() == Qt::Key_Escape || event.key() == Qt::Key_Back;
    const bool isReturn = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    // A box under another window keeps the focus for later, but takes nothing. Tab still leads out of it.
    const bool isCovered = isFocusCovered();
    if (!isBack && !isReturn) return isCovered && event.key() != Qt::Key_Tab && event.key() != Qt::Key_Backtab;
    const bool startsNewLine = isReturn && activeFocusItem() && activeFocusItem()->inherits("QQuickTextEdit");
    if (startsNewLine && !isCovered) return false;
    // A key held down counts as one press: its repeats reach neither the game nor the views.
    if (event.isAutoRepeat()) return true;

    const engine::Key key = isBack ? engine::Key::Back : engine::Key::Return;
    Act([&] {
        engine::Input& input = engine::Input::Instance();
        event.type() == QEvent::KeyPress ? input.Press(key) : input.Release(key);
    });
    return true;
}

// Climbs from the focused item to the nearest view that shows a node, and that node alone decides.
bool Stage::isFocusCovered() const {
    for (const QQuickItem* item = activeFocusItem(); item && app; item = item->parentItem()) {
        const auto* view = qobject_cast<const NodeView*>(item);
        if (view && view->ShownNode()) return app->CoverOf(*view->ShownNode()) != nullptr;
    }
    return false;
}

void Stage::passPointer(const QPointerEvent& event) {
    const bool down = isPress(event);
    const bool up = isLift(event);
    const bool moved = event.type() == QEvent::MouseMove || event.type() == QEvent::TouchUpdate;
    if (!(down || up || moved) || event.points().empty()) return;
    // A touch that no item takes comes again as a mouse event.
    if (event.isSinglePointEvent() && event.deviceType() == QInputDevice::DeviceType::TouchScreen) return;

    // The game gets the place in the canvas's units, not the window's.
    const QPointF at = canvas->mapFromScene(event.points().first().position());
    const engine::Vec2 place{static_cast<float>(at.x()), static_cast<float>(at.y())};
    engine::Input& input = engine::Input::Instance();
    if (moved) return Follow([&] { input.PointerMoveEvent.Raise(place); });
    Act([&] { (down ? input.PointerDownEvent : input.PointerUpEvent).Raise(place); });
}

}  // namespace platform
