#pragma once

#include "engine/Time.h"

#include <string>

namespace game {

/// The two largest units of a countdown: "2d 05h", "5h 07m" or "07m 30s". It stops at nothing left.
std::string FormatTimeLeft(engine::Ticks left, char separator = ' ');

}  // namespace game
