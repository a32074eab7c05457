#pragma once

#include "core/record/ProgressDataHandler.h"
#include "engine/Component.h"

namespace game {

/// Carries the game between the record and the managers, in both directions.
class RecordInstaller : public engine::Component, public engine::Singleton<RecordInstaller> {
public:
    /// Makes `newData` the live record and installs it. Throws when it cannot be played.
    bool loadState(ProgressDataHandler newData, bool checkMachineClock);
    /// Collects the managers' state into the live record. False when saving is locked.
    bool updateProgress();
    void initialiseGameState();
    /// Installs the server's record or, for a change of mode, the live one.
    void handleForceLoad(ProgressDataHandler newProgressData, bool forceDefault);
};

}  // namespace game
