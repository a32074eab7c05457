#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

/// Refuses data from outside, a record or a bundle, of which something does not hold.
inline void Require(bool holds, std::string_view complaint) {
    if (!holds) throw std::invalid_argument(std::string(complaint));
}

}  // namespace game
