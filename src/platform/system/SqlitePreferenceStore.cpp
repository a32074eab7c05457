/*
 * Keeps preferences as rows of one SQLite table. Load() opens the file and reads everything, and
 * Save() then writes only the keys it is given. When either meets corruption, the file is moved
 * aside and a new one is started; other errors reach the caller. After damage in mid-play,
 * lacksEverything makes Save() write all values until that has succeeded once.
 */
#include "platform/system/SqlitePreferenceStore.h"

#include <fmt/format.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

engine::PreferenceValue valueOf(const sqlite::Rows& row, int column) {
    switch (row.TypeOf(column)) {
        case sqlite::Rows::Type::Integer: return row.Integer(column);
        case sqlite::Rows::Type::Real: return row.Real(column);
        // Text serves for the remaining column types too.
        default: return row.Text(column);
    }
}

}  // namespace

engine::PreferenceStore::Contents SqlitePreferenceStore::Load() {
    try {
        return {.values = openAndRead()};
    } catch (const sqlite::Error& error) {
        if (!error.IsCorruption()) {
            throw std::runtime_error(
                fmt::format("The saved game {} cannot be opened: {}.", file.string(), error.what()));
        }
    }
    // Only corruption leads here. If the new file fails as well, that error goes to the caller.
    moveAside();
    return {.values = openAndRead(), .wasUnreadable = true};
}

// Returns true when a new file had to be filled with all the values, and false after an ordinary
// save of the given keys.
bool SqlitePreferenceStore::Save(const engine::PreferenceValues& values, const std::set<std::string>& keys) {
    try {
        if (!lacksEverything) {
            write(values, keys);
            return false;
        }
    } catch (const sqlite::Error& error) {
        if (!error.IsCorruption()) throw;
        // Some damage shows only in writing. All that was read is still here, and goes into a new file.
        moveAside();
        lacksEverything = true;
    }
    std::set<std::string> allKeys;
    for (const auto& [key, value] : values) allKeys.insert(key);
    openAndRead();
    write(values, allKeys);
    // Cleared only after the full write. If opening or writing throws, the next save tries
    // everything again.
    lacksEverything = false;
    return true;
}

void SqlitePreferenceStore::write(const engine::PreferenceValues& values, const std::set<std::string>& keys) {
    // Needs an open database, since value() throws without one. The keys share one transaction,
    // committed after the last of them.
    sqlite::Transaction transaction(database.value());
    for (const std::string& key : keys) {
        const auto found = values.find(key);
        // A key that is to be saved but has no value any more was removed, so its row goes too.
        if (found == values.end()) {
            database->Run("DELETE FROM preferences WHERE key = ?", key);
        } else {
            std::visit([&](const auto& value) { database->Run("REPLACE INTO preferences VALUES (?, ?)", key, value); },
                       found->second);
        }
    }
    transaction.Commit();
}

engine::PreferenceValues SqlitePreferenceStore::openAndRead() {
    database.emplace(file.string());
    // The value column has no declared type, so SQLite keeps each value as the integer, real or
    // text it was stored as, and valueOf() can tell them apart.
    database->RunScript("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value)");
    engine::PreferenceValues values;
    for (sqlite::Rows rows = database->Query("SELECT key, value FROM preferences"); rows.Next();) {
        values.emplace(rows.Text(0), valueOf(rows, 1));
    }
    return values;
}

void SqlitePreferenceStore::moveAside() {
    std::string aside;
    // Takes the first free number: if preferences.db.unreadable-1 exists, the file becomes
    // preferences.db.unreadable-2.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.unreadable-{}", file.string(), number);
    }
    // Renamed before the connection closes, since closing would fold the log into the damaged file.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        // The log may hold changes that the main file lacks, and SQLite finds it by the database's
        // name, so they are renamed alike.
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside + suffix);
    }
    database.reset();
}

}  // namespace platform
