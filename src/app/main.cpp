/*
 * Starts the program and runs it until the frame loop ends. main reads the options and turns an
 * exception into a message and exit status 1. play then builds the installation, the log, Qt, the
 * stage, the connection and the engine's app as local objects, each after the ones it refers to.
 * They are destroyed in the reverse order, so the app goes before the services it was given by
 * reference. Moving a declaration can break either order.
 */
#include "app/InProcessHttp.h"
#include "core/StartGame.h"
#include "platform/qt/FrameLoop.h"
#include "platform/qt/QtHttp.h"
#include "platform/qt/QtShell.h"
#include "platform/qt/Speakers.h"
#include "platform/system/FileLog.h"
#include "platform/system/Installation.h"
#include "platform/system/SystemClock.h"
#include "services/notifications/LocalNotifications.h"

#include <unistd.h>
#include <CLI/CLI.hpp>
#include <QGuiApplication>

#include <random>

namespace {

/// The game carries its own server, unless it has been pointed at another.
std::unique_ptr<engine::Http> connect(const platform::Installation& installed, engine::Clock& clock) {
    // Any value other than the in-process origin is taken as a server on the network.
    if (installed.settings.Get("server") != wire::IN_PROCESS_ORIGIN) return std::make_unique<platform::QtHttp>();
    return std::make_unique<app::InProcessHttp>(server::Settings{.dataFolder = installed.data.Root() / "server",
                                                                 .resourceFolder = installed.resources.Root(),
                                                                 .credentials = app::CredentialsOf(installed.settings)},
                                                clock);
}

void play(const std::filesystem::path& dataFolder, const std::string& serverOrigin, char** argv) {
    platform::Installation installed(dataFolder);
    // An empty origin means that the option was not given, and the stored setting stays as it is.
    // This has to come before connect, which reads the setting.
    if (!serverOrigin.empty()) installed.settings.Set("server", serverOrigin);
    platform::FileLog log(dataFolder / "dustvale.log");
    platform::SystemClock clock;

    // Qt ends the process by itself when it finds no display. Checking first lets main report the
    // failure in the usual way. A platform named in QT_QPA_PLATFORM, such as offscreen, may need
    // no display, so it passes.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        throw std::runtime_error("There is no display to open the game's window on.");
    }
    platform::Stage::ChooseRenderer();
    // With a count of one, Qt sees just the program's name and none of the game's own options. Qt
    // keeps a reference to the count, so the variable has to outlive the application object.
    int argumentsForQt = 1;
    const QGuiApplication qt(argumentsForQt, argv);
    QGuiApplication::setDesktopFileName("dustvale");
    platform::Stage stage(installed.resources, installed.resources.Root() / "scenes");
    platform::QtShell shell(stage);
    const std::unique_ptr<engine::Http> http = connect(installed, clock);
    platform::Speakers speakers(installed.resources.Root());

    engine::App app({.clock = clock,
                     .log = log,
                     .settings = installed.settings,
                     .resources = installed.resources,
                     .data = installed.data,
                     .preferences = installed.preferences,
                     .http = *http,
                     .shell = shell,
                     .randomSeed = std::random_device()(),
                     .audio = &speakers});
    game::StartGame();
    platform::FrameLoop loop(app, stage);
    loop.whilePaused = [] { game::LocalNotifications::Instance().ShowDue(); };
    loop.Run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App options("Dustvale: build a frontier town, then move west and build a better one.", "dustvale");
        std::string dataFolder;
        options.add_option("--data-dir", dataFolder, "Where the game is saved (default: ~/.local/share/dustvale)")
            ->type_name("DIR");
        std::string server;
        options.add_option("--server", server, "Play against this dustvale-server, not the one built in")
            ->type_name("http(s)://HOST:PORT");
        options.set_version_flag("--version", "Dustvale " DUSTVALE_VERSION);
        // On --help, --version or a mistake in the options, this macro prints its text and returns
        // from main, so nothing below it runs.
        CLI11_PARSE(options, argc, argv);

        // The address is checked before play is entered, so a bad one is reported before any
        // folder is opened or window made.
        play(dataFolder.empty() ? platform::DefaultDataFolder() : std::filesystem::path(dataFolder),
             server.empty() ? "" : app::ParseServerOrigin(server), argv);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "dustvale: {}\n", error.what());
        // When standard error is no terminal, as after a start from a desktop menu, the printed
        // line may go unseen, so the desktop is told too.
        if (!isatty(STDERR_FILENO)) platform::TellDesktopOfFailure(error.what());
        return 1;
    }
}
