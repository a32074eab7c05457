/*
 * Plays the game on behalf of a script: it finds nodes by path, works them with pointer and keys,
 * and moves a test clock. Most calls go through Game(), which starts the game if it is not
 * running. After an input, Wait() runs frames, and each one advances the clock, delivers network
 * traffic, runs the App and throws if it recorded a fault. With a window, taps and keys go through
 * Qt; without one they are raised on the engine directly. The window is told to show nothing
 * before the App it shows is destroyed.
 */
#include "script/Playground.h"

#include "core/MainScene.h"
#include "core/StartGame.h"
#include "core/startup/LoadLoadingScreen.h"
#include "core/startup/StartupScenes.h"
#include "engine/Strings.h"
#include "engine/Widgets.h"
#include "script/Window.h"
#include "services/OrvanelStartup.h"

#include <cstdlib>

namespace script {
namespace {

constexpr double FRAME_SECONDS = 1.0 / engine::App::FRAMES_PER_SECOND;
constexpr std::string_view CLOCK_FILE = "test-clock";

/// A second run on the same folder goes on from where the first ended, or the game would see its clock set back.
engine::Ticks startTime(const std::filesystem::path& folder) {
    const std::optional<std::string> stored = platform::FolderFiles(folder).Read(CLOCK_FILE);
    return stored ? std::atoll(stored->c_str()) : wire::ToTicks(Playground::START);
}

wire::Credentials shippedCredentials() {
    return app::CredentialsOf(platform::LoadSettings(platform::FolderFiles(platform::ResourceFolder())));
}

// Writes a line for each node that has a kind and is on screen, parents before children, such as
// "Login/Start/Guest [Button, covered] Play". An inactive node hides its whole branch, but one
// that is only off screen does not. Line breaks in a caption are escaped so that they cannot split
// the line.
void describe(const engine::Node& node, std::string& lines) {
    if (!node.IsActive()) return;
    if (!node.Kind().empty() && node.IsOnScreen()) {
        const std::string state = node.State();
        const bool covered = engine::App::Current().CoverOf(node) != nullptr;
        lines += fmt::format("{} [{}{}{}] {}\n", node.Path(), node.Kind(), state.empty() ? "" : ", " + state,
                             covered ? ", covered" : "", engine::ReplaceAll(node.Caption(), "\n", "\\n"));
    }
    for (const auto& child : node.Children()) describe(*child, lines);
}

template <class Widget>
Widget& as(engine::Node& node, const char* kind) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (!widget) throw Failure(fmt::format("{} is not {}", node.Path(), kind));
    return *widget;
}

}  // namespace

