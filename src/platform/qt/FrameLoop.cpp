#include "platform/qt/FrameLoop.h"

#include <QGuiApplication>

#include <csignal>

namespace platform {
namespace {

/// After a stall the game's animations go on from where they were. Its economy goes by the clock.
constexpr float LONGEST_FRAME_SECONDS = 1.0f / 3;
constexpr int FRAME_MS = 1000 / engine::App::FRAMES_PER_SECOND;
constexpr int PAUSED_POLL_MS = 500;

volatile std::sig_atomic_t askedToEnd = 0;

}  // namespace

FrameLoop::FrameLoop(engine::App& app, Stage& stage) : app(app), stage(stage) {
    timer.setTimerType(Qt::PreciseTimer);
    connect(&timer, &QTimer::timeout, this, &FrameLoop::frame);
    connect(&stage, &QWindow::windowStateChanged, this,
            [this](Qt::WindowState state) { setPaused(state == Qt::WindowMinimized); });
    connect(&stage, &QWindow::activeChanged, this, [this] {
        // A window that has lost its focus would not hear of the release either.
        if (!this->stage.isActive()) this->stage.LetGo();
        this->app.SetFocused(this->stage.isActive());
    });
    connect(&stage, &QQuickWindow::frameSwapped, this, &FrameLoop::logNewScene);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { askedToEnd = 1; });
}

void FrameLoop::Run() {
    sinceLastFrame.start();
    app.RunFrame(0);
    stage.Show(&app);
    stage.show();
    stage.PrepareLayouts();
    timer.start(FRAME_MS);
    QGuiApplication::exec();
    app.Quit();
    stage.Show(nullptr);
}

void FrameLoop::frame() {
    if (askedToEnd || app.WantsToQuit()) return QGuiApplication::exit();
    const float seconds = std::min(static_cast<float>(sinceLastFrame.nsecsElapsed()) / 1e9f, LONGEST_FRAME_SECONDS);
    sinceLastFrame.start();
    if (app.IsPaused()) {
        app.Attempt(whilePaused);
        return;
    }
    app.RunFrame(seconds);
    stage.Sync();
    // A picture is drawn in a call that its view puts off, which would otherwise come after the frame is drawn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    stage.Animate(seconds);
}

void FrameLoop::logNewScene() {
    if (sceneOnScreen == app.SceneName()) return;
    sceneOnScreen = app.SceneName();
    engine::LogInfo("On screen: {}", sceneOnScreen);
}

void FrameLoop::setPaused(bool paused) {
    // A paused game would not hear of the release.
    if (paused) stage.LetGo();
    app.SetPaused(paused);
    timer.start(paused ? PAUSED_POLL_MS : FRAME_MS);
    sinceLastFrame.start();
}

}  // namespace platform
