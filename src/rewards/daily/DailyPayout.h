#pragma once

#include "rewards/daily/DailyCalendar.h"

namespace game {

/// Gives the player what a day of the calendar holds, and the free gold of every collect.
void PayDailyReward(const DailyCheckInReward& reward);

}  // namespace game
