#pragma once

#include <array>

namespace game {

/// What the achievements remember besides their progress.
struct AchievementHelperData {
    /// By business id.
    std::array<bool, 20> BusinessesUnlocked{};

    bool operator==(const AchievementHelperData&) const = default;
};

}  // namespace game
