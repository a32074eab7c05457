#pragma once

#include "engine/Types.h"

namespace game {

// Spent pioneers take their profit bonus with them, so the player is kept from spending many by accident.

/// The cost is a small part of the pioneers in hand.
bool IsSafeToSpend(double cost);
/// Enough would be left of those who arrived at the event's milestone.
bool IsSafeToSpendEvent(double cost);

/// Runs the action at once for a small cost, asks first for a large one, and in an event refuses
/// one that would leave too few.
void CheckSafetyToSpendInvestors(double cost, engine::Action confirmAction);

}  // namespace game
