#pragma once

#include "engine/Widgets.h"
#include "rewards/daily/DailyCalendar.h"

namespace game {

engine::Sprite DailyRewardIcon(const DailyCheckInReward& reward);

/// One day's frame in the calendar window. Its badge tells how many days of its kind have come so
/// far, and a star marks a day that reaches a streak tier.
class DailyRewardFrameHandler : public engine::Button {
public:
    /// `day` counts from 0.
    explicit DailyRewardFrameHandler(int day);

    /// A disabled frame is a day that has not been collected yet.
    void SetDisabled(bool status) { animator.SetBool("disabled", status); }
    void ChangeHighlight(bool show) { animator.SetBool("isHighlighted", show); }
    void PlayTransition() { animator.SetTrigger("transition"); }

    const DailyCheckInReward& reward;
    const int patentLevel;

private:
    engine::Animator& animator = Add<engine::Animator>("Animator");
};

}  // namespace game
