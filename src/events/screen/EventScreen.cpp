/*
 * Builds the parts an event adds to the town screen as children, then points PioneersManager's
 * notification at the badge of the map button made here.
 */
#include "events/screen/EventScreen.h"

#include "core/GameManager.h"
#include "economy/pioneers/PioneersManager.h"
#include "events/EventData.h"
#include "events/maps/EventMapManager.h"
#include "events/screen/EventCharacters.h"
#include "events/screen/EventMapButtonHandler.h"
#include "events/screen/EventResetButton.h"
#include "rewards/trophies/TrophiesWindow.h"
#include "ui/widgets/MenuButton.h"

namespace game {

// Once moved from, the parameter is empty, so the parts below take the event from the member.
EventScreen::EventScreen(std::shared_ptr<const EventData> data) : event(std::move(data)) {
    EventMapManager& map = Add<EventMapManager>("Map", *event);
    const auto openMap = [&map] { map.OpenMapWindow(); };
    Add<EventMapButtonHandler>("Place", *event, openMap);
    Add<MenuButton>("OpenMap", "event_map_open", event->Picture("map-button"), openMap);
    Add<EventResetButton>("Reset");

    auto& trophies = Add<engine::Button>(
        "Trophies", [] { TrophiesWindow::Instance().ShowEvent(GameManager::Instance().currentEventMode); });
    trophies.SetLayout("events/TrophiesButton");

    Add<EventLuluHandler>("Host", *event);
    if (event->layout == EventLayout::Duel) Add<DuelCharacterHandler>("Rival", *event);
}

void EventScreen::OnCreate() {
    // The path relies on the name OpenMap given in the constructor. EventSceneManager has noted
    // the former target beforehand and puts it back when the event is left.
    PioneersManager::Instance().notificationGo = Find("OpenMap/Badge");
}

}  // namespace game
