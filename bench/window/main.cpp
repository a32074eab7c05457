// Measures the game with its views, on a late save: how long each window takes to open for the first
// time, the memory once all have been open, and how memory grows over a day of play.

#include "runner/QtWindow.h"
#include "script/Scenario.h"
#include "ui/windows/WindowHandlerBase.h"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QGuiApplication>

#include <fstream>
#include <iostream>

namespace {

using game::WindowHandlerBase;

// The second number in statm is the resident size in pages; the first, the whole address space, is
// read into the same variable and overwritten.
double residentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Adds the bytes in use in malloc's arenas to those in blocks mapped on their own. Memory that was
// freed but kept by the allocator is not counted.
double heapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

// A figure equal to its limit still passes. A miss is only printed and does not change the exit
// status.
void report(const std::string& what, double figure, double limit, const char* unit) {
    fmt::print("{:<52}{:8.2f} {:<3}(at most {}){}\n", what, figure, unit, limit, figure <= limit ? "" : "  MISSED");
}

void draw() {
    platform::Stage& stage = platform::Stage::Current();
    stage.Sync();
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&stage, &update);
    QCoreApplication::processEvents();
    // Without a running event loop, processEvents leaves deferred deletions waiting. Unless they
    // are sent here, deleted objects would pile up and count as growth of the heap.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void openEveryWindow(script::Playground& play) {
    std::vector<engine::Handle<WindowHandlerBase>> windows;
    // A presented node of another type becomes a null handle, which the loop below skips.
    for (engine::Node* node : play.Game().Presented()) windows.emplace_back(dynamic_cast<WindowHandlerBase*>(node));

    std::vector<std::pair<double, std::string>> times;
    for (const auto& window : windows) {
        if (!window) continue;
        QElapsedTimer timer;
        timer.start();
        window->Show();
        draw();
        // The time covers showing the window and its first drawing, and not the half second of
        // play that follows.
        times.emplace_back(static_cast<double>(timer.nsecsElapsed()) / 1e6, window->Path());
        play.Wait(0.5);
        draw();
        // By itself too, for the terms, which are no window that HideAll closes.
        window->Hide();
        WindowHandlerBase::HideAll();
        play.Wait(0.1);
        draw();
    }
    std::ranges::sort(times, std::greater());
    // Slowest first. The span needs at least five opened windows.
    for (const auto& [milliseconds, path] : std::span(times).first(5))
        report("opening " + path, milliseconds, 100, "ms");
    report(fmt::format("resident memory after opening all {} windows", times.size()), residentMegabytes(), 200, "MB");
}

/// Buys a level and looks into a window every minute.
void playHours(script::Playground& play, int hours) {
    constexpr std::array BUTTONS{"Pioneers/Open", "Cards/Open", "Outlaws/Open", "Upgrades/Open"};
    for (int minute = 0; minute < hours * 60; ++minute) {
        WindowHandlerBase::HideAll();
        for (const std::string& path :
             {fmt::format("Businesses/Rows/{}/Open/Buy", minute % 10), std::string(BUTTONS[minute % BUTTONS.size()])}) {
            // Minute 13, for example, buys in row 3 and then opens Cards. A path that leads to
            // something other than a button throws.
            dynamic_cast<engine::Button&>(play.Shown(path)).Click();
        }
        // Twelve skips of 5 seconds make up the minute.
        for (int step = 0; step < 12; ++step) play.Skip(5);
        play.Wait(0.1);
        draw();
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: dustvale-window-bench SCENARIO\n";
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Stage::ChooseRenderer();
    const QGuiApplication qt(argc, argv);
    script::QtWindow window;
    platform::Stage::Current().PrepareLayouts();
    script::Playground play({}, &window);
    script::Scenario(play, std::cout).RunFile(argv[1]);
    draw();

    openEveryWindow(play);
    // Three hours pass before the first reading, so that what is allocated once, early in play,
    // does not count as growth.
    playHours(play, 3);
    const double before = heapMegabytes();
    playHours(play, 24);
    report("growth of the heap over a day of play", heapMegabytes() - before, 2, "MB");
}
