#pragma once

#include "engine/Object.h"

namespace game {

class Label;
struct PioneerData;

/// The labels that show the pioneers' figures. An event's map puts its own in their place, and a
/// label that has gone is passed over.
struct PioneerFigures {
    void ShowPioneers(const PioneerData& data) const;
    void ShowSettlers(const PioneerData& data) const;
    void ShowClaim(const PioneerData& data) const;
    void ShowTarget(const PioneerData& data, bool atLastMilestone) const;

    engine::Handle<Label> totalPioneersTxt;
    engine::Handle<Label> totalSupportersTxt;
    engine::Handle<Label> claimPioneersTxt;
    engine::Handle<Label> targetPioneersTxt;
};

}  // namespace game
