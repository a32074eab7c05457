/*
 * Decides when the badge and the two pop-ups of an event run are shown. Announce returns at once
 * when the badge already has the given end; otherwise, once the run has started, it sets the badge
 * and tries the opening pop-up. That pop-up needs the event's art, and while this is missing it
 * only asks EventDataManager to check for it. What has been shown is kept in the preferences, so a
 * restart does not show it again.
 */
#include "events/EventAnnouncer.h"

#include "core/GameManager.h"
#include "engine/io/Preferences.h"
#include "events/EventCalendar.h"
#include "events/EventDataManager.h"
#include "events/EventNotificationHandler.h"
#include "events/PopUpEventInfoHandler.h"
#include "services/network/ServerPrefs.h"

namespace game {
namespace {

constexpr const char* LAST_EVENT_INFO_SERVER_ID_INTRO = "LAST_EVENT_INFO_SERVER_ID_INTRO";
constexpr const char* LAST_EVENT_INFO_SERVER_ID_END = "LAST_EVENT_INFO_SERVER_ID_END";

const EventInfoData* announcedArt() {
    return EventDataManager::Instance().GetEventInfoData(AnnouncedEvent());
}

/// True once for each run, under each key.
bool takeTurn(const char* shownKey) {
    engine::Preferences& prefs = engine::Prefs();
    const std::string run = prefs.GetString(prefs::LAST_EVENT_SERVER_ID);
    // If the key holds "41" and the run is "42", "42" is stored and the answer is true; asked
    // again, it is false. With no run id and nothing stored, the two are equal and nothing is
    // shown.
    if (prefs.GetString(shownKey) == run) return false;
    prefs.SetString(shownKey, run);
    return true;
}

}  // namespace

EventAnnouncer::EventAnnouncer()
    : badge(Add<EventNotificationHandler>("Badge")), popUp(Add<PopUpEventInfoHandler>("Info")) {}

void EventAnnouncer::Announce(engine::Ticks start, engine::Ticks end) {
    if (badge.EndsAt(end)) return;
    if (!AreEventsUnlocked() || engine::Now() < start) return badge.Hide();
    badge.SetEndEventTs(end);
    UpdateEventNotificationHandlerSprite();
    ShowStartEventInfoPopup();
}

void EventAnnouncer::ShowStartEventInfoPopup() {
    if (!AreEventsUnlocked() || !IsEventRunning()) return;
    // The download comes back here.
    if (!announcedArt()) return EventDataManager::Instance().checkCurrentEventInfo();

    UpdateEventNotificationHandlerSprite();
    // Taking the turn uses it up, so it must come after the check that the art is there.
    if (takeTurn(LAST_EVENT_INFO_SERVER_ID_INTRO)) popUp.ShowPage(PopUpEventInfoHandler::Page::Start, *announcedArt());
}

void EventAnnouncer::ShowEndEventInfoPopup() {
    if (!IsEventRunning()) return;
    engine::Prefs().SetBool(prefs::EVENT, false);
    badge.Hide();
    popUp.Hide();
    // The turn is taken last, so that it is not used up when the art is missing or events are
    // locked. Unlike the opening pop-up, this one does not ask for missing art.
    if (announcedArt() && AreEventsUnlocked() && takeTurn(LAST_EVENT_INFO_SERVER_ID_END)) {
        popUp.ShowPage(PopUpEventInfoHandler::Page::End, *announcedArt());
    }
}

bool EventAnnouncer::IsPopUpVisible() const {
    return popUp.IsVisible();
}

void EventAnnouncer::UpdateEventNotificationHandlerSprite() {
    if (!GameManager::Instance().IsDefaultMode()) return badge.SetEventIcon("icons/home");
    badge.SetEventIcon(announcedArt() ? announcedArt()->icon : engine::Sprite());
}

}  // namespace game
