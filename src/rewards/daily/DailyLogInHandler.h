#pragma once

#include "engine/Time.h"
#include "engine/Widgets.h"
#include "ui/tutorial/TutorialHooks.h"

namespace game {

/// The daily reward's button in town. Once the reward is collected it slides away, and watches for midnight.
class DailyLogInHandler : public engine::Component,
                          public ITutorialIsAvailable,
                          public engine::Singleton<DailyLogInHandler> {
public:
    DailyLogInHandler();

    void ChangeIsCollected(bool newIsCollected);
    bool CanActivateTutorial() const override { return !isCollected; }

    engine::Button& dailyLoginBtn = Add<engine::Button>("Open");
    /// The day on which the reward was collected is over.
    engine::Event<> EnableDailyEvent;

protected:
    void OnUpdate() override;

private:
    void slide();

    bool isCollected = false;
    std::optional<engine::Ticks> nextMidnight;
};

}  // namespace game
