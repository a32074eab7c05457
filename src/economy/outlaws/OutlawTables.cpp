/*
 * Reads the outlaws and their prices, and requires enough of both for the businesses and areas
 * they serve.
 */
#include "economy/outlaws/OutlawTables.h"

#include "economy/TableChecks.h"
#include "engine/Json.h"

namespace game {

OutlawTables OutlawTables::Read(const engine::Json& json, const BusinessTables& businesses,
                                const SpriteSource& sprites) {
    OutlawTables tables;
    json.at("costs").get_to(tables.managersCosts);
    for (const engine::Json& members : json.at("gangs")) {
        Gang& gang = tables.gangs.emplace_back();
        for (std::size_t role = 0; role < gang.size(); ++role) {
            // The position in the data decides the role, in the order given at Gang.
            gang[role] = {members.at(role).at("name"), sprites(members.at(role).at("portrait"))};
        }
    }

    // The two extra gangs are Quick Buy's, which is read from the last but one, and the spare.
    RequireOfTables(tables.gangs.size() >= businesses.designs.size() + 2, "every business has its outlaws");
    for (const AreaDesign& area : businesses.areas) {
        // An area of 10 rows needs 3 * 10 + 2 = 32 prices.
        RequireOfTables(std::ssize(tables.managersCosts) >= SlotCount(area.RowCount()), "every outlaw has a price");
    }
    return tables;
}

}  // namespace game
