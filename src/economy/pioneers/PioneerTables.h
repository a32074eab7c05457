#pragma once

#include "economy/pioneers/CityPioneers.h"
#include "economy/pioneers/PioneerCurves.h"
#include "engine/JsonFwd.h"

#include <string>

namespace game {

/// What pioneers are worth in one mode, what they are called, and the towns that they travel through.
struct PioneerTables {
    static PioneerTables Read(const engine::Json& json);

    CityPioneersList towns;
    float InitialBonusPerPioneer = 0;
    float BonusPerSettler = 0;
    /// The main game has no use for it.
    EventCurve eventCurve;
    /// Translation keys.
    std::string PioneersCamelcaseSingle;
    std::string PioneersCamelcasePlural;
    std::string SettlersCamelcasePlural;
};

}  // namespace game
