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
    /// Where the text of each is put aside when it cannot be loaded.
    static constexpr const char* UNREADABLE_SAVE = "unreadableSave";
    static constexpr const char* UNREADABLE_RESET = "unreadableReset";
    /// The progress in events that could not be played, each with its mode, put aside in a list.
    static constexpr const char* UNPLAYABLE_EVENTS = "unplayableEvents";

    /// Installs the saved game, or begins a new one.
    void LoadGame();
    /// False when saving is locked, and nothing was written.
    bool saveCurrentState() { return saveState(LAST_SAVE); }
    void saveLastReset() { saveState(LAST_RESET); }
    /// Whether what is being played may take the place of a stored copy, here or on the server.
    bool CanSave() const { return isSaveFileUnlocked && holds == 0 && !isCheat && !lockSaveForError; }
    /// Saving is refused until the record or the clock is put right, and no reward can be kept meanwhile.
    bool IsLocked() const { return isCheat || lockSaveForError; }

    /// Whether the clock stands behind that save. If so, the game has been rolled back.
    bool checkCheat(engine::Ticks lastTimestamp);
    bool IsCheat() const { return isCheat; }
    bool IsShowingCheatPopUp() const { return showCheatPopUp; }

    /// While the saved game is lost, asks the server for its copy.
    void TryToRecover();
    /// The server has answered. Unless its copy went in, the snapshot takes the lost game's place.
    void FinishRecovery();

    /// False while a record is being installed, and from a pause until the frame after it.
    bool isSaveFileUnlocked = false;
    /// A record failed to load, and what is being played must not take its place.
    bool lockSaveForError = false;

protected:
    void OnFocus(bool focused) override;

private:
    friend class SavesHeld;

    bool saveState(const char* filename);
    void LoadFile(const char* filename);
    bool tryToInstall(const char* filename);
    void fallBackOnSnapshot();
    void revertToLastReset();
    void showClockPopUp();

    int holds = 0;
    bool isCheat = false;
    bool showCheatPopUp = false;
    bool isRollingBack = false;
    bool isRecovering = false;
};

/// Holds saving back while a change is half done, so that a crash leaves the game either before it or after it.
class SavesHeld {
public:
    SavesHeld() { ++LocalSaves::Instance().holds; }
    SavesHeld(const SavesHeld&) = delete;
    SavesHeld& operator=(const SavesHeld&) = delete;
    ~SavesHeld() { --LocalSaves::Instance().holds; }
};

}  // namespace game
