#pragma once

#include <string>

// Which manager holds which part of the record. Both directions work on the live record, and on
// the mode being played; RecordInstaller decides when.
namespace game {

struct ProgressDataHandler;

/// Throws, saying why, when a record that could be read still cannot be played in that mode.
void CheckPlayable(const ProgressDataHandler& record, const std::string& mode);

/// Replays the record's levels, upgrades and hires, so spending must be blocked. Without
/// `resumeCycles` every business starts a new cycle. Throws on a list that does not fit.
void InstallLiveState(bool resumeCycles);
void CollectLiveState();

struct TownTargets {
    double pioneers;
    double cash;
};
/// What the current mode's first town asks for.
TownTargets FirstTownTargets();

}  // namespace game
