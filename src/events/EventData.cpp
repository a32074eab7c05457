/*
 * Turns a bundle into a checked description of an event, or throws at the first thing that is
 * wrong. The layout that the bundle names picks a row of a table, and that row says which pictures
 * must be there. The steps then fill one EventData in a fixed order: the milestone names come with
 * the words, and the economy, the map and the numbered pictures are measured against them. The
 * caller is given the data only when every step has passed, so a half-read event is never played.
 * Announcements are read apart from this, and may lack pictures.
 */
#include "events/EventData.h"

#include "core/Require.h"
#include "economy/EconomyData.h"
#include "engine/Json.h"
#include "services/content/AssetBundle.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

using engine::Json;
using Names = std::vector<std::string>;

/// The pictures that a layout needs, beyond those of every event: once, and once for each milestone.
struct LayoutNeeds {
    std::string name;
    EventLayout layout;
    Names pictures;
    // Each name stands for a numbered set that starts at 0. With three milestones, "map/rival"
    // asks for map/rival/0.svg, map/rival/1.svg and map/rival/2.svg.
    Names setsByMilestone;
};

const Names COMMON_PICTURES{"background", "title-board",     "cash", "pioneer", "pioneer-hat", "map-button",
                            "booster",    "booster-playing", "sack", "dancer",  "poster",      "map/map"};

const std::vector<LayoutNeeds> LAYOUTS{
    {"bandtour",
     EventLayout::BandTour,
     {"map/stop-current", "map/stop-previous", "map/stop-unavailable", "map/shadow-enabled", "map/shadow-disabled",
      "singers/0", "singers/1", "singers/2", "singers/3", "singers/4"},
     {"map/poster"}},
    {"duel",
     EventLayout::Duel,
     {"map/card-enabled", "map/card-disabled", "map/defeated", "map/settler", "map/population", "map/crown",
      "map/level-fill"},
     {"map/rival", "map/rival-disabled"}},
    {"railroad",
     EventLayout::Railroad,
     {"map/track-left", "map/track-right", "map/obstacle", "map/station", "map/current", "map/glow"},
     {}},
    {"riverboat", EventLayout::Riverboat, {"map/route", "map/active", "map/completed", "map/awaiting"}, {}},
    {"themepark", EventLayout::ThemePark, {"map/plot", "map/dot", "popcorn"}, {"map/attraction"}},
};

engine::Sprite requirePicture(const AssetBundle& bundle, const std::string& name) {
    engine::Sprite picture = bundle.LoadSprite(name + ".svg");
    Require(static_cast<bool>(picture), "It has no picture " + name);
    return picture;
}

void readPictures(EventData& data, const AssetBundle& bundle, const LayoutNeeds& needs) {
    const auto take = [&](const std::string& name) { data.pictures[name] = requirePicture(bundle, name); };
    std::ranges::for_each(COMMON_PICTURES, take);
    std::ranges::for_each(needs.pictures, take);
    for (const std::string& set : needs.setsByMilestone) {
        // The number of pictures comes from the milestone names, so these must have been read
        // already. With an empty list no numbered picture would be asked for, and a gap would show
        // only when Picture throws during play.
        for (std::size_t stop = 0; stop < data.MilestoneNames.size(); ++stop) take(set + "/" + std::to_string(stop));
    }
}

void readWords(EventData& data, const AssetBundle& bundle, const Json& json) {
    const Json texts = bundle.LoadJson("Translations.json");
    Require(texts.is_object() && std::ranges::all_of(texts, &Json::is_object), "Its texts are not by language");
    data.TranslationsFile = engine::WriteJson(texts);

    const Json& words = json.at("words");
    data.UpgradesCashTabButtonCashKey = words.at("cash");
    data.OutlawsHeaderKey = words.at("outlaws");
    data.hostKey = words.at("host");
    json.at("milestones").get_to(data.MilestoneNames);
}

void readMap(EventData& data, const AssetBundle& bundle, const Json& json) {
    const Json map = bundle.LoadJson("map/layout.json");
    for (const Json& stop : map.at("stops")) data.stops.push_back({stop.at("x"), stop.at("y")});
    json.at("quotes").get_to(data.quoteList);
    // A level is written as a pair: [3, "some-key"] gives the title some-key from the third
    // milestone on.
    for (const Json& level : json.at("levels")) data.levels.push_back({engine::AsInt(level.at(0)), level.at(1)});

    // What is counted depends on the layout: five milestone names need five quotes in the duel,
    // and five stops in the others. The list that the layout does not use is not compared.
    const std::size_t shown = data.layout == EventLayout::Duel ? data.quoteList.size() : data.stops.size();
    Require(shown == data.MilestoneNames.size(), "Its map does not show every milestone");
}

void checkEconomy(const EventData& data) {
    const EconomyData& economy = *data.economy;
    const auto& towns = economy.pioneers.towns.Cities;
    Require(towns.size() == data.MilestoneNames.size(), "Its milestones do not all have names");
    // An exception from either of these refuses the event here, while the player is still in the
    // mode they came from.
    economy.cashUpgrades.ReadAll();
    economy.pioneerUpgrades.ReadAll();
    for (const CityPioneers& town : towns) {
        // Both ends of the share are allowed, and so is a multiplier of exactly 1. A share of 1.2
        // or a multiplier of 0.9 in a single town refuses the whole event.
        Require(town.SupportersPercentage >= 0 && town.SupportersPercentage <= 1 && town.TargetPioneersMultiplier >= 1,
                "A milestone's numbers are out of range");
    }
}

}  // namespace

std::shared_ptr<const EventData> EventData::Read(const AssetBundle& bundle) {
    const Json json = bundle.LoadJson("EventData.json");
    const auto needs = std::ranges::find(LAYOUTS, engine::AsText(json.at("layout")), &LayoutNeeds::name);
    Require(needs != LAYOUTS.end(), "This version of the game does not have its layout");

    auto data = std::make_shared<EventData>();
    data->layout = needs->layout;
    // Pictures that the economy asks for go through the same check as the layout's, so a missing
    // one throws here too.
    data->economy =
        EconomyData::Read(json.at("economy"), [&](const std::string& name) { return requirePicture(bundle, name); });
    data->panelColor = engine::Color::Parse(engine::AsText(json.at("colors").at("panel")));
    data->rowColor = engine::Color::Parse(engine::AsText(json.at("colors").at("row")));
    // This fills in the milestone names that the three steps below count against, so it has to
    // come before them.
    readWords(*data, bundle, json);
    checkEconomy(*data);
    readMap(*data, bundle, json);
    readPictures(*data, bundle, *needs);
    return data;
}

EventInfoData EventInfoData::Read(const AssetBundle& bundle) {
    // The pictures are given in the order of the struct's fields. Reordering those fields without
    // this line would swap the pictures, and nothing would fail.
    EventInfoData info{bundle.LoadSprite("icon.svg"), bundle.LoadSprite("start.svg"), bundle.LoadSprite("end.svg")};
    Require(info.icon || info.popUpStartBg || info.popUpEndBg, "It has no pictures");
    return info;
}

}  // namespace game
