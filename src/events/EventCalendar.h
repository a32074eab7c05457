#pragma once

#include "engine/Time.h"

#include <string>

// What the server has last told of the calendar, as the reply flags leave it in the preferences.

namespace game {

/// The code of the latest event announced, and the server's id for this run of it.
std::string AnnouncedEvent();
std::string AnnouncedRun();
/// From its announcement until the player has been told that it is over.
bool IsEventRunning();
/// Events are for players who have had the lesson on the ranks.
bool AreEventsUnlocked();

}  // namespace game