ScratchFolder::ScratchFolder() {
    // mkdtemp() replaces the Xs in place, so it needs a writable string, which then holds the real
    // path.
    std::string pattern = std::filesystem::temp_directory_path() / "dustvale-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    path = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code remove_all() reports failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

// The folder must be initialised before the clock and the server, which read it. That order comes
// from the declarations in the class, not from this list.
Playground::Playground(std::filesystem::path dataFolder, Window* window)
    : start(game::StartGame),
      folder(dataFolder.empty() ? std::filesystem::path(scratch.Path()) : std::move(dataFolder)),
      window(window),
      clock(startTime(folder)),
      ownServer({.dataFolder = folder == scratch.Path() ? "" : folder / "server",
                 .resourceFolder = platform::ResourceFolder(),
                 .credentials = shippedCredentials(),
                 .cheapPasswordHashes = true},
                clock),
      switchboard(ownServer, shippedCredentials().passphrase, clock) {
    UseDevice("main");
}

Playground::~Playground() {
    if (window) window->Show(nullptr);
    // The games end while the switchboard at the end of their cables still exists. The clock is
    // stored after that, so the next run starts no earlier than any reading they took from it.
    devices.clear();
    platform::FolderFiles(folder).Write(CLOCK_FILE, std::to_string(clock.Now()));
}

// The name becomes part of a path, hence the check: "tablet" is kept in devices/tablet, while
// "main" has the folder itself. A device that is left keeps its App, but gets no frames until it
// is chosen again.
void Playground::UseDevice(const std::string& name) {
    if (!engine::IsSafePath(name)) throw Failure("Not a name for a device: " + name);
    auto& known = devices[name];
    if (!known) known = std::make_unique<Device>(name == "main" ? folder : folder / "devices" / name, clock);
    if (window) window->Show(nullptr);
    device = known.get();
    device->cable.farEnd = &switchboard;
    // These belong to the device being left, and Kill() would apply them to the new one.
    pendingEdits.clear();
    if (!device->IsRunning()) return;
    device->Game().MakeCurrent();
    if (window) window->Show(&device->Game());
}

// Starts the game again after a Quit() or Kill(), so code that must notice its end asks
// device->IsRunning() instead. passStartupScenes() comes back here through Shown(), but finds the
// game running by then and does not launch twice.
engine::App& Playground::Game() {
    if (!device->IsRunning()) {
        launch();
        if (device->Game().SceneName() == game::LOGO_SCENE) passStartupScenes();
        if (window) window->Show(&device->Game());
    }
    return device->Game();
}

// Unlike Game(), this leaves the game in its first scene, so that a script can follow the startup.
void Playground::Launch() {
    if (device->IsRunning()) throw Failure("The game is already running");
    launch();
    if (window) window->Show(&device->Game());
}

void Playground::launch() {
    // Set before each launch, so that the new App starts with the address last given to
    // UseServer().
    device->Installed().settings.Set("server", serverOrigin);
    device->Launch(start);
    checkHealth();
}

// The clock stands still meanwhile, so that a restart takes no time.
void Playground::passStartupScenes() {
    // A scene that never moves on becomes a failure instead of an endless loop.
    constexpr int MOST_FRAMES = 50;
    engine::App& app = device->Game();
    for (int frames = 0; app.SceneName() != game::MAIN_SCENE; ++frames) {
        if (frames == MOST_FRAMES) throw Failure("The game is stuck in the scene " + app.SceneName());
        if (app.SceneName() == game::LOGIN_SCENE) {
            auto& guest = as<engine::Control>(Shown("Login/Start/Guest"), "a button");
            // What the scene tells the player first, such as a damaged save, is for the script to read.
            if (app.CoverOf(guest)) return;
            guest.Click();
        }
        // The App is run directly, because frame() would advance the clock. The logo scene gets
        // its whole LOGO_SECONDS in one frame, other scenes 0.1 seconds.
        switchboard.Deliver();
        app.RunFrame(app.SceneName() == game::LOGO_SCENE ? game::LoadLoadingScreen::LOGO_SECONDS : 0.1f);
        checkHealth();
    }
}

server::Server& Playground::Server() {
    if (serverOrigin != wire::IN_PROCESS_ORIGIN) throw Failure("The server is not in this process");
    return ownServer.Server();
}

void Playground::UseServer(std::string origin, engine::Http& network, engine::Action pump) {
    serverOrigin = std::move(origin);
    switchboard.Connect(network, std::move(pump));
}

engine::Node& Playground::Shown(std::string_view path) {
    engine::Node* node = Game().Find(path);
    if (!node) throw Failure(fmt::format("There is no {}", path));
    if (!node->IsOnScreen()) throw Failure(fmt::format("{} is hidden", path));
    return *node;
}

bool Playground::IsShown(std::string_view path) {
    const engine::Node* node = Game().Find(path);
    return node && node->IsOnScreen();
}

std::string Playground::Tree(std::string_view path) {
    std::string lines;
    if (path.empty()) describe(Game().Persistent(), lines);
    describe(path.empty() ? Game().Scene() : Shown(path), lines);
    return lines;
}

// Throws unless a player could press the control now: it must be shown, switched on and not
// covered. With a window it is also scrolled into view, and CheckViews() settles the layout before
// the caller reads the control's bounds.
engine::Control& Playground::usable(std::string_view path) {
    auto& control = as<engine::Control>(Shown(path), "something to press");
    if (!control.IsInteractable()) throw Failure(fmt::format("{} is off", path));
    if (const engine::Node* cover = Game().CoverOf(control)) {
        throw Failure(fmt::format("{} is covered by {}", path, cover->Path()));
    }
    if (window) {
        engine::ScrollIntoView(control);
        window->CheckViews();
    }
    return control;
}

void Playground::Hold(std::string_view path, double seconds) {
    engine::Control& control = usable(path);
    // A handle, because the press or the frames of a long hold may destroy the control.
    const engine::Handle<engine::Control> target(control);
    const engine::Rect bounds = control.Bounds();
    // A backdrop's middle lies under its window, so it is tapped by its edge.
    const bool fillsScreen = bounds.height >= engine::ScreenSize().y;
    const engine::Vec2 at = fillsScreen ? engine::Vec2{2, 2} : bounds.Centre();

    engine::Object listener;
    std::string hit = "nothing";
    bool reached = false;
    // Any click on the target counts, while `hit` keeps the last control clicked, for the message.
    engine::Clicks::Instance().ClickedEvent.Subscribe(listener, [&](engine::Control& clicked) {
        reached = reached || &clicked == target.Get();
        hit = clicked.Path();
    });
    pointerDown(at, target.Get());
    if (seconds > 0) Wait(seconds);
    // Read before the release, since the click itself may close or disable the control. One that
    // became unusable during the hold is not reported as missed.
    const bool stillUsable = target && target->CanBeUsed();
    pointerUp(at, target.Get());
    if (!reached && stillUsable) throw Miss(fmt::format("A tap on {} at {}, {} hit {}", path, at.x, at.y, hit));
    Wait(0);
}

// Without a window nothing works out what lies under the point, so the control is told directly. A
// null control, as in a swipe, gets only the general event.
void Playground::pointerDown(engine::Vec2 at, engine::Control* control) {
    if (window) return window->PressPointer(at);
    Game().Attempt([&] {
        engine::Input::Instance().PointerDownEvent.Raise(at);
        if (control) control->PointerDown();
    });
}

void Playground::pointerUp(engine::Vec2 at, engine::Control* control) {
    if (window) return window->ReleasePointer(at);
    Game().Attempt([&] {
        engine::Input::Instance().PointerUpEvent.Raise(at);
        if (!control) return;
        control->PointerUp();
        control->Click();
    });
}

void Playground::Type(std::string_view path, const std::string& text) {
    // Called for its check alone, so that a wrong node fails before it is tapped.
    as<engine::InputField>(Shown(path), "a box to type in");
    Tap(path);
    if (window) {
        window->ReplaceTypedText(text);
    } else {
        // Looked up again, since the tap may have changed what is shown.
        Game().Attempt([&] { as<engine::InputField>(Shown(path), "").Type(text); });
    }
    Wait(0);
}

void Playground::Slide(std::string_view path, float value) {
    auto& slider = as<engine::Slider>(usable(path), "a slider");
    Game().Attempt([&] { slider.Drag(value); });
    Wait(0);
}

// Goes in six equal steps with a frame after each: from x = 0 to x = 60 the pointer stops at 10,
// 20 and so on up to 60. Without a window only the press and the release are raised, with six
// frames between them.
void Playground::Swipe(engine::Vec2 from, engine::Vec2 to) {
    constexpr int STEPS = 6;
    // Starts the game if need be, which pressing in the window would not do.
    Game();
    pointerDown(from, nullptr);
    for (int step = 1; step <= STEPS; ++step) {
        if (window) window->MovePointer(from + (to - from) * (static_cast<float>(step) / STEPS));
        Wait(0);
    }
    pointerUp(to, nullptr);
    Wait(0);
}

void Playground::PressKey(engine::Key key) {
    Game();
    for (const bool down : {true, false}) {
        // The press may have ended the game, and going on to Wait() would launch it again.
        if (!device->IsRunning()) return;
        if (window) {
            window->SendKey(key, down);
        } else {
            down ? engine::Input::Instance().Press(key) : engine::Input::Instance().Release(key);
        }
        Wait(0);
    }
}

void Playground::Wait(double seconds) {
    Game();
    // Rounded to whole frames but never none, so Wait(0) still gives the game one frame to react
    // to an input.
    const auto frames = std::max<long long>(1, std::llround(seconds / FRAME_SECONDS));
    for (long long left = frames; left > 0 && device->IsRunning(); --left) {
        frame(FRAME_SECONDS);
        // Only the last moments can be seen in a screenshot.
        if (window && left <= 2 * engine::App::FRAMES_PER_SECOND) window->Animate(FRAME_SECONDS);
    }
}

// Takes the whole span as one frame, where Wait() would play it frame by frame.
void Playground::Skip(double seconds) {
    Game();
    frame(seconds);
}

// Focus goes before the pause and returns after it. No frame runs in between, so the game meets
// the whole span at once when it resumes.
void Playground::Away(double seconds) {
    Game().SetFocused(false);
    Game().SetPaused(true);
    clock.Advance(engine::FromSeconds(seconds));
    Game().SetPaused(false);
    Game().SetFocused(true);
    Wait(0);
}

void Playground::Quit() {
    if (device->IsRunning()) {
        device->Game().Quit();
        // Requests sent while quitting are delivered before Kill() drops the App.
        switchboard.Deliver();
        checkHealth();
    }
    Kill();
}

void Playground::Kill() {
    if (window) window->Show(nullptr);
    device->Kill();
    // Applied again once the App is gone, to preferences opened afresh, because the game may have
    // saved its own values over the edits as it ended.
    for (const auto& edit : std::exchange(pendingEdits, {})) edit(device->Installed().preferences);
}

void Playground::Restart() {
    Quit();
    Game();
}

void Playground::EditPreferences(std::function<void(engine::Preferences&)> edit) {
    // Preferences of no known version would be cleared by the first launch.
    platform::Installation& installed = device->Installed();
    if (!installed.preferences.HasKey(game::OrvanelStartup::VERSION_PREF)) {
        installed.preferences.SetString(game::OrvanelStartup::VERSION_PREF, installed.settings.Get("version"));
    }
    edit(installed.preferences);
    if (device->IsRunning()) pendingEdits.push_back(std::move(edit));
}

void Playground::frame(double seconds) {
    // The extra tick makes time move even in a frame of zero seconds.
    clock.Advance(engine::FromSeconds(seconds) + 1);
    switchboard.Deliver();
    device->Game().RunFrame(static_cast<float>(seconds));
    checkHealth();
    // The game may thus be gone when this returns, which is why Wait() checks before each frame.
    if (device->Game().WantsToQuit()) Quit();
}

void Playground::checkHealth() {
    if (device->Game().FaultCount() > 0) throw Failure(device->log.lastError);
}

}  // namespace script
