/*
 * Plays one script, from a file or standard input, in a Playground. run() builds Qt, the network
 * and the playground in that order, so that the playground is destroyed while the window and the
 * network it uses still exist. An exception from the script reaches main(), which prints it and
 * exits with 1.
 */
#include "platform/qt/QtHttp.h"
#include "runner/QtRun.h"
#include "script/Scenario.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

struct Options {
    std::string file;
    std::string dataFolder;
    std::string server;
    bool withWindow = false;
};

void run(const Options& options, char** argv) {
    script::QtRun qt(argv, options.withWindow);
    platform::QtHttp network;
    script::Playground playground(options.dataFolder, qt.GameWindow());
    if (!options.server.empty()) {
        // The pump runs Qt's event loop while a reply is awaited, and sleeps until there is an
        // event instead of spinning.
        playground.UseServer(app::ParseServerOrigin(options.server), network,
                             [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); });
    }
    script::Scenario scenario(playground, std::cout);
    if (options.file == "-") {
        scenario.Run(std::cin, "standard input");
    } else {
        scenario.RunFile(options.file);
    }
    // Reached only if the script did not throw; otherwise the Playground's destructor ends the
    // game without an orderly quit.
    playground.Quit();
}

}  // namespace

int main(int argc, char** argv) {
    try {
        CLI::App parser("Plays Dustvale from a script. docs/scenarios.md lists the commands.", "dustvale-script");
        Options options;
        parser.add_option("FILE", options.file, "The script, or - for standard input")->required();
        parser.add_option("--data-dir", options.dataFolder, "Keep the game here (default: a temporary folder)")
            ->type_name("DIR");
        parser.add_option("--server", options.server, "Play against this dustvale-server, not one in-process")
            ->type_name("http(s)://HOST:PORT");
        parser.add_flag("--window", options.withWindow, "Play in the real window, with real pointer events");
        CLI11_PARSE(parser, argc, argv);

        run(options, argv);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
