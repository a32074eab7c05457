#pragma once

#include "engine/io/Preferences.h"
#include "sqlite/Database.h"

#include <filesystem>

namespace platform {

/// Preferences in one SQLite file. A damaged file is renamed, never deleted, so that it can still be mended by hand.
class SqlitePreferenceStore : public engine::PreferenceStore {
public:
    explicit SqlitePreferenceStore(std::filesystem::path file) : file(std::move(file)) {}

    /// Throws when the file is sound for all we know but cannot be opened: starting afresh would lose it.
    Contents Load() override;
    bool Save(const engine::PreferenceValues& values, const std::set<std::string>& keys) override;

private:
    engine::PreferenceValues openAndRead();
    void write(const engine::PreferenceValues& values, const std::set<std::string>& keys);
    void moveAside();

    std::filesystem::path file;
    std::optional<sqlite::Database> database;
    /// The file was put aside in mid-play, and the new one has not been filled yet.
    bool lacksEverything = false;
};

}  // namespace platform
