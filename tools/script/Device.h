#pragma once

#include "engine/App.h"
#include "platform/system/Installation.h"
#include "script/Doubles.h"
#include "script/RecordedAudio.h"

namespace script {

/// One phone with the game on it. Its data folder lasts from launch to launch.
class Device {
public:
    Device(std::filesystem::path folder, engine::Clock& trueTime);
    ~Device();

    bool IsRunning() const { return app != nullptr; }
    engine::App& Game() { return *app; }
    /// `start` fills the new App; the first scene is there when this returns.
    void Launch(const engine::Action& start);
    /// Ends the game with no warning, as a crash would. Quit it first for an orderly end.
    void Kill();
    /// These can be reached whether or not the game is running.
    platform::Installation& Installed();

    DeviceClock clock;
    RecordedAudio audio;
    RecordedLog log;
    RecordedShell shell;
    Cable cable;

private:
    std::filesystem::path folder;
    std::unique_ptr<platform::Installation> installation;
    std::unique_ptr<engine::App> app;
    std::uint64_t launches = 0;
};

}  // namespace script
