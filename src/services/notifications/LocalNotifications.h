#pragma once

#include "engine/Instances.h"
#include "engine/Object.h"
#include "engine/Time.h"

#include <map>

namespace game {

/// Stands in for a phone's notification service. It keeps reminders by id from run to run, and
/// shows on the desktop those that fall due while the program runs.
class LocalNotifications : public engine::Object, public engine::Service<LocalNotifications> {
public:
    struct Reminder {
        engine::Ticks due = 0;
        std::string title;
        std::string text;
    };

    LocalNotifications();

    void Schedule(int id, Reminder reminder);
    void Cancel(int id);
    const std::map<int, Reminder>& Scheduled() const { return reminders; }
    /// Happens by itself during play. A paused game has no frames, so the platform calls it then.
    void ShowDue();

private:
    engine::Routine watch();
    void load();
    void store() const;

    std::map<int, Reminder> reminders;
    engine::Ticks runStart = engine::Now();
};

}  // namespace game
