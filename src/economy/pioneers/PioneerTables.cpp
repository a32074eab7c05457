/*
 * Reads one mode's pioneer tables from JSON and checks what later code depends on. Every key but
 * the curve is required.
 */
#include "economy/pioneers/PioneerTables.h"

#include "economy/TableChecks.h"
#include "engine/Json.h"

namespace game {

PioneerTables PioneerTables::Read(const engine::Json& json) {
    PioneerTables tables;
    for (const engine::Json& town : json.at("towns")) tables.towns.Cities.push_back({town.at(0), town.at(1)});
    // PioneersManager::Init looks up town 0 straight away, so the list cannot be empty.
    RequireOfTables(!tables.towns.Cities.empty(), "there is a town");
    tables.InitialBonusPerPioneer = json.at("bonusPerPioneer");
    tables.BonusPerSettler = json.at("bonusPerSettler");
    tables.PioneersCamelcaseSingle = json.at("pioneerKey");
    tables.PioneersCamelcasePlural = json.at("pioneersKey");
    tables.SettlersCamelcasePlural = json.at("settlersKey");

    // Without a curve the defaults of EventCurve stay in place.
    if (const auto curve = json.find("curve"); curve != json.end()) {
        // The values fill the fields by position, so their order must match the declaration in
        // EventCurve.
        tables.eventCurve = {curve->at("A"), curve->at("B"), curve->at("C"),
                             curve->at("K"), curve->at("L"), curve->at("M")};
        const EventCurve& read = tables.eventCurve;
        RequireOfTables(read.Constant_A > 0 && read.Constant_B > 1 && read.Constant_C > 0, "the curve rises");
    }
    return tables;
}

}  // namespace game
