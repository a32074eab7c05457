#include "platform/system/SystemClock.h"

#include <chrono>
#include <ctime>

namespace platform {

engine::Ticks SystemClock::Now() {
    using Tick = std::chrono::duration<engine::Ticks, std::ratio<1, engine::TICKS_PER_SECOND>>;
    const auto sinceEpoch = std::chrono::duration_cast<Tick>(std::chrono::system_clock::now().time_since_epoch());
    const engine::Ticks now = wire::UNIX_EPOCH_TICKS + sinceEpoch.count();

    // Quick readings are nudged apart, but a clock that was really set back is reported as it is.
    constexpr engine::Ticks MOST_NUDGE = engine::TICKS_PER_SECOND / 100;
    last = now <= last && last - now < MOST_NUDGE ? last + 1 : now;
    return last;
}

engine::Ticks SystemClock::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff * engine::TICKS_PER_SECOND;
}

}  // namespace platform
