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
    return std::ranges::count(GameManager::Instance().progressData.TutorialsCompleted, RANKS_LESSON) > 0;
}

std::string FormatTimeLeft(engine::Ticks left) {
    const engine::Ticks seconds = std::max<engine::Ticks>(left, 0) / engine::TICKS_PER_SECOND;
    const engine::Ticks minutes = seconds / 60;
    const engine::Ticks hours = minutes / 60;
    if (left > engine::TICKS_PER_DAY) return fmt::format("{}d {:02}h", hours / 24, hours % 24);
    if (left > engine::TICKS_PER_HOUR) return fmt::format("{}h {:02}m", hours, minutes % 60);
    return fmt::format("{:02}m {:02}s", minutes, seconds % 60);
}

}  // namespace game
