#pragma once

#include "platform/qt/Stage.h"

#include <QElapsedTimer>
#include <QTimer>

namespace platform {

/// Runs the game in real time: thirty frames a second, paused while its window is minimised, and
/// quit in good order when the window is closed or the process is asked to end.
class FrameLoop : public QObject {
public:
    FrameLoop(engine::App& app, Stage& stage);

    /// Returns once the game has quit.
    void Run();

    /// Called now and then in place of a frame.
    engine::Action whilePaused = [] {};

private:
    void frame();
    void logNewScene();
    void setPaused(bool paused);

    engine::App& app;
    Stage& stage;
    std::string sceneOnScreen;
    QTimer timer;
    QElapsedTimer sinceLastFrame;
};

}  // namespace platform
