/*
 * Reads the towns and cards from JSON tables, lays the stored placements over the towns, and
 * caches both the pages and the JSON text made from them. An empty cache means "not read yet": the
 * getters fill it on first use, and Place empties the two that depend on placements. Callers get
 * references to the caches themselves, so nothing taken from Pages or MapsJson should be held
 * across a call to Place.
 */
#include "server/content/Catalogue.h"

#include "server/Json.h"

namespace server {
namespace {

std::vector<MapPage> readPages(const Json& table) {
    std::vector<MapPage> pages;
    // The count runs on across pages: if the first has 10 towns, the second begins with number 11.
    // Placements are stored under these numbers, so a town inserted in the middle of the table
    // would shift every later town onto its neighbour's placement.
    int towns = 0;
    for (const Json& row : table.at("pages")) {
        MapPage page{.number = static_cast<int>(pages.size()) + 1,
                     .image = "maps/" + row.at("image").get<std::string>() + ".svg"};
        for (const Json& town : row.at("towns")) {
            page.towns.push_back({++towns, town.at("name"), town.at("x"), town.at("y"), town.at("type"),
                                  town.at("settlerPercent"), town.at("targetMultiplier"), "FFFFFF"});
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

Json describe(const MapPage& page) {
    Json map = {{"id", page.number}, {"img", page.image}};
    for (const Town& town : page.towns) {
        // The town's number is the key as text, which makes "cities" an object and not an array.
        Json& city = map["cities"][std::to_string(town.number)];
        city["Position"]["x"] = town.x;
        city["Position"]["y"] = town.y;
        city["CityType"] = town.type;
        city["SettlerPercent"] = town.settlerShare;
        city["TargetMultiplier"] = town.targetMultiplier;
        city["CityName"] = town.name;
    }
    return map;
}

}  // namespace

const std::vector<MapPage>& Catalogue::Pages() {
    if (!pages.empty()) return pages;
    // The pages are built in a local variable, so that an error on the way leaves the cache empty
    // and the next call starts afresh.
    std::vector<MapPage> read = readPages(ReadJsonFile(tableFolder / "towns.json"));
    for (MapPage& page : read) {
        for (Town& town : page.towns) applyPlacement(town);
    }
    return pages = std::move(read);
}

int Catalogue::TownCount() {
    int count = 0;
    for (const MapPage& page : Pages()) count += static_cast<int>(page.towns.size());
    return count;
}

const std::string& Catalogue::MapsJson() {
    if (!mapsJson.empty()) return mapsJson;
    Json maps = Json::array();
    for (const MapPage& page : Pages()) maps.push_back(describe(page));
    return mapsJson = Dump(maps);
}

const std::string& Catalogue::CardsJson() {
    if (cardsJson.empty()) cardsJson = Dump(ReadJsonFile(tableFolder / "cards.json"));
    return cardsJson;
}

void Catalogue::Place(const std::vector<Town>& towns) {
    sqlite::Transaction transaction(database);
    for (const Town& town : towns) {
        database.Run("REPLACE INTO town_placements VALUES (?, ?, ?, ?)", town.number, town.x, town.y, town.tint);
    }
    transaction.Commit();
    // The caches are dropped only once the commit has succeeded, so a failed write leaves them in
    // step with the table.
    pages.clear();
    mapsJson.clear();
}

void Catalogue::applyPlacement(Town& town) {
    auto placement = database.Query("SELECT x, y, tint FROM town_placements WHERE town = ?", town.number);
    // A town that was never placed keeps the position from the table and its default tint.
    if (!placement.Next()) return;
    town.x = static_cast<int>(placement.Integer(0));
    town.y = static_cast<int>(placement.Integer(1));
    town.tint = placement.Text(2);
}

}  // namespace server
