#pragma once

#include "app/InProcessHttp.h"
#include "engine/Input.h"
#include "engine/widgets/Control.h"
#include "script/Device.h"
#include "script/Switchboard.h"

#include <map>

namespace script {

class Window;

/// Something that a player could not have done, or did not see.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A tap in the real window that landed on something else than it was aimed at.
class Miss : public Failure {
public:
    using Failure::Failure;
};

/// A folder under the system's temporary one, removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// Plays the real game as a player would, on a test clock, on one device or several. The game is
/// launched by the first action that needs it, and taken through its start-up scenes as a guest. Every action throws a
/// Failure when a player could not have done it, or when the game let an exception escape meanwhile.
class Playground {
public:
    /// A Monday noon, far from any holiday.
    static constexpr wire::DateTime START{2026, 6, 1, 12};

    /// With no folder, the devices' data lasts as long as this object.
    explicit Playground(std::filesystem::path dataFolder = {}, Window* window = nullptr);
    ~Playground();

    /// Picks up another device. The one put down stands still, neither paused nor quit.
    void UseDevice(const std::string& name);
    Device& CurrentDevice() { return *device; }
    engine::App& Game();
    /// The true time, by which the server goes.
    TestClock& Clock() { return clock; }
    Window* GetWindow() const { return window; }

    /// The one server of all the devices. There is none after UseServer.
    server::Server& Server();
    /// The next request starts it again, on what its folder then holds.
    void StopServer() { ownServer.Stop(); }
    /// What passes between the devices and the server.
    Switchboard& Wire() { return switchboard; }
    /// Plays against a server elsewhere. `pump` waits for the network to make some progress.
    void UseServer(std::string origin, engine::Http& network, engine::Action pump);

    /// The node must be on screen.
    engine::Node& Shown(std::string_view path);
    bool IsShown(std::string_view path);
    /// A widget's text, picture name or value.
    std::string TextOf(std::string_view path) { return Shown(path).Caption(); }
    /// Every widget on screen below that path, one to a line.
    std::string Tree(std::string_view path = "");

    /// Scrolls to the control, taps it, and lets a frame pass.
    void Tap(std::string_view path) { Hold(path, 0); }
    void Hold(std::string_view path, double seconds);
    void Type(std::string_view path, const std::string& text);
    void Slide(std::string_view path, float value);
    /// Drags the pointer across the screen.
    void Swipe(engine::Vec2 from, engine::Vec2 to);
    void PressKey(engine::Key key);

    /// Plays on, frame by frame.
    void Wait(double seconds);
    /// Plays one frame of that length, as a quick way through idle time.
    void Skip(double seconds);
    /// Pauses, lets the time pass, and resumes.
    void Away(double seconds);
    /// Launches the game and leaves it at the logo, for a test of the start-up scenes.
    void Launch();
    void Quit();
    void Kill();
    void Restart();

    /// Takes effect at once, and once more after the running game has saved and quit.
    void EditPreferences(std::function<void(engine::Preferences&)> edit);

    /// What a launch does. A test of one component may build a smaller scene in place of the game.
    engine::Action start;

private:
    void launch();
    void passStartupScenes();
    void frame(double seconds);
    void checkHealth();
    engine::Control& usable(std::string_view path);
    void pointerDown(engine::Vec2 at, engine::Control* control);
    void pointerUp(engine::Vec2 at, engine::Control* control);

    ScratchFolder scratch;
    std::filesystem::path folder;
    Window* window;
    TestClock clock;
    app::InProcessHttp ownServer;
    Switchboard switchboard;
    std::string serverOrigin{wire::IN_PROCESS_ORIGIN};
    std::map<std::string, std::unique_ptr<Device>> devices;
    Device* device = nullptr;
    std::vector<std::function<void(engine::Preferences&)>> pendingEdits;
};

}  // namespace script
