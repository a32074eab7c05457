#pragma once

#include "engine/Time.h"

#include <string>

namespace game {

/// A period in which profit is multiplied.
struct TimestampBonus {
    engine::Ticks ExpirationTs = 0;
    float Multiplier = 1;
    /// Its source: "dancer", "piano" or "sack".
    std::string Identifier;
};

}  // namespace game
