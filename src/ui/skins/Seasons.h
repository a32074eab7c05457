#pragma once

#include "engine/Time.h"

namespace game {

enum class Season { None, Easter, Halloween, Xmas };

/// Midnight at the start of Easter Sunday, in the Gregorian calendar.
engine::Ticks EasterSunday(int year);
/// A season runs from thirty days before its feast until a week after it.
Season SeasonAt(engine::Ticks localTime);

}  // namespace game
