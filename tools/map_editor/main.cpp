/*
 * Runs a desktop program with a single scene that holds one MapEditor. main() turns the command
 * line into two addresses, and edit() builds the platform objects, hands them to an engine::App
 * and stays in the frame loop until that returns. The objects are locals of edit(), so they go in
 * reverse order, the App before the things it was given. An exception on the way ends in main() as
 * one line on stderr and exit code 1.
 */
#include "app/InProcessHttp.h"
#include "map_editor/MapEditor.h"
#include "platform/qt/FrameLoop.h"
#include "platform/qt/QtHttp.h"
#include "platform/qt/QtShell.h"
#include "platform/system/FileLog.h"
#include "platform/system/Installation.h"
#include "platform/system/SystemClock.h"

#include <CLI/CLI.hpp>

#include <QGuiApplication>

namespace {

void edit(const std::string& serverUrl, const std::string& pictureServerUrl, char** argv) {
    const std::filesystem::path folder = platform::DefaultDataFolder() / "map-editor";
    platform::Installation installed(folder);
    platform::FileLog log(folder / "editor.log");
    platform::SystemClock clock;

    platform::Stage::ChooseRenderer();
    // Declared before the QGuiApplication, which refers to it for as long as it lives.
    int argumentsForQt = 1;
    const QGuiApplication qt(argumentsForQt, argv);
    platform::Stage stage(installed.resources, installed.resources.Root() / "scenes");
    stage.setTitle("Dustvale map editor");
    platform::QtShell shell(stage);
    platform::QtHttp http;

    engine::App app(
        {clock, log, installed.settings, installed.resources, installed.data, installed.preferences, http, shell});
    // The addresses are captured by reference; they last until edit() returns, which is after the
    // frame loop.
    engine::RegisterScene(
        "MapEditor", [&](engine::Node& scene) { scene.Add<editor::MapEditor>("Editor", serverUrl, pictureServerUrl); });
    engine::LoadScene("MapEditor");
    platform::FrameLoop(app, stage).Run();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App options("Places the towns on Dustvale's map. Start `dustvale-server --dev-tools` first.",
                         "dustvale-map-editor");
        std::string server = "http://127.0.0.1:8642";
        options.add_option("--server", server, "The server that keeps the towns")->capture_default_str();
        std::string pictures;
        options.add_option("--pictures", pictures, "The server of the pages' pictures, if it is another");
        // Returns from main() by itself on --help or a bad option, so edit() is not reached.
        CLI11_PARSE(options, argc, argv);

        edit(app::ParseServerOrigin(server) + std::string(wire::API_PATH),
             app::ParseServerOrigin(pictures.empty() ? server : pictures) + std::string(wire::ASSETS_PATH), argv);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "dustvale-map-editor: {}\n", error.what());
        return 1;
    }
}
