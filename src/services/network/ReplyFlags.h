#pragma once

#include "engine/JsonFwd.h"
#include "engine/Time.h"

namespace game {

/// Acts on what any reply may tell in passing: the offer, the event, who the player is, results and
/// gifts. Most of it goes into preferences, where the features look for it. Whatever needs the main
/// scene is skipped outside it. Throws, part way, at a flag that is not of its proper form.
void ApplyReplyFlags(const engine::Json& reply);
/// Whether the reply brings results of a kind of which a set still waits to be paid, and would put it out of
/// reach. Throws on alerts that are not of their proper form.
bool WouldReplaceWaitingResults(const engine::Json& reply);

/// Reads one of the server's date-times. Throws std::invalid_argument on anything else.
engine::Ticks AsDateTime(const engine::Json& value);
/// The version under which a bundle is cached: the server's number plus one.
int AsBundleVersion(const engine::Json& serverVersion);

}  // namespace game
