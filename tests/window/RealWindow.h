#pragma once

#include "runner/QtWindow.h"
#include "script/Playground.h"

#include <QGuiApplication>

/// A playground with the real window, drawn off screen.
class RealWindow {
    static int& prepare(int& argumentCount) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        platform::Stage::ChooseRenderer();
        return argumentCount;
    }

    int noArguments = 0;
    QGuiApplication qt{prepare(noArguments), nullptr};

public:
    script::QtWindow window;
    script::Playground play{{}, &window};
};
