#pragma once

#include "runner/QtWindow.h"
#include "script/Playground.h"

#include <QElapsedTimer>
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

/// Counts what the window draws, given the time to draw what it was asked to.
class Drawings {
public:
    Drawings() : stage(platform::Stage::Current()) {
        counting = QObject::connect(&stage, &QQuickWindow::frameSwapped, [this] { ++count; });
    }
    ~Drawings() { QObject::disconnect(counting); }

    int AfterAskingOnce() {
        stage.update();
        return AfterAWhile();
    }
    int AfterAWhile() {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return std::exchange(count, 0);
    }

    platform::Stage& stage;

private:
    QMetaObject::Connection counting;
    int count = 0;
};
