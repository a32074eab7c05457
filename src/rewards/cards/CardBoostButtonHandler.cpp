/*
 * Keeps the free pack button in step with the time of the last claim. SetLastClaimTimestamp stores
 * that time and schedules a reminder from it, while OnUpdate works out the remaining wait afresh,
 * so no separate locked flag has to be kept.
 */
#include "rewards/cards/CardBoostButtonHandler.h"

#include "core/GameManager.h"
#include "rewards/cards/CardsBoostWindowManager.h"
#include "services/notifications/NotificationHandler.h"

#include <fmt/core.h>

namespace game {
namespace {

using engine::Ticks;
using engine::TICKS_PER_HOUR;
using engine::TICKS_PER_MINUTE;

// 480 minutes times 3/2 is 720, so the reminder is due twelve hours after the claim, four after
// the button unlocks. Multiplying before dividing keeps the integer result exact.
constexpr Ticks REMINDER_DELAY = CardBoostButtonHandler::TICKS_FOR_NEXT_RECLAIM * 3 / 2;

}  // namespace

CardBoostButtonHandler::CardBoostButtonHandler() {
    SetLayout("rewards/cards/FreePackButton");
    selfBtn.SetAction([] { CardsBoostWindowManager::Instance().Show(); });
}

void CardBoostButtonHandler::SetLastClaimTimestamp(Ticks timestamp) {
    // A pack opened while the clock was set ahead locks the next from now, not until that day.
    lastClaimTimestamp = std::clamp<Ticks>(timestamp, 0, engine::Now());
    scheduleReminder();
}

std::string CardBoostButtonHandler::CountdownText(Ticks left) {
    std::string text;
    if (left > TICKS_PER_HOUR) text += fmt::format("{}h ", left / TICKS_PER_HOUR % 24);
    if (left > TICKS_PER_MINUTE) text += fmt::format("{:02}m ", left / TICKS_PER_MINUTE % 60);
    if (left < TICKS_PER_HOUR) text += fmt::format("{:02}s", left / engine::TICKS_PER_SECOND % 60);
    return text;
}

void CardBoostButtonHandler::OnUpdate() {
    const Ticks left = lastClaimTimestamp + TICKS_FOR_NEXT_RECLAIM - engine::Now();
    const bool locked = left > 0;
    selfBtn.SetInteractable(!locked);
    readyMark.SetActive(!locked);
    btnTxt.SetActive(locked);
    if (locked) btnTxt.SetText(CountdownText(left));
}

// The delay counts from now, not from the claim: a timestamp that is already two hours old leaves
// ten of the twelve hours. Nothing is scheduled with the switch off or outside the default mode.
void CardBoostButtonHandler::scheduleReminder() const {
    const GameManager& game = GameManager::Instance();
    if (!game.progressData.notificationsEnabled[ProgressDataHandler::FreeCardsSwitch] || !game.IsDefaultMode()) return;
    const int delay = engine::Saturate<int>(engine::ToSeconds(lastClaimTimestamp + REMINDER_DELAY - engine::Now()));
    NotificationHandler::ScheduleNotification(delay, NotificationHandler::Title(),
                                              NotificationHandler::Text("notifications_freepatent"),
                                              NotificationHandler::FREE_PACK_ID);
}

}  // namespace game
