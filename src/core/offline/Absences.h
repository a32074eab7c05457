#pragma once

#include "core/TimestampBonus.h"
#include "engine/Component.h"

#include <vector>

namespace game {

class OfflineProfitHandler;

/// The town goes on earning while the game is closed or in the background. This saves as the
/// player leaves, tells them later what is waiting, and pays it when they come back.
class Absences : public engine::Component, public engine::Singleton<Absences> {
public:
    /// How things stood when the player left.
    struct Absence {
        engine::Ticks start;
        std::vector<engine::Ticks> collectTimestamps;
        std::vector<TimestampBonus> bonuses;
    };

    Absences();

    /// Since the current mode was last played, by the live record.
    Absence AbsenceInRecord() const;
    /// Pays for an absence that ends now. False when it earned nothing.
    bool showOfflineProfits(const Absence& absence, bool showWindow);

protected:
    void OnPause(bool paused) override { paused ? pause() : resume(); }
    void OnLateUpdate() override;
    void OnQuit() override;

private:
    void pause();
    void resume();
    void schedulePlayerComeBackNotification() const;

    OfflineProfitHandler& offlineProfitHandler;
    bool isPaused = false;
    engine::Ticks RegisterProfitsLastTS = 0;
};

}  // namespace game
