/*
 * Shows the event's button with the time left, and ends the event when that time has run out. It
 * works frame by frame from endDt, and stays hidden while that is empty.
 */
#include "events/EventNotificationHandler.h"

#include "events/EventCalendar.h"
#include "events/EventEnding.h"
#include "events/EventModeSwitch.h"
#include "ui/text/TimeLeft.h"
#include "ui/widgets/TextButton.h"
#include "ui/windows/WindowHandlerBase.h"

namespace game {

EventNotificationHandler::EventNotificationHandler() : openBtn(AddHidden<TextButton>("Open")) {
    openBtn.SetLayout("events/EventBadge");
    openBtn.SetAction([] {
        WindowHandlerBase::HideAll();
        EventModeSwitch::Instance().ShowEventPopup();
    });
}

void EventNotificationHandler::SetEventIcon(engine::Sprite icon) {
    openBtn.SetSprite(std::move(icon));
}

void EventNotificationHandler::Hide() {
    openBtn.SetActive(false);
    endDt.reset();
}

void EventNotificationHandler::OnUpdate() {
    if (!endDt || !AreEventsUnlocked()) return Hide();

    // With the end at 100, the button still shows at 99 and the time is up at 100.
    if (const engine::Ticks left = *endDt - engine::Now(); left > 0) {
        openBtn.SetActive(true);
        openBtn.label.SetText(FormatTimeLeft(left));
        return;
    }
    // Hiding empties endDt, so the next frame stops at the first test and EndEvent is not called
    // again on every frame.
    Hide();
    if (IsEventRunning()) EventEnding::Instance().EndEvent(AnnouncedEvent());
}

}  // namespace game
