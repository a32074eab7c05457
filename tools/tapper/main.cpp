/*
 * Runs one random game from the command line and turns its outcome into an exit code. The options
 * are parsed first, then a Playground is built on the Qt run and handed to a Tapper, which plays
 * for the days asked. A failure prints the trail and the seed, with which the run can be repeated,
 * and gives 1; otherwise a summary is printed.
 */
#include "runner/QtRun.h"
#include "soak/Tapper.h"

#include <spdlog/spdlog.h>
#include <CLI/CLI.hpp>

namespace {

struct Options {
    std::uint64_t seed = 1;
    double days = 21;
    bool withWindow = false;
    bool withRubbish = false;
    bool listControls = false;
};

void report(const soak::Tapper& tapper, const Options& options) {
    int taps = 0;
    for (const auto& [path, times] : tapper.TimesTapped()) {
        taps += times;
        if (options.listControls) fmt::print("{:6} {}\n", times, path);
    }
    fmt::print("Seed {}: {} days, {} taps, {} kinds of control, nothing amiss\n", options.seed, options.days, taps,
               tapper.TimesTapped().size());
}

int run(const Options& options, char** argv) {
    // Comes first because the playground takes its window, and so it is also destroyed last.
    script::QtRun qt(argv, options.withWindow);
    script::Playground playground({}, qt.GameWindow());
    soak::Tapper tapper(playground, options.seed);
    tapper.withRubbish = options.withRubbish;
    try {
        tapper.Run(options.days);
        // Inside the try, so that a failure while quitting is reported with the trail too.
        playground.Quit();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}Seed {}: {}\n", tapper.Trail(), options.seed, error.what());
        return 1;
    }
    report(tapper, options);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays Dustvale at random, and fails at anything that should never be.", "dustvale-tapper");
    Options options;
    parser.add_option("--seed", options.seed, "The same seed gives the same run")->capture_default_str();
    parser.add_option("--days", options.days, "How long to play, in the game's time")
        ->check(CLI::Range(0.0, 3650.0))
        ->capture_default_str();
    parser.add_flag("--window", options.withWindow, "Play in the real window, where a QML warning is a failure too");
    parser.add_flag("--rubbish", options.withRubbish, "Garble some of the server's replies");
    parser.add_flag("--list", options.listControls, "List how often each control was worked");
    // Returns from main by itself after a bad option or a call for help, before any game is
    // started.
    CLI11_PARSE(parser, argc, argv);

    spdlog::set_level(spdlog::level::err);
    return run(options, argv);
}
