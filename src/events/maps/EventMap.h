#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/List.h"

#include <string>

namespace game {

struct EventData;

/// The drawing in an event's map window: a backdrop, and on it the player's way so far.
class EventMap : public engine::Node {
public:
    /// Adds the kind of map that the event names.
    static EventMap& AddTo(engine::Node& parent, const EventData& event);

    /// With the player at that milestone.
    virtual void UpdateUI(int town) = 0;

protected:
    using Markers = engine::List<engine::Image>;

    EventMap(const EventData& event, std::string layout);

    int count() const;
    /// A picture centred on each milestone's place.
    Markers& addMarkers(std::string name);

    const EventData& event;
};

}  // namespace game
