#pragma once

namespace game {

/// What something is paid in. Pioneers go by their older name, investors.
enum class CostType { Cash, Investors, Gold };

}  // namespace game
