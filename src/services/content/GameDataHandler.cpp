/*
 * Holds the map, card and news data in memory and turns it to and from JSON. The constructor fills
 * it from the preferences or the built-in set; after that the setters take the server's lists and
 * installDesign fills in towns the grid has no room for. Stored and server data pass through the
 * same readers, which throw on bad input. The setters build the new value first and assign it
 * last, so a throw leaves the old data in place. They do not store anything: a change lasts beyond
 * this run only after SaveState.
 */
#include "services/content/GameDataHandler.h"

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Maths.h"
#include "engine/io/Preferences.h"
#include "services/content/OfflineGameData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace game {
namespace {

using engine::IntMember;
using engine::Json;
using engine::TextMember;

constexpr const char* STORE_KEY = "gamedata";

float floatOf(const Json& object, const char* member) {
    const double number = engine::AsDouble(object.at(member));
    // Tested before the cast, because converting a double beyond the float range is undefined
    // behaviour.
    if (std::abs(number) > std::numeric_limits<float>::max()) throw std::invalid_argument("A number is too large");
    return static_cast<float>(number);
}

/// The double that is written as the float would be: 0.1, and not 0.10000000149.
double shortest(float number) {
    // The float's shortest text that reads back as the same float is parsed again as a double.
    // Writing the widened float directly would put its rounding error into the stored JSON.
    const std::string text = fmt::to_string(number);
    double wide = 0;
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

const Json& listOf(const Json& value) {
    if (!value.is_array()) throw std::invalid_argument("Expected a list");
    return value;
}

CityInfo readCity(const Json& city) {
    const Json& position = city.at("Position");
    return {.Position = {floatOf(position, "x"), floatOf(position, "y")},
            .CityType = IntMember(city, "CityType"),
            .SettlerPercent = floatOf(city, "SettlerPercent"),
            .TargetMultiplier = floatOf(city, "TargetMultiplier"),
            .CityName = TextMember(city, "CityName")};
}

Json toJson(const CityInfo& city) {
    return {{"Position", {{"x", shortest(city.Position.x)}, {"y", shortest(city.Position.y)}}},
            {"CityType", city.CityType},
            {"SettlerPercent", shortest(city.SettlerPercent)},
            {"TargetMultiplier", shortest(city.TargetMultiplier)},
            {"CityName", city.CityName}};
}

std::vector<GameDataHandler::Page> readGrid(const Json& rows) {
    std::vector<GameDataHandler::Page> grid;
    for (const Json& row : listOf(rows)) {
        // A page is an array of fixed size, so a longer row would make the transform write past
        // its end. A shorter row is accepted, and the places left over keep a default CityInfo.
        if (row.size() > GameDataHandler::CITIES_PER_MAP) throw std::invalid_argument("A page has too many towns");
        std::ranges::transform(listOf(row), grid.emplace_back().begin(), readCity);
    }
    if (grid.empty()) throw std::invalid_argument("There are no towns");
    return grid;
}

/// A page's towns are named by their number along the whole trail, from 1.
void readPage(const Json& map, std::vector<GameDataHandler::Page>& grid) {
    // Pages count from 1 in the JSON and from 0 in the grid. The subtraction is done in 64 bits so
    // that the lowest int cannot overflow.
    const std::int64_t mapIndex = engine::AsInt(map.at("id")) - std::int64_t{1};
    if (!engine::HasIndex(grid, mapIndex)) throw std::invalid_argument("A page's number is out of range");
    for (const auto& [number, city] : map.at("cities").items()) {
        // With 15 towns to a page, the page with id 2 has index 1 and its first town is 15 * 1 + 1
        // = 16. Town "16" therefore goes to place 0 and "30" to place 14, while "31" gives 15 and
        // is refused.
        const std::int64_t place = engine::AsInt(number) - (GameDataHandler::CITIES_PER_MAP * mapIndex + 1);
        if (!engine::HasIndex(grid[mapIndex], place))
            throw std::invalid_argument("Town " + number + " is off its page");
        grid[mapIndex][place] = readCity(city);
    }
}

/// From the server's list, or from the stored object.
std::map<int, CardDescription> readCards(const Json& cards) {
    std::map<int, CardDescription> table;
    // Iterating an object yields its values, so one loop serves both forms. The id comes from the
    // card itself, and the key it was stored under is not looked at.
    for (const Json& card : cards) {
        const int id = engine::AsInt(card.at("id"));
        if (id < 1 || id > LAST_CARD_ID) throw std::invalid_argument(fmt::format("There is no card {}", id));
        if (table.contains(id)) throw std::invalid_argument(fmt::format("Card {} is listed twice", id));
        table[id] = {id, TextMember(card, "name"), TextMember(card, "img")};
    }
    if (table.empty()) throw std::invalid_argument("There are no cards");
    return table;
}

bool sameLetters(std::string_view a, std::string_view b) {
    // The parameter is unsigned because std::tolower is undefined for negative values, which a
    // plain char can hold in UTF-8 text.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    return std::ranges::equal(a, b, {}, lower, lower);
}

/// The server keeps no one case for the names of a news item's members, so any case counts. Null when missing.
const Json* newsMember(const Json& item, std::string_view name) {
    if (!item.is_object()) throw std::invalid_argument("A news item is not an object");
    // The exact spelling wins over one that differs in case, whatever their order in the item.
    if (const auto exact = item.find(name); exact != item.end()) return &*exact;
    for (const auto& member : item.items()) {
        if (sameLetters(member.key(), name)) return &member.value();
    }
    return nullptr;
}

std::vector<NewsContent> readNews(const Json& items) {
    std::vector<NewsContent> list;
    for (const Json& item : listOf(items)) {
        // A missing member is not an error here: numbers become 0 and texts empty. A member that
        // is present but cannot be converted still throws, and the whole list is then given up.
        const auto number = [&item](std::string_view name) {
            const Json* member = newsMember(item, name);
            return member ? engine::AsInt(*member) : 0;
        };
        const auto text = [&item](std::string_view name) {
            const Json* member = newsMember(item, name);
            return member ? engine::AsText(*member) : std::string();
        };
        const Json* platforms = newsMember(item, "AvailablePlatforms");
        list.push_back({number("Id"), text("Title"), text("Body"), text("Action"), text("Button"), text("Image"),
                        number("Pool"), number("Layout"),
                        !platforms || platforms->is_null() ? std::vector<std::string>()
                                                           : platforms->get<std::vector<std::string>>()});
    }
    return list;
}

Json toJson(const NewsContent& item) {
    return {{"Id", item.Id},         {"Title", item.Title},   {"Body", item.Body},
            {"Action", item.Action}, {"Button", item.Button}, {"Image", item.Image},
            {"Pool", item.Pool},     {"Layout", item.Layout}, {"AvailablePlatforms", item.AvailablePlatforms}};
}

}  // namespace

GameDataHandler::GameDataHandler() {
    if (engine::Prefs().HasKey(STORE_KEY)) {
        try {
            read(engine::ParseJson(engine::Prefs().GetString(STORE_KEY)));
            return;
        } catch (const std::exception& error) {
            engine::LogWarning("The stored game data cannot be read, so the built-in set is used: {}", error.what());
        }
    }
    // An empty object makes read() take the default for every part. This also replaces whatever a
    // failed read had already assigned, and the save below overwrites the entry that could not be
    // read.
    read(Json::object());
    SaveState();
}

void GameDataHandler::read(const Json& stored) {
    if (!stored.is_object()) throw std::invalid_argument("Expected an object");
    // The members are assigned one after another, so a throw part way leaves a mix of old and new.
    // The constructor relies on a second call to clear that up.
    mapPaths = stored.value("MapPaths", std::vector<std::string>{OFFLINE_MAP_PATH});
    // The built-in towns are a single page, which the braces wrap into a grid of one.
    cities = stored.contains("Cities") ? readGrid(stored.at("Cities")) : std::vector{OfflineCities()};
    cardInfos = stored.contains("CardInfos") ? readCards(stored.at("CardInfos")) : OfflineCards();
    news = readNews(stored.value("News", Json::array()));
}

void GameDataHandler::SaveState() const {
    engine::Prefs().SetString(STORE_KEY, toJsonStr());
}

std::string GameDataHandler::toJsonStr() const {
    Json stored{{"CardInfos", Json::object()},
                {"News", Json::array()},
                {"Loaded", true},
                {"MapPaths", mapPaths},
                {"Cities", Json::array()}};
    for (const auto& [id, card] : cardInfos) {
        stored["CardInfos"][std::to_string(id)] = {{"id", id}, {"name", card.name}, {"img", card.img}};
    }
    for (const NewsContent& item : news) stored["News"].push_back(toJson(item));
    for (const Page& page : cities) {
        Json& row = stored["Cities"].emplace_back(Json::array());
        for (const CityInfo& city : page) row.push_back(toJson(city));
    }
    return engine::WriteJson(stored);
}

std::vector<int> GameDataHandler::GetCardIds() const {
    std::vector<int> ids;
    for (const auto& [id, card] : cardInfos) ids.push_back(id);
    return ids;
}

void GameDataHandler::SetCardPaths(const Json& newCards) {
    // The new table replaces the old one whole, so a card absent from the list is gone afterwards.
    cardInfos = readCards(listOf(newCards));
}

void GameDataHandler::SetMapNames(const Json& newMaps) {
    std::vector<std::string> paths;
    // Work goes on in a copy, so that a bad page late in the list changes neither the towns nor
    // the paths. Towns that the list does not mention keep their old data.
    std::vector<Page> grid = cities;
    // With 3 pages held and 2 sent, the grid stays at 3; with 5 sent it grows to 5. This must come
    // before readPage, which refuses a page number beyond the grid.
    grid.resize(std::max(grid.size(), listOf(newMaps).size()));
    for (const Json& map : newMaps) {
        // Paths keep the order of the list, whereas towns are placed by the page's id.
        paths.push_back(engine::AsText(map.at("img")));
        readPage(map, grid);
    }
    mapPaths = std::move(paths);
    cities = std::move(grid);
    // Raised after both members are replaced, so that listeners see paths and towns of the same
    // reply.
    OnLoadedChanged.Raise();
}

void GameDataHandler::installDesign(const std::vector<CityInfo>& design) {
    if (cities.size() * CITIES_PER_MAP >= design.size()) return;
    // Rounds up to whole pages: 31 towns give (31 + 14) / 15 = 3 pages, and the last town, index
    // 30, lands on page 2 at place 0. The loop sets the two design figures of towns already in the
    // grid as well, but leaves their position, type and name.
    cities.resize((design.size() + CITIES_PER_MAP - 1) / CITIES_PER_MAP);
    for (std::size_t town = 0; town < design.size(); ++town) {
        cities[town / CITIES_PER_MAP][town % CITIES_PER_MAP].SetInitialData(design[town].SettlerPercent,
                                                                            design[town].TargetMultiplier);
    }
}

void GameDataHandler::SetNews(const Json& newNews) {
    news = readNews(newNews);
    // Reversed here and not in readNews, because the stored list is already newest first and would
    // be turned round at every start.
    std::ranges::reverse(news);
}

}  // namespace game
