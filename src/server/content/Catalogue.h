#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sqlite/Database.h"

namespace server {

struct Town {
    int number;  ///< From 1, over the whole trail.
    std::string name;
    int x;
    int y;
    int type;
    double settlerShare;
    double targetMultiplier;
    std::string tint;
};

struct MapPage {
    int number;  ///< From 1.
    std::string image;
    std::vector<Town> towns;
};

/// The towns and cards, from the same tables as the game's own, with the map editor's changes on
/// top. Nothing is read until it is first needed, which keeps the game's start quick.
class Catalogue {
public:
    Catalogue(std::filesystem::path tableFolder, sqlite::Database& database)
        : tableFolder(std::move(tableFolder)), database(database) {}

    const std::vector<MapPage>& Pages();
    int TownCount();

    /// The login's "maps" and "cards", as JSON text.
    const std::string& MapsJson();
    const std::string& CardsJson();

    /// Stores the position and tint of each of these towns: all of them or none.
    void Place(const std::vector<Town>& towns);

private:
    void applyPlacement(Town& town);

    std::filesystem::path tableFolder;
    sqlite::Database& database;
    std::vector<MapPage> pages;
    std::string mapsJson;
    std::string cardsJson;
};

}  // namespace server
