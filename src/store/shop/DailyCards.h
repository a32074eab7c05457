#pragma once

#include <array>
#include <optional>

namespace game {

struct DailyCard {
    int id = 0;
    /// In gold, for the first of the day.
    int basePrice = 0;
};

/// The four cards that the server last announced. Nothing if they are another day's, or make no sense.
std::optional<std::array<DailyCard, 4>> ReadDailyCards();

}  // namespace game
