#pragma once

#include "runner/QtWindow.h"

#include <QGuiApplication>

#include <optional>

namespace script {

/// Qt, started for a scripted run, and the game's window if one is wanted. With no display it draws off screen.
class QtRun {
public:
    QtRun(char** argv, bool withWindow) {
        if (!withWindow || qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
        platform::Stage::ChooseRenderer();
        application.emplace(argumentsForQt, argv);
        if (withWindow) window.emplace();
    }

    /// Null in a headless run.
    QtWindow* GameWindow() { return window ? &*window : nullptr; }

private:
    /// The options are ours, so Qt sees only the program's name. It keeps a reference to this.
    int argumentsForQt = 1;
    std::optional<QGuiApplication> application;
    std::optional<QtWindow> window;
};

}  // namespace script
