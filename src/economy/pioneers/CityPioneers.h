#pragma once

#include <vector>

namespace game {

/// What it takes to leave one town, and who stays behind.
struct CityPioneers {
    /// The share of a claim that becomes settlers, as a fraction of 1.
    float SupportersPercentage = 0;
    float TargetPioneersMultiplier = 0;
};

/// The towns of one mode, in order.
struct CityPioneersList {
    std::vector<CityPioneers> Cities;
};

}  // namespace game
