/*
 * Builds the map class that fits the event's layout, and gives all maps their shared base: a
 * layout, a backdrop and lists of markers placed at the event's stops.
 */
#include "events/maps/EventMap.h"

#include "events/EventData.h"
#include "events/maps/DuelMap.h"
#include "events/maps/TrailMaps.h"

#include <stdexcept>

namespace game {

EventMap& EventMap::AddTo(engine::Node& parent, const EventData& event) {
    switch (event.layout) {
        case EventLayout::BandTour: return parent.Add<BandTourMapManager>("Drawing", event);
        case EventLayout::Duel: return parent.Add<DuelMapManager>("Drawing", event);
        case EventLayout::Railroad: return parent.Add<RailRoadMapManager>("Drawing", event);
        case EventLayout::Riverboat: return parent.Add<RiverBoatMapManager>("Drawing", event);
        case EventLayout::ThemePark: return parent.Add<ThemeParkMapManager>("Drawing", event);
    }
    // Each case returns, so this is reached only by a layout value that has no case.
    throw std::invalid_argument("No such map");
}

EventMap::EventMap(const EventData& event, std::string layout) : event(event) {
    SetLayout(std::move(layout));
    Add<engine::Image>("Backdrop", event.Picture("map/map"));
}

int EventMap::count() const {
    return static_cast<int>(event.MilestoneNames.size());
}

// Makes one marker for each stop, while the maps index them up to count(), the number of milestone
// names. An event therefore needs at least as many stops as names.
EventMap::Markers& EventMap::addMarkers(std::string listName) {
    Markers& markers = Add<Markers>(std::move(listName));
    for (const engine::Vec2 stop : event.stops) markers.Append().SetOffset(stop);
    return markers;
}

}  // namespace game
