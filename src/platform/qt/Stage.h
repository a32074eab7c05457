#pragma once

#include "engine/App.h"
#include "engine/View.h"
#include "engine/widgets/Control.h"
#include "platform/qt/AnimationClock.h"
#include "platform/qt/NodeView.h"

#include <QPointer>
#include <QQmlEngine>
#include <QQuickWindow>

#include <filesystem>

namespace platform {

class Pictures;

/// The game's window. It makes a view for each presented node when that is first on screen, keeps
/// the views up to date, and hands keys and the pointer to the game. There is one at a time.
class Stage : public QQuickWindow, public engine::Screen {
public:
    /// Call this before making the QGuiApplication.
    static void ChooseRenderer();

    Stage(const engine::Files& resources, const std::filesystem::path& sceneFolder);
    ~Stage() override;
    static Stage& Current();

    /// Compiles every layout in the background, so that none has to wait for that when it is first shown.
    void PrepareLayouts();
    /// With no App, it shows nothing.
    void Show(engine::App* newApp);
    engine::App* Game() const { return app; }
    void Animate(double seconds) { animationClock.Advance(seconds); }

    void Sync() override;
    engine::Vec2 Size() const override;
    /// Finishes the layout that Qt would otherwise put off until it draws.
    void LayOut();

    /// The item whose coordinates are the screen's units.
    QQuickItem& Canvas() const { return *canvas; }
    Pictures& Art() const { return *pictures; }

    /// Runs something that the player did.
    void Act(const engine::Action& action);
    /// Runs a step of a drag: a move of the pointer or of a slider. A drag that asks where things are at every
    /// step, as fast as the mouse goes, would otherwise keep every drawing off; what it moves may be drawn as it goes.
    void Follow(const engine::Action& drag);
    /// The window keeps what is held down, since its view may be scrolled out of existence before the release.
    void Hold(engine::Control& control);
    void LetGo();
    void RefreshLater(NodeView& view) { stale.append(&view); }
    /// Triggers wait until every view is made, or one could be fired at half-built animations.
    void TriggerLater(NodeView& view) { triggered.append(&view); }
    /// For a view that names its node by a path, along which it would not hear of changes.
    void WatchPath(NodeView& view) { watched.append(&view); }

protected:
    bool event(QEvent* event) override;

private:
    struct Presentation {
        engine::Handle<engine::Node> node;
        QPointer<NodeView> view;
        bool wasOnScreen = false;
    };

    QQuickItem* create(const QString& layout, QQuickItem* parent);
    Presentation& presentationOf(engine::Node& node);
    void syncPresented();
    bool isFitToDraw() const;
    bool passKey(const QKeyEvent& event);
    bool isFocusCovered() const;
    void passPointer(const QPointerEvent& event);

    AnimationClock animationClock;
    QQmlEngine qml;
    Pictures* pictures;
    QString sceneFolder;
    QQuickItem* frame = nullptr;
    QQuickItem* canvas = nullptr;

    engine::App* app = nullptr;
    engine::Handle<engine::Control> held;
    std::vector<Presentation> presentations;
    QList<QPointer<NodeView>> stale;
    QList<QPointer<NodeView>> triggered;
    QList<QPointer<NodeView>> watched;
    int treeVersion = 0;
    bool syncing = false;
    bool acting = false;
    /// The views were brought up to date in the middle of something that the player did, so until the
    /// next frame has run they may show a rule half carried out.
    int frameSyncedWhileActing = -1;
    /// A drawing was put off, and is due once the game is fit to be seen.
    bool drawingHeld = false;
};

}  // namespace platform
