#pragma once

#include "engine/Time.h"
#include "engine/Widgets.h"
#include "ui/text/Label.h"

namespace game {

/// The town's button for the free card pack. Opening any pack locks it for eight hours, which it counts down.
class CardBoostButtonHandler : public engine::Component, public engine::Singleton<CardBoostButtonHandler> {
public:
    static constexpr engine::Ticks TICKS_FOR_NEXT_RECLAIM = 480 * engine::TICKS_PER_MINUTE;

    CardBoostButtonHandler();

    engine::Ticks LastClaimTimestamp() const { return lastClaimTimestamp; }
    /// Also schedules the reminder.
    void SetLastClaimTimestamp(engine::Ticks timestamp);

    /// "7h 05m ", "59m 10s" or "30s".
    static std::string CountdownText(engine::Ticks left);

protected:
    void OnUpdate() override;

private:
    void scheduleReminder() const;

    engine::Button& selfBtn = Add<engine::Button>("Open");
    Label& btnTxt = selfBtn.AddHidden<Label>("Label");
    engine::Node& readyMark = selfBtn.AddHidden("Badge");
    engine::Ticks lastClaimTimestamp = 0;
};

}  // namespace game
