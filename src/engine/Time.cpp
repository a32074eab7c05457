/*
 * Reads the device's clock and the App's game time, and writes spans as countdowns.
 */
#include "engine/Time.h"

#include "engine/App.h"
#include "engine/Maths.h"

namespace engine {

Ticks Now() {
    return App::Current().Outside().clock.Now();
}

Ticks LocalNow() {
    return Now() + App::Current().Outside().clock.UtcOffset();
}

double GameTime() {
    return App::Current().GameTime();
}

float DeltaTime() {
    return App::Current().DeltaTime();
}

Ticks TruncateTicks(double ticks) {
    return Saturate<Ticks>(ticks);
}

std::string FormatCountdown(Ticks span) {
    const Ticks seconds = std::max<Ticks>(span, 0) / TICKS_PER_SECOND;
    // Hours are not wrapped into days: 11109 seconds read "03:05:09", and 450000 read "125:00:00".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace engine
