#pragma once

#include <optional>
#include <string>
#include <vector>

namespace balance {

inline constexpr double MINUTE = 60;
inline constexpr double HOUR = 60 * MINUTE;
inline constexpr double DAY = 24 * HOUR;

/// What pioneers are spent on.
enum class Luxury { Accountants, Discounts, PioneerUpgrades };

/// When a kind of player plays, and what they hold out for.
struct Habits {
    std::string name;
    /// The hours of the day at which a visit begins. With none, the player never leaves.
    std::vector<int> visitHours = {};
    double visitSeconds = 0;
    /// They stay in a town until the move would earn this many cards.
    int cardsWanted = 0;
    std::optional<Luxury> doesWithout = {};
};

inline const Habits ACTIVE{.name = "active"};
inline const Habits CASUAL{.name = "casual", .visitHours = {8, 13, 20}, .visitSeconds = 10 * MINUTE};
inline const Habits HOURLY{.name = "hourly",
                           .visitHours = {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
                           .visitSeconds = 5 * MINUTE};
/// Overshoots every target as far as it pays, and so meets the largest numbers that the game has.
inline const Habits COLLECTOR{.name = "collector", .cardsWanted = 5};

}  // namespace balance
