#pragma once

namespace game {

enum class RandomBonusType { Boost, Gold, Profits };

/// What a sack holds of each kind. The town's profits are divided by `profitsDivisor`.
struct SackPrize {
    int boostSeconds;
    int gold;
    int profitsDivisor;
};

inline constexpr SackPrize BASE_SACK_PRIZE{30, 2, 50};
inline constexpr SackPrize UPGRADED_SACK_PRIZE{120, 10, 10};

/// What a cash sack pays: that share of the town's profits, times the dancer and the piano, and at least 1.
double SackCash(int profitsDivisor);

}  // namespace game
