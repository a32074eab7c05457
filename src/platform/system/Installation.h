#pragma once

#include "engine/io/Preferences.h"
#include "engine/io/Settings.h"
#include "platform/system/FolderFiles.h"
#include "platform/system/SqlitePreferenceStore.h"

namespace platform {

/// Keeps other games out of a data folder. The system lets go of it however the process ends.
class FolderLock {
public:
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

/// The game as it lies on one device: its resources, its settings and the player's data folder.
/// Opening it throws, in words meant for the player, when the folder is in use or out of reach.
struct Installation {
    explicit Installation(const std::filesystem::path& dataFolder);

    FolderLock lock;
    FolderFiles resources;
    FolderFiles data;
    SqlitePreferenceStore store;
    engine::Preferences preferences;
    engine::Settings settings;
};

/// content/settings.json with the environment's overrides, and "version".
engine::Settings LoadSettings(const engine::Files& resources);

}  // namespace platform
