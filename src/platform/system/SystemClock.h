/*
 * Tells the system's time, remembering the last reading to keep quick ones apart.
 */
#pragma once

#include "engine/Time.h"

namespace platform {

class SystemClock : public engine::Clock {
public:
    engine::Ticks Now() override;
    engine::Ticks UtcOffset() const override;

private:
    engine::Ticks last = 0;
};

}  // namespace platform
