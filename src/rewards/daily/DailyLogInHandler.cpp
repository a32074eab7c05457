/*
 * Slides the daily reward's button out of town once it is told of a collect, and back when the
 * reward is open again. ChangeIsCollected drives it all: it starts the slide, notes the coming
 * midnight and schedules a reminder. OnUpdate then waits for that midnight and raises the event
 * once.
 */
#include "rewards/daily/DailyLogInHandler.h"

#include "core/GameManager.h"
#include "rewards/daily/DailyCalendar.h"
#include "services/notifications/NotificationHandler.h"
#include "ui/text/TranslationManager.h"

namespace game {
namespace {

constexpr float TWEEN_DURATION = 0.5f;
constexpr float SLIDE_DISTANCE = 62;

void remindAtNoonTomorrow() {
    if (!GameManager::Instance().progressData.notificationsEnabled[ProgressDataHandler::DailyRewardSwitch]) return;
    // At 20:00 UTC this is 4 + 12 = 16 hours, passed on as 57600 seconds.
    const engine::Ticks delay = TimeToMidnight() + 12 * engine::TICKS_PER_HOUR;
    NotificationHandler::ScheduleNotification(
        static_cast<int>(delay / engine::TICKS_PER_SECOND), NotificationHandler::Title(),
        NotificationHandler::Text("notifications_dailyreward"), NotificationHandler::DAILY_REWARD_ID);
}

}  // namespace

DailyLogInHandler::DailyLogInHandler() {
    SetLayout("rewards/DailyButton");
}

void DailyLogInHandler::ChangeIsCollected(bool newIsCollected) {
    // A repeated call with the same state stops here, so it neither restarts the slide nor
    // schedules the reminder again.
    if (std::exchange(isCollected, newIsCollected) == newIsCollected) return;
    slide();
    nextMidnight.reset();
    if (!isCollected) return;
    nextMidnight = wire::StartOfDay(engine::Now()) + engine::TICKS_PER_DAY;
    remindAtNoonTomorrow();
}

void DailyLogInHandler::slide() {
    dailyLoginBtn.CancelTweens();
    // Shown before the slide in either direction, as a hidden button has to be seen coming back.
    // Only the end of the slide hides it, by the state at that time.
    dailyLoginBtn.SetActive(true);
    dailyLoginBtn.TweenOffset({isCollected ? -SLIDE_DISTANCE : 0, 0}, TWEEN_DURATION)
        .SetEase(engine::Ease::InOutBack)
        .OnComplete([this] { dailyLoginBtn.SetActive(!isCollected); });
}

// By the clock and not by a delayed call, which would run late by every pause.
void DailyLogInHandler::OnUpdate() {
    if (!nextMidnight || engine::Now() < *nextMidnight) return;
    // Cleared before the event, whose subscribers may call ChangeIsCollected and so set a new
    // midnight; clearing afterwards would lose it.
    nextMidnight.reset();
    EnableDailyEvent.Raise();
}

}  // namespace game
