#pragma once

#include "engine/Component.h"
#include "engine/Time.h"

namespace game {

/// Keeps the record on this device, along with a snapshot from the last move or purchase. When the
/// device's clock is turned back, the game goes back to that snapshot.
class LocalSaves : public engine::Component, public engine::Singleton<LocalSaves> {
public:
    static constexpr const char* LAST_SAVE = "dfjaldfj";
    static constexpr const char* LAST_RESET = "asdfasghj";
    /// Where the text of a record that could not be loaded is put aside.
    static constexpr const char* UNREADABLE_SAVE = "unreadableSave";

    void saveCurrentState();
    void saveLastReset();

    /// False while a record is being installed, and from a pause until the frame after it.
    bool isSaveFileUnlocked = false;
    /// A record failed to load, and what is being played must not take its place.
    bool lockSaveForError = false;
};

}  // namespace game
