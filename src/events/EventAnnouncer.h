#pragma once

#include "engine/Component.h"
#include "engine/Instances.h"
#include "engine/Time.h"

namespace game {

class EventNotificationHandler;
class PopUpEventInfoHandler;

/// Tells the player of each run of an event twice, as it begins and when it is over, and keeps the badge up between.
class EventAnnouncer : public engine::Component, public engine::Singleton<EventAnnouncer> {
public:
    EventAnnouncer();

    /// The server has named a run of an event, as it does with every reply.
    void Announce(engine::Ticks start, engine::Ticks end);
    void ShowStartEventInfoPopup();
    /// From here on the event no longer counts as running.
    void ShowEndEventInfoPopup();
    bool IsPopUpVisible() const;
    /// The event's own icon leads in, and the town's back out.
    void UpdateEventNotificationHandlerSprite();

private:
    EventNotificationHandler& badge;
    PopUpEventInfoHandler& popUp;
};

}  // namespace game
