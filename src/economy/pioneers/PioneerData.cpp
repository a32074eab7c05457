/*
 * Starts the record afresh for a first target and adds up its people, stopping each sum at the
 * largest double. Held is where the main game's claim starts on its curve.
 */
#include "economy/pioneers/PioneerData.h"

#include "economy/pioneers/PioneerCurves.h"

namespace game {

void PioneerData::Initialise(double firstTarget) {
    CurrentPioneers = ClaimPioneers = Settlers = {};
    SacrificedPioneers = CurrentSacrificedPioneers = currentResetPioneersGained = {};
    TargetCash = AreaTotalEarningsOnReset = {};
    // One entry, for town 0, so the caller must also set CityIndex to 0.
    CitiesSettlers = {0};
    TargetPioneers = CurrentTargetPopulation = InfiniteNumber(firstTarget);
}

double PioneerData::GetLifetimeSacrificedPioneers() const {
    return Capped(SacrificedPioneers.Amount() + CurrentSacrificedPioneers.Amount());
}

double PioneerData::GetLifetimePioneers() const {
    return Capped(CurrentPioneers.Amount() + GetLifetimeSacrificedPioneers());
}

double PioneerData::Held() const {
    return Capped(GetLifetimeSacrificedPioneers() + Settlers.Amount() + CurrentPioneers.Amount());
}

}  // namespace game
