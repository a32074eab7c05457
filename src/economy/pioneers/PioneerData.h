#pragma once

#include "core/InfiniteNumber.h"

#include <vector>

namespace game {

/// The current mode's pioneers and settlers, and where they stand on the trail.
struct PioneerData {
    /// Starts everything afresh but the bonuses and the town.
    void Initialise(double firstTarget);

    double GetLifetimeSacrificedPioneers() const;
    double GetLifetimePioneers() const;
    /// Everybody who counts on the claim curve: pioneers owned or spent, and settlers.
    double Held() const;

    InfiniteNumber CurrentPioneers;
    /// What a reset would claim now.
    InfiniteNumber ClaimPioneers;
    /// Spent in the area's earlier towns, and in this one.
    InfiniteNumber SacrificedPioneers;
    InfiniteNumber CurrentSacrificedPioneers;
    /// Claimed by resets in this town.
    InfiniteNumber currentResetPioneersGained;
    /// Profit in percent. Upgrades raise the first above the second.
    float BonusPerPioneer = 0;
    float InitialBonusPerPioneer = 0;
    float BonusPerSettler = 0;
    int CityIndex = 0;
    /// The settlers left in each town.
    std::vector<double> CitiesSettlers{0};
    InfiniteNumber TargetPioneers;
    /// The town profits that would meet the target. No more than a hundred times this count.
    InfiniteNumber TargetCash;
    /// Only carried through saves.
    InfiniteNumber AreaTotalEarningsOnReset;
    InfiniteNumber Settlers;
    InfiniteNumber CurrentTargetPopulation;
};

}  // namespace game
