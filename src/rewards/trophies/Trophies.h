#pragma once

#include "core/record/OrderedMap.h"
#include "engine/Types.h"
#include "rewards/deeds/TrophyInfo.h"

#include <vector>

namespace game {

/// A trophy as the player sees it, on its shelf and in its pop-up.
struct Trophy {
    engine::Sprite icon;
    std::string title;
    std::string description;
    /// How often a place was won; 0 for the other kinds, which are won once.
    int amount = 0;
};

using Trophies = std::vector<Trophy>;
/// Counts by category, and then by band.
using PlacementCounts = OrderedMap<OrderedMap<int>>;

/// The picture for a place in a category's ranking, by the band's position.
engine::Sprite PlacementTrophyIcon(const std::string& category, int band);

/// By category and then by band. Names that the game does not know are passed over.
Trophies PlacementTrophies(const PlacementCounts& trophiesEarned);
/// The milestones that the player has reached in that event, or with no code in every event.
Trophies EventTrophies(std::string_view eventCode = "");
Trophies DeedTrophies(const std::vector<TrophyInfo>& earned);

}  // namespace game
