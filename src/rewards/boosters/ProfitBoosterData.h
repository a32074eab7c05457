#pragma once

#include "engine/Time.h"

namespace game {

/// The piano's saved state, kept for each mode. All zeros is a piano that is ready to play.
struct ProfitBoosterData {
    /// Each tap counts as one second.
    int ClicksToSpeedCooldown = 0;
    engine::Ticks BoosterDurationInTicks = 0;
    /// When the boost began; once it is over, when it ended.
    engine::Ticks LastProfitSurgeTs = 0;
    bool IsBought = false;

    engine::Ticks GetExpirationDateTime() const {
        return LastProfitSurgeTs + BoosterDurationInTicks + ClicksToSpeedCooldown * engine::TICKS_PER_SECOND;
    }
    bool operator==(const ProfitBoosterData&) const = default;
};

}  // namespace game
