#pragma once

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/io/Http.h"
#include "engine/io/Shell.h"

#include <vector>

// Stand-ins for the world outside, which a test can steer and inspect.
namespace script {

/// Moves only when told to, and by one tick at each reading.
class TestClock : public engine::Clock {
public:
    explicit TestClock(engine::Ticks start) : time(start) {}

    engine::Ticks Now() override { return ++time; }
    engine::Ticks UtcOffset() const override { return 0; }
    void Advance(engine::Ticks span) { time += span; }

private:
    engine::Ticks time;
};

/// A device's reading of the true time, which its owner may have set wrong.
class DeviceClock : public engine::Clock {
public:
    explicit DeviceClock(engine::Clock& trueTime) : trueTime(trueTime) {}

    engine::Ticks Now() override { return trueTime.Now() + error; }
    engine::Ticks UtcOffset() const override { return trueTime.UtcOffset(); }

    engine::Ticks error = 0;

private:
    engine::Clock& trueTime;
};

/// Keeps the latest lines.
class RecordedLog : public engine::LogSink {
public:
    void Write(engine::LogLevel level, const std::string& line) override;
    int Count(std::string_view piece) const;

    std::vector<std::string> lines;
    std::string lastError;
};

class RecordedShell : public engine::Shell {
public:
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void ShowNotification(const std::string& title, const std::string& text) override {
        notifications.emplace_back(title, text);
    }
    void SetFullScreen(bool on) override { fullScreen = on; }
    void KeepScreenAwake(bool awake) override { screenAwake.push_back(awake); }
    /// With no decoder to ask, any whole SVG file will do.
    bool CanShowPicture(const std::string& bytes) const override { return bytes.find("</svg>") != std::string::npos; }

    std::vector<std::string> openedUrls;
    std::vector<std::pair<std::string, std::string>> notifications;
    bool fullScreen = false;
    /// Each request, in order.
    std::vector<bool> screenAwake;
};

/// A device's connection, which can be unplugged.
class Cable : public engine::Http {
public:
    bool IsReachable() const override { return pluggedIn; }
    std::shared_ptr<engine::HttpTransfer> Send(const engine::HttpRequest& request) override;

    bool pluggedIn = true;
    /// What is at the other end. With nothing there, every request fails.
    engine::Http* farEnd = nullptr;
};

}  // namespace script
