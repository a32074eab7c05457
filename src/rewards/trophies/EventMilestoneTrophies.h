#pragma once

#include "engine/Instances.h"
#include "engine/Types.h"

#include <algorithm>

namespace game {

/// The trophies that an event gives for the profits made in it.
struct EventMilestoneTrophies {
    std::string eventCode;
    /// A translation key, or the name itself.
    std::string eventName;
    engine::Sprite eventSprite;
    /// Ascending. Reaching one earns the trophy at its position.
    std::vector<double> milestoneProfitsList;
    std::vector<engine::Sprite> icons;
};

/// Every event's trophies, in the order in which the desk lists them. The events put theirs here.
struct EventMilestoneTrophiesList : engine::Service<EventMilestoneTrophiesList> {
    /// Nothing for an unknown code.
    const EventMilestoneTrophies* Find(std::string_view eventCode) const {
        const auto found = std::ranges::find(eventMilestoneTrophies, eventCode, &EventMilestoneTrophies::eventCode);
        return found == eventMilestoneTrophies.end() ? nullptr : &*found;
    }

    std::vector<EventMilestoneTrophies> eventMilestoneTrophies;
};

}  // namespace game
