/*
 * Breaks a tick count down into whole seconds, minutes and hours, dropping any remainder, and
 * picks the format by length.
 */
#include "ui/text/TimeLeft.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

std::string FormatTimeLeft(engine::Ticks left, char separator) {
    const engine::Ticks seconds = std::max<engine::Ticks>(left, 0) / engine::TICKS_PER_SECOND;
    const engine::Ticks minutes = seconds / 60;
    const engine::Ticks hours = minutes / 60;
    // The limits are strict: exactly one day is still "24h 00m", and exactly one hour "60m 00s".
    if (left > engine::TICKS_PER_DAY) return fmt::format("{}d{}{:02}h", hours / 24, separator, hours % 24);
    if (left > engine::TICKS_PER_HOUR) return fmt::format("{}h{}{:02}m", hours, separator, minutes % 60);
    return fmt::format("{:02}m{}{:02}s", minutes, separator, seconds % 60);
}

}  // namespace game
