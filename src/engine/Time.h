#pragma once

#include "wire/Ticks.h"

#include <string>

namespace engine {

using wire::Ticks;
using wire::TICKS_PER_DAY;
using wire::TICKS_PER_HOUR;
using wire::TICKS_PER_MINUTE;
using wire::TICKS_PER_SECOND;

/// The device's clock. The player can set it, so it may jump either way; but two readings in a row
/// never give the same tick.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Ticks Now() = 0;
    virtual Ticks UtcOffset() const = 0;
};

/// The device's clock in UTC, and in the local time zone.
Ticks Now();
Ticks LocalNow();

/// Seconds of play since launch. It stands still while paused and ignores the device's clock.
double GameTime();
/// Seconds that this frame covers.
float DeltaTime();

/// Drops the fraction; saturates where the value does not fit, and makes 0 of a NaN.
Ticks TruncateTicks(double ticks);

inline Ticks FromSeconds(double seconds) {
    return TruncateTicks(seconds * TICKS_PER_SECOND);
}

inline double ToSeconds(Ticks span) {
    return static_cast<double>(span) / TICKS_PER_SECOND;
}

/// "03:05:09" or "125:00:00". A negative span reads as zero.
std::string FormatCountdown(Ticks span);

}  // namespace engine
