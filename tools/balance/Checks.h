#pragma once

#include "balance/Report.h"

#include <functional>

// What the economy has to achieve, and the runs that show whether it does. docs/balance.md explains each.
namespace balance {

inline constexpr int TOWNS = 600;
inline constexpr int TOWNS_PER_AREA = 60;

/// In seconds.
struct Bounds {
    double least;
    double most;
};

inline constexpr Bounds FIRST_PURCHASE{0, 15};
inline constexpr Bounds FIRST_MANAGER{0, 3 * MINUTE};
inline constexpr Bounds FIRST_MOVE{15 * MINUTE, 45 * MINUTE};
inline constexpr Bounds ACTIVE_TOWN{2 * MINUTE, 6 * HOUR};
inline constexpr Bounds CASUAL_TOWN{0, 3 * DAY};

struct Check {
    std::string name;
    std::string title;
    std::vector<Run> runs;
    /// Once the runs are played.
    std::function<void(const std::vector<Run>&, Report&)> judge;
    bool isCharted = false;
};

/// `areas`, from 0, are those played by the checks that take each area by itself.
std::vector<Check> AllChecks(const std::vector<int>& areas);
std::vector<Stay> StaysOf(const std::vector<Run>& runs, const Habits& habits);

}  // namespace balance
