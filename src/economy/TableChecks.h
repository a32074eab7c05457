#pragma once

#include <stdexcept>
#include <string>

namespace game {

/// For the readers of the economy's tables. `rule` says what should have held.
inline void RequireOfTables(bool holds, const char* rule) {
    if (!holds) throw std::invalid_argument(std::string("Bad economy tables: ") + rule);
}

}  // namespace game
