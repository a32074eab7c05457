/*
 * Answers from the stored preferences and the player's finished lessons on each call, and keeps no
 * state of its own.
 */
#include "events/EventCalendar.h"

#include "core/GameManager.h"
#include "engine/io/Preferences.h"
#include "services/network/ServerPrefs.h"

#include <fmt/format.h>

#include <algorithm>

namespace game {

std::string AnnouncedEvent() {
    return engine::Prefs().GetString(prefs::EVENT_ID);
}

std::string AnnouncedRun() {
    return engine::Prefs().GetString(prefs::EVENT_SERVER_ID);
}

bool IsEventRunning() {
    return engine::Prefs().GetBool(prefs::EVENT);
}

bool AreEventsUnlocked() {
    constexpr int RANKS_LESSON = 15;
    // One entry equal to 15 is enough, wherever it stands in the list, and a repeated entry does
    // no harm.
    return std::ranges::count(GameManager::Instance().progressData.TutorialsCompleted, RANKS_LESSON) > 0;
}

}  // namespace game
