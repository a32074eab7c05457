/*
 * Lays down what each check plays and how its results are judged. A check pairs a list of planned
 * runs with a judge, which is called once those runs are played and reads the stays, deeds and
 * failures that they gathered. Judges hand their findings to the report as verdicts, and the
 * report counts the misses. Some judges find a run by its place in the list, so the code that
 * plans the runs and the judge that reads them have to be changed together.
 */
#include "balance/Checks.h"

#include "events/EventCodes.h"

#include <fmt/format.h>

namespace balance {
namespace {

using Runs = std::vector<Run>;

/// By then every kind of luxury has been on sale for a while.
constexpr int TOWNS_OF_A_TRIAL = 30;
/// Doing without has to cost at least this much time in some stretch, or the thing is not worth buying.
constexpr double CLEARLY_SLOWER = 1.2;
// Stretches overlap, since one begins at each town that has enough towns after it: a trial of 30
// towns holds 25 of them.
constexpr int TOWNS_OF_A_STRETCH = 6;
// trialRuns plans its runs in this order and judgeWorth reads them back in it, so both have to
// loop over this same array.
constexpr std::array<std::pair<Luxury, const char*>, 3> LUXURIES{{{Luxury::Accountants, "accountants"},
                                                                  {Luxury::Discounts, "discounts"},
                                                                  {Luxury::PioneerUpgrades, "pioneer upgrades"}}};

// Both bounds are inclusive. Empty `seconds` mean that the thing never happened, which is a miss
// whatever the bounds are.
void judgeTime(Report& report, std::string_view what, std::optional<double> seconds, Bounds bounds) {
    report.Verdict(seconds && *seconds >= bounds.least && *seconds <= bounds.most,
                   fmt::format("{}: {} (target {} to {})", what, seconds ? FormatSpan(*seconds) : "never",
                               FormatSpan(bounds.least), FormatSpan(bounds.most)));
}

// Sorts its own copy of the stays, so the caller's keep the order of the towns. As the extremes
// are judged along with the median, a single town outside the bounds is enough for a miss.
void judgeTowns(Report& report, const Habits& habits, std::vector<Stay> stays, Bounds bounds) {
    if (stays.empty()) return;
    std::ranges::sort(stays, {}, &Stay::seconds);
    const auto judge = [&](const char* which, const Stay& stay) {
        judgeTime(report, fmt::format("{}, {} town (no. {})", habits.name, which, stay.town + 1), stay.seconds, bounds);
    };
    judge("quickest", stays.front());
    judge("median", stays[stays.size() / 2]);
    judge("slowest", stays.back());
}

// A failure is the whole verdict. A run that did not fail but ends before the last town gets none:
// a trial from town 541 ends at 570, while area 10 ends at 540 + 60 = 600 and must have seen the
// outro.
void judgeEnding(Report& report, const Run& run) {
    const int lastTown = run.firstTown + run.townCount;
    const std::string who = fmt::format("{}, towns {} to {}", run.habits.name, run.firstTown + 1, lastTown);
    if (!run.failure.empty()) return report.Verdict(false, fmt::format("{}: {}", who, run.failure));
    if (lastTown < TOWNS) return;
    report.Verdict(run.sawOutro, fmt::format("{}: finished in {} with every number finite, and {} the outro", who,
                                             FormatSpan(run.Seconds()), run.sawOutro ? "saw" : "did not see"));
}

void judgePace(const Runs& runs, Report& report) {
    for (const Run& run : runs) report.Towns(run);
    std::vector<Stay> active = StaysOf(runs, ACTIVE);
    // The opening targets apply only when the active player's first stay is in town 0. That stay
    // is then taken out, because its length has a target of its own, 15 to 45 minutes, and must
    // not count among the ordinary towns.
    if (!active.empty() && active.front().town == 0) {
        judgeTime(report, "active, first purchase", active.front().firstPurchase, FIRST_PURCHASE);
        judgeTime(report, "active, first manager", active.front().firstManager, FIRST_MANAGER);
        judgeTime(report, "active, first move", active.front().seconds, FIRST_MOVE);
        active.erase(active.begin());
    }
    judgeTowns(report, ACTIVE, active, ACTIVE_TOWN);
    judgeTowns(report, CASUAL, StaysOf(runs, CASUAL), CASUAL_TOWN);
    for (const Run& run : runs) judgeEnding(report, run);
}

/// How many times as long `without` took as `with`, in the stretch of towns where that is most.
double worstSlowdown(const Run& with, const Run& without) {
    double worst = 0;
    // If a run ended early, only the towns that both have played are compared. With fewer than six
    // of them there is no stretch, the result stays 0, and judgeWorth counts a miss.
    const std::size_t towns = std::min(with.stays.size(), without.stays.size());
    for (std::size_t first = 0; first + TOWNS_OF_A_STRETCH <= towns; ++first) {
        double secondsWith = 0;
        double secondsWithout = 0;
        for (std::size_t town = first; town < first + TOWNS_OF_A_STRETCH; ++town) {
            secondsWith += with.stays[town].seconds;
            secondsWithout += without.stays[town].seconds;
        }
        // A stretch of 600 s with the luxury and 780 s without gives 1.3, which is above the 1.2
        // that is asked for.
        worst = std::max(worst, secondsWithout / secondsWith);
    }
    return worst;
}

/// Each area has a run that buys everything, and then one for each luxury.
void judgeWorth(const Runs& runs, Report& report) {
    // The inner loop moves this iterator on as well, by one run for each luxury. With two areas
    // the full runs are at 0 and 4, so the list has to consist of whole groups of four.
    for (auto run = runs.begin(); run != runs.end(); ++run) {
        const Run& with = *run;
        judgeEnding(report, with);
        for (const auto& [luxury, name] : LUXURIES) {
            const double slowdown = worstSlowdown(with, *++run);
            report.Verdict(slowdown >= CLEARLY_SLOWER,
                           fmt::format("area {}: up to {:.1f} times as slow without {}",
                                       with.firstTown / TOWNS_PER_AREA + 1, slowdown, name));
        }
    }
}

void judgeDeeds(const Runs& runs, Report& report) {
    const Run& run = runs.front();
    report.Towns(run);
    judgeEnding(report, run);
    for (const DeedProgress& deed : run.deeds) {
        report.Verdict(deed.progress >= deed.lastGoal,
                       fmt::format("{}: {:.5g} of {:.5g}", deed.name, deed.progress, deed.lastGoal));
    }
}

/// A player starts at the first milestone, which is not counted as reached.
void judgeEvents(const Runs& runs, Report& report) {
    for (const Run& run : runs) {
        report.Towns(run);
        // playEvent keeps only finished stays, so their number is that of the milestones reached.
        const int reached = static_cast<int>(run.stays.size());
        const int ahead = run.milestoneCount - 1;
        // Of 8 milestones 7 lie ahead: the casual player has to reach (8 + 1) / 2 = 4, and the
        // hourly one all 7.
        const int wanted = run.habits.name == CASUAL.name ? (run.milestoneCount + 1) / 2 : ahead;
        const std::string outcome =
            fmt::format("{} of {} milestones in {} (target {})", reached, ahead, FormatSpan(run.Seconds()), wanted);
        report.Verdict(
            run.failure.empty() && reached >= wanted,
            fmt::format("{}, {}: {}", run.event, run.habits.name, run.failure.empty() ? outcome : run.failure));
    }
}

Runs eventRuns() {
    Runs runs;
    for (const char* code : {game::EVENT_MODE_BANDTOUR, game::EVENT_MODE_DUEL, game::EVENT_MODE_RAILROAD,
                             game::EVENT_MODE_RIVERBOAT, game::EVENT_MODE_THEMEPARK}) {
        for (const Habits& habits : {CASUAL, HOURLY}) runs.push_back({.habits = habits, .townCount = 1, .event = code});
    }
    return runs;
}

Runs areaRuns(const std::vector<int>& areas) {
    Runs runs;
    for (const Habits& habits : {ACTIVE, CASUAL}) {
        for (const int area : areas) runs.push_back({habits, area * TOWNS_PER_AREA, TOWNS_PER_AREA});
    }
    return runs;
}

Runs trialRuns(const std::vector<int>& areas) {
    Runs runs;
    for (const int area : areas) {
        Run run{ACTIVE, area * TOWNS_PER_AREA, TOWNS_OF_A_TRIAL};
        runs.push_back(run);
        for (const auto& [luxury, name] : LUXURIES) {
            // Each pass overwrites the luxury of the pass before, so a trial lacks exactly one.
            // The full run was copied into the list while nothing was lacking.
            run.habits.doesWithout = luxury;
            runs.push_back(run);
        }
    }
    return runs;
}

}  // namespace

// With no areas, two of the checks have no runs, but all the names are still there for the command
// line to offer.
std::vector<Check> AllChecks(const std::vector<int>& areas) {
    return {
        {"short",
         "A few towns, a change of area and the last town",
         {{ACTIVE, 0, 3}, {CASUAL, TOWNS_PER_AREA - 1, 2}, {CASUAL, TOWNS - 2, 2}},
         judgePace},
        {"areas", "Each area by itself, begun without cards", areaRuns(areas), judgePace, true},
        {"game", "The whole game", {{ACTIVE, 0, TOWNS}, {CASUAL, 0, TOWNS}}, judgePace, true},
        {"worth", "What pioneers buy", trialRuns(areas), judgeWorth},
        {"deeds", "The deeds' last stages", {{COLLECTOR, 0, TOWNS}}, judgeDeeds},
        {"events", "One run of each event", eventRuns(), judgeEvents},
    };
}

// Habits are matched by name alone. The stays keep the order of the runs, on which judgePace
// relies to find town 0 in front.
std::vector<Stay> StaysOf(const Runs& runs, const Habits& habits) {
    std::vector<Stay> stays;
    for (const Run& run : runs) {
        if (run.habits.name == habits.name) stays.insert(stays.end(), run.stays.begin(), run.stays.end());
    }
    return stays;
}

}  // namespace balance
