/*
 * Keeps reminders in a map by id, mirrors the map in a JSON file and shows each reminder once its
 * time has come. The constructor loads the file before it starts the routine that calls ShowDue
 * every second. Changes to the map are followed by a rewrite of the file.
 */
#include "services/notifications/LocalNotifications.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Shell.h"

namespace game {
namespace {

constexpr std::string_view STORE_FILE = "notifications.json";

/// Delays are whole seconds, so the same reminder comes out a little different each time it is set.
bool isSame(const LocalNotifications::Reminder& one, const LocalNotifications::Reminder& other) {
    // Both bounds are strict: due times 0.9 seconds apart match, and those exactly one second
    // apart do not.
    return one.title == other.title && one.text == other.text && one.due > other.due - engine::TICKS_PER_SECOND &&
           one.due < other.due + engine::TICKS_PER_SECOND;
}

}  // namespace

LocalNotifications::LocalNotifications() {
    load();
    StartRoutine(watch());
}

void LocalNotifications::Schedule(int id, Reminder reminder) {
    if (reminder.due < runStart) return Cancel(id);
    // Skips the file write when nothing has really changed. The earlier due time stays.
    if (const auto known = reminders.find(id); known != reminders.end() && isSame(known->second, reminder)) return;
    reminders[id] = std::move(reminder);
    store();
}

void LocalNotifications::Cancel(int id) {
    if (reminders.erase(id) > 0) store();
}

void LocalNotifications::ShowDue() {
    const engine::Ticks now = engine::Now();
    // Showing and erasing happen in one pass, so a reminder cannot be shown twice.
    const auto shown = std::erase_if(reminders, [now](const auto& entry) {
        const Reminder& reminder = entry.second;
        if (reminder.due > now) return false;
        engine::Desktop().ShowNotification(reminder.title, reminder.text);
        return true;
    });
    if (shown > 0) store();
}

engine::Routine LocalNotifications::watch() {
    while (true) {
        co_await engine::Seconds(1);
        ShowDue();
    }
}

void LocalNotifications::load() {
    try {
        // A file that does not exist yet reads as an empty list. An entry that cannot be read ends
        // the loop, but those before it stay.
        for (const engine::Json& entry : engine::ParseJson(engine::DataFolder().Read(STORE_FILE).value_or("[]"))) {
            Reminder reminder{engine::AsLong(entry.at("due")), entry.at("title"), entry.at("text")};
            // Reminders that fell due between runs are dropped unshown.
            if (reminder.due >= runStart) reminders[engine::AsInt(entry.at("id"))] = std::move(reminder);
        }
    } catch (const std::exception& error) {
        engine::LogWarning("The stored reminders cannot be read: {}", error.what());
    }
}

void LocalNotifications::store() const {
    engine::Json entries = engine::Json::array();
    for (const auto& [id, reminder] : reminders) {
        entries.push_back({{"id", id}, {"due", reminder.due}, {"title", reminder.title}, {"text", reminder.text}});
    }
    engine::DataFolder().Write(STORE_FILE, engine::WriteJson(entries));
}

}  // namespace game
