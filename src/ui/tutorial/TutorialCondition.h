#pragma once

#include "economy/CostType.h"
#include "engine/Node.h"

#include <vector>

namespace game {

/// Something that a step of a lesson waits for. Those below name their widget or component by its
/// path in the scene, and are not met while there is none.
class TutorialCondition {
public:
    virtual ~TutorialCondition() = default;

    virtual bool IsMet() const = 0;
    /// Its step has begun.
    virtual void StartListening() {}
    /// What to point at, for a step that names no target of its own.
    virtual engine::Node* GoBtnToLookAt() const { return nullptr; }

    // The economy reports these as they change.
    static void UpdateBusinessLevels(std::vector<int> levels);
    static void UpdateManagersBought(std::vector<bool> hired);
    static void UpdateClaimablePioneers(double pioneers);
    static void UpdateResetsCount(int townIndex);
};

class TutorialAllWindowsClosed : public TutorialCondition {
public:
    bool IsMet() const override;
};

class TutorialWindowCondition : public TutorialCondition {
public:
    explicit TutorialWindowCondition(std::string path, bool openWindow = true)
        : path(std::move(path)), openWindow(openWindow) {}
    bool IsMet() const override;

private:
    std::string path;
    bool openWindow;
};

class TutorialBusinessLevelCondition : public TutorialCondition {
public:
    TutorialBusinessLevelCondition(int row, int levels) : businessesIndex(row), businessesLvls(levels) {}
    bool IsMet() const override;

private:
    int businessesIndex;
    int businessesLvls;
};

class TutorialConditionManagerBought : public TutorialCondition {
public:
    explicit TutorialConditionManagerBought(int row) : managerIndex(row) {}
    bool IsMet() const override;

private:
    int managerIndex;
};

class TutorialMoneyCondition : public TutorialCondition {
public:
    TutorialMoneyCondition(CostType value, double amount) : value(value), amount(amount) {}
    bool IsMet() const override;

private:
    CostType value;
    double amount;
};

class TutorialClaimPioneers : public TutorialCondition {
public:
    explicit TutorialClaimPioneers(double amount) : amount(amount) {}
    bool IsMet() const override;

private:
    double amount;
};

/// The player has moved west that many times.
class TutorialResetsCount : public TutorialCondition {
public:
    explicit TutorialResetsCount(int moves) : resetsCountReached(moves) {}
    bool IsMet() const override;

private:
    int resetsCountReached;
};

/// The starter pack has been offered.
class TutorialStarterPack : public TutorialCondition {
public:
    bool IsMet() const override;
};

/// A manager's button wears its badge.
class TutorialHasNotification : public TutorialCondition {
public:
    explicit TutorialHasNotification(std::string path) : path(std::move(path)) {}
    bool IsMet() const override;

private:
    std::string path;
};

/// Asks an ITutorialIsAvailable.
class TutorialCanActivate : public TutorialCondition {
public:
    explicit TutorialCanActivate(std::string path) : path(std::move(path)) {}
    bool IsMet() const override;

private:
    std::string path;
};

/// A button has been pressed since its step first began.
class TutorialButtonPressCondition : public TutorialCondition {
public:
    explicit TutorialButtonPressCondition(std::string path) : path(std::move(path)) {}
    bool IsMet() const override { return isPressed; }
    void StartListening() override;
    engine::Node* GoBtnToLookAt() const override;

private:
    std::string path;
    engine::Object listener;
    bool isListeningBtn = false;
    bool isPressed = false;
};

/// The same for whichever button an ITutorialGetLookAtObject names at the time.
class TutorialGetButtonPressCondition : public TutorialButtonPressCondition {
public:
    using TutorialButtonPressCondition::TutorialButtonPressCondition;
    engine::Node* GoBtnToLookAt() const override;
};

}  // namespace game
