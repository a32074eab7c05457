/*
 * Writes the record's amounts into the labels as text. Each method checks its handle first, so any
 * of them can be called while a label is missing.
 */
#include "economy/pioneers/PioneerFigures.h"

#include "economy/pioneers/PioneerData.h"
#include "engine/NumberFormat.h"
#include "ui/text/Label.h"

namespace game {
namespace {

std::string headCount(const InfiniteNumber& people, float bonus) {
    // The bonus is already in percent, so a bonus of 2 is not multiplied by 100 before the sign is
    // added.
    return people.ToStringMinimal("0") + " x " + engine::FormatNumber(bonus, "0.0") + "%";
}

}  // namespace

void PioneerFigures::ShowPioneers(const PioneerData& data) const {
    if (totalPioneersTxt) totalPioneersTxt->SetText(headCount(data.CurrentPioneers, data.BonusPerPioneer));
}

void PioneerFigures::ShowSettlers(const PioneerData& data) const {
    if (totalSupportersTxt) totalSupportersTxt->SetText(headCount(data.Settlers, data.BonusPerSettler));
}

void PioneerFigures::ShowClaim(const PioneerData& data) const {
    if (claimPioneersTxt) claimPioneersTxt->SetText(data.ClaimPioneers.ToStringMinimal("0"));
}

void PioneerFigures::ShowTarget(const PioneerData& data, bool atLastMilestone) const {
    if (!targetPioneersTxt) return;
    // The last milestone's target is out of reach, so a dash stands in for the number.
    targetPioneersTxt->SetText("/ " + (atLastMilestone ? "-" : data.TargetPioneers.ToStringMinimal("0")));
}

}  // namespace game
