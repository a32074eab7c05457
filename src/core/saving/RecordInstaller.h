#pragma once

#include "core/record/ProgressDataHandler.h"
#include "engine/Component.h"

namespace game {

class PopUpHandler;

/// Puts a record into play, and deals with one that will not go in.
class RecordInstaller : public engine::Component, public engine::Singleton<RecordInstaller> {
public:
    RecordInstaller();

    /// Makes `newData` the live record, installs it and pays for the time since it was saved. True
    /// when it should be saved again. Throws when it cannot be played, and saving is then locked.
    bool loadState(ProgressDataHandler newData, bool checkMachineClock);
    /// Collects the managers' state into the live record. False when saving is locked.
    bool updateProgress();
    /// The first launch, on managers that hold nothing yet.
    void initialiseGameState();
    /// Installs the server's record or, for a change of mode, the live one.
    void handleForceLoad(ProgressDataHandler newProgressData, bool forceDefault);

    /// Like loadState, but never throws. After a failure in an event the player is in the main game, and
    /// told; after one in the main game they are told, and play a new game that is not saved.
    bool replaceGame(ProgressDataHandler newData, bool checkMachineClock);
    /// Saves a game that has replaced another in mid-play, and brings the screen up to date.
    void finishReplacing();
    /// Puts a new game in place of whatever is loaded. Saving stays locked if it was.
    void installFreshRecord();
    /// Changes to the main game, unless that is being played.
    void leaveEvent();
    /// The same for a game that is about to be replaced, which the server must hear no more of.
    void abandonEvent();

    /// Locks saving and tells the player why.
    void registerError(const std::string& message);
    /// In a window of its own, so that no other message replaces it unread.
    void ShowNotice(std::string title, std::string description);

private:
    bool install(bool checkMachineClock);
    /// Back in town after the event's progress would not go in, with a word to the player. Progress that
    /// cannot be played is put aside.
    void leaveFailedEvent(bool progressIsUnplayable);
    void afterInstalling();

    PopUpHandler& notice;
    /// When the new game was started that stands in for one that failed to load. It is never saved.
    std::optional<engine::Ticks> standInGame;
};

}  // namespace game
