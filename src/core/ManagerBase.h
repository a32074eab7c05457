#pragma once

#include "engine/Component.h"

namespace game {

/// How the game controller drives the scene's managers. It calls each verb on every manager in
/// turn, and a manager learns of these moments in no other way.
///
/// For most managers every kind of reset comes to the same thing, so they write only Reset.
/// `withGold` says that the player paid to keep the run.
class ManagerBase : public engine::Component {
public:
    virtual void Initialise() {}
    /// The area's businesses have changed.
    virtual void RecalculateArea() {}
    /// The reset that stays in the town.
    virtual void SoftReset(bool withGold) { Reset(withGold); }
    /// The restart of the town.
    virtual void SoftRestart() { SoftReset(false); }
    /// The move to the next town.
    virtual void Reset(bool withGold) = 0;
    virtual void ResetEvent(bool withGold) { Reset(withGold); }
    /// The move to an event's next milestone.
    virtual void GoWestEvent(bool withGold) { Reset(withGold); }
};

/// A manager whose window's button wears a badge while something new is waiting.
class ManagerNotificationBase : public ManagerBase {
public:
    bool HasUnlocked() const { return hasUnlocked; }
    void SetHasUnlocked(bool value) {
        if (std::exchange(hasUnlocked, value) != value && notificationGo) notificationGo->SetActive(value);
    }

    engine::Handle<engine::Node> notificationGo;

private:
    bool hasUnlocked = false;
};

}  // namespace game
