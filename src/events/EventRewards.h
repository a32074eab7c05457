#pragma once

#include "engine/JsonFwd.h"

namespace game {

/// Pays and shows the results of a run, unless the record has them already: cards by the player's
/// rank in profits, and a trophy by their rank in milestones. Throws, having paid nothing, on malformed results.
void EndEventAction(const engine::Json& alertData);

}  // namespace game
