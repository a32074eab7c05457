#pragma once

#include "engine/Instances.h"

#include <string_view>

namespace game {

/// Hears from the attribution service how the game was opened. A campaign's link may choose the
/// economy variant of a new game.
class AttributionCallbacks : public engine::Service<AttributionCallbacks> {
public:
    /// JSON whose member "link" is the link that opened the game.
    void onAppOpenAttribution(std::string_view validateResult);
    void onAppOpenAttributionFailure(std::string_view error) const;
    /// The number that follows `prefix` in the link's query, or -1.
    static int getIntFromData(std::string_view prefix, std::string_view link);

    /// Whatever number the last link gave, or -1.
    int MathTypeIndex = -1;
};

}  // namespace game
