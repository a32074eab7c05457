#pragma once

#include "engine/Time.h"

namespace game {

/// The dancer's saved state, kept for each mode.
struct AdsHandlerData {
    engine::Ticks BonusExpirationTs = 0;
    engine::Ticks AdExpirationTs = 0;

    bool operator==(const AdsHandlerData&) const = default;
};

}  // namespace game
