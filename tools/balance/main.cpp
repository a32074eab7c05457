/*
 * Turns the command line into a choice of checks, plays their runs, and prints the verdicts. All
 * the runs are played before the first check is judged. The exit code is 0 only if no target was
 * missed, and 1 after a miss or an exception, so a script can rely on it.
 */
#include "balance/Chart.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

using namespace balance;

struct Options {
    std::vector<std::string> checks{"areas", "game", "worth", "deeds", "events"};
    std::vector<int> areas{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int threads = 3;
    std::string chartFile;
    bool inDetail = false;
};

std::vector<Check> chosenChecks(const Options& options) {
    std::vector<int> areas = options.areas;
    // Areas count from 1 on the command line and from 0 in the checks.
    for (int& area : areas) --area;
    std::vector<Check> checks = AllChecks(areas);
    std::erase_if(checks, [&](const Check& check) { return std::ranges::count(options.checks, check.name) == 0; });
    return checks;
}

void writeChart(const std::string& path, const std::vector<Check>& checks) {
    // The flush forces the text out before the stream is tested. Otherwise a full disk might show
    // only in the destructor, where nobody would notice.
    if (!(std::ofstream(path) << DrawChart(checks) << std::flush)) throw std::runtime_error("Cannot write " + path);
}

int run(const Options& options) {
    std::vector<Check> checks = chosenChecks(options);
    // These point into the checks, so neither `checks` nor their lists of runs may grow or move
    // until Play returns. Pooling all the runs lets the threads work across checks.
    std::vector<Run*> runs;
    for (Check& check : checks) {
        for (Run& run : check.runs) runs.push_back(&run);
    }
    Play(runs, options.threads);

    Report report(options.inDetail);
    for (const Check& check : checks) {
        report.Heading(check.title);
        check.judge(check.runs, report);
    }
    report.Heading(report.Misses() == 0 ? "Every target is met" : fmt::format("Targets missed: {}", report.Misses()));
    if (!options.chartFile.empty()) writeChart(options.chartFile, checks);
    return report.Misses() == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::vector<std::string> names;
        for (const Check& check : AllChecks({})) names.push_back(check.name);

        CLI::App parser("Has bots play Dustvale, and holds their times against the targets in docs/balance.md.",
                        "dustvale-balance");
        Options options;
        parser.add_option("CHECK", options.checks, "What to play (default: all but short)")
            ->check(CLI::IsMember(names));
        parser.add_option("--areas", options.areas, "Only these, where areas are played by themselves")
            ->delimiter(',')
            ->check(CLI::Range(1, TOWNS / TOWNS_PER_AREA));
        parser.add_option("--threads", options.threads, "Games played side by side")
            ->capture_default_str()
            ->check(CLI::Range(1, 64));
        parser.add_option("--chart", options.chartFile, "Draw the time spent in each town")->type_name("FILE.svg");
        parser.add_flag("--detail", options.inDetail, "Print each town's profits and pioneers too");
        // On a bad argument or a request for help, this macro returns from main with the parser's
        // own exit code.
        CLI11_PARSE(parser, argc, argv);
        return run(options);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
