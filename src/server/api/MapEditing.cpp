/*
 * Sends one map page to an editor as JSON and takes back the positions and tints of its towns.
 * Failures are also sent with status 200, so the caller has to look at "success". Save checks the
 * whole list before it touches the catalogue, so one bad entry leaves the map as it was.
 */
#include "server/api/MapEditing.h"

#include <algorithm>

#include "server/Json.h"
#include "server/Text.h"

namespace server {
namespace {

constexpr std::size_t TINT_DIGITS = 6;

Response answer(const Json& json) {
    return {200, JSON_CONTENT_TYPE, Dump(json)};
}

Response failure(const char* why) {
    return answer({{"success", false}, {"error", why}});
}

// A missing member and one of another type both give an empty text, so the number 12 is not
// accepted for "12". An entry that is not an object has no members to find and ends the same way.
std::string textOf(const Json& entry, const char* name) {
    const auto member = entry.find(name);
    return member != entry.end() && member->is_string() ? member->get<std::string>() : std::string();
}

bool isTint(std::string_view text) {
    return text.size() == TINT_DIGITS && text.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
}

/// The page's town that the entry names, moved and tinted as it says.
std::optional<Town> editedTown(const MapPage& page, const Json& entry) {
    const auto town = std::ranges::find(page.towns, ParseNumber<int>(textOf(entry, "id")).value_or(0), &Town::number);
    const auto x = ParseNumber<int>(textOf(entry, "x"));
    const auto y = ParseNumber<int>(textOf(entry, "y"));
    const std::string tint = textOf(entry, "tint");
    if (town == page.towns.end() || !x || !y || !isTint(tint)) return std::nullopt;
    // Changes a copy, which keeps the town's other fields and leaves the catalogue alone until
    // Place.
    Town edited = *town;
    edited.x = *x;
    edited.y = *y;
    edited.tint = tint;
    return edited;
}

}  // namespace

Response MapEditing::Load(const wire::Fields& query) {
    const MapPage* page = pageNamedIn(query);
    if (!page) return failure("There is no such page");
    // Needs a page with at least one town, as front() and back() are undefined on an empty list.
    Json map = {{"img", page->image}, {"name", page->towns.front().name + " to " + page->towns.back().name}};
    for (const Town& town : page->towns) {
        const std::string id = std::to_string(town.number);
        map["cities"][id] = {
            {"id", id}, {"x", std::to_string(town.x)}, {"y", std::to_string(town.y)}, {"tint", town.tint}};
    }
    return answer({{"success", true}, {"map", map}});
}

Response MapEditing::Save(const wire::Fields& form) {
    const MapPage* page = pageNamedIn(form);
    if (!page) return failure("There is no such page");
    const std::string* data = wire::FindField(form, "data");
    // Parsing without exceptions turns bad JSON into a discarded value, and a missing field gives
    // null. Neither is an array, so the next check catches both.
    const Json entries = data ? Json::parse(*data, nullptr, false) : Json();
    if (!entries.is_array()) return failure("The data is not a list of towns");

    std::vector<Town> towns;
    for (const Json& entry : entries) {
        const auto town = editedTown(*page, entry);
        if (!town) return failure("A town is malformed or not on that page");
        towns.push_back(*town);
    }
    catalogue.Place(towns);
    return answer({{"success", true}});
}

// Pages are numbered from 1, so "3" means pages[2]. A missing or unreadable number becomes 0 and
// fails the range check. The pointer leads into the catalogue's own list and must not be kept
// beyond a change to it.
const MapPage* MapEditing::pageNamedIn(const wire::Fields& fields) {
    const std::string* text = wire::FindField(fields, "map");
    const int number = text ? ParseNumber<int>(*text).value_or(0) : 0;
    const auto& pages = catalogue.Pages();
    return number >= 1 && number <= std::ssize(pages) ? &pages[number - 1] : nullptr;
}

}  // namespace server
