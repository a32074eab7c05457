/*
 * Redraws four maps on which the milestones are fixed places. Each UpdateUI walks through all the
 * milestones and sets every marker anew from the town it is given, so nothing depends on the town
 * drawn before. On three maps byProgress sorts the stops into behind, here and ahead; the theme
 * park knows only open and not yet open.
 */
#include "events/maps/TrailMaps.h"

#include "engine/NumberFormat.h"
#include "engine/Time.h"
#include "events/EventData.h"

#include <fmt/format.h>

#include <cmath>

namespace game {
namespace {

// These two scale the bars and percentages, whereas the station texts and the loops go by the
// number of milestone names. They agree only for a railroad of 18 names and a river of 10.
constexpr int RAILROAD_STATIONS = 18;
constexpr int RIVER_LANDINGS = 10;

const char* byProgress(int stop, int town, const char* behind, const char* here, const char* ahead) {
    if (stop == town) return here;
    return stop < town ? behind : ahead;
}

// Both are converted before dividing, as whole numbers would turn 1 of 9 into 0.
float share(int part, int whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

std::string stations(int town, int count) {
    return fmt::format("Stations\n{}/{}", town + 1, count);
}

// Uses the town without adding one, unlike the station text: town 0 reads 0.00 %, and town 9 of 18
// reads 50.00 %.
std::string percentage(int town, int whole) {
    return engine::FormatNumber(share(town, whole) * 100, "0.00") + " %";
}

}  // namespace

void BandTourMapManager::UpdateUI(int town) {
    currentPoster.SetSprite(event.Picture("map/poster", town));
    nameTxt.SetKey(event.MilestoneNames.at(town));
    for (int stop = 0; stop < count(); ++stop) {
        // The present stop counts as reached here, while its marker below has a picture and size
        // of its own.
        shadows[stop].SetSprite(event.Picture(stop <= town ? "map/shadow-enabled" : "map/shadow-disabled"));
        milestoneGoList[stop].SetSprite(
            event.Picture(byProgress(stop, town, "map/stop-previous", "map/stop-current", "map/stop-unavailable")));
        milestoneGoList[stop].SetScale(stop == town ? 1.4f : 1);
    }
}

RailRoadMapManager::RailRoadMapManager(const EventData& event) : EventMap(event, "events/RailroadMap") {
    sliderRight.SetSprite(event.Picture("map/track-right"));
    sliderLeft.SetSprite(event.Picture("map/track-left"));
    glow.SetSprite(event.Picture("map/glow"));
}

void RailRoadMapManager::UpdateUI(int town) {
    // Whole-number division makes the lines grow in turn, the right one first. Town 0 gives 1/9
    // and 0/9, town 1 gives 1/9 and 1/9, town 2 gives 2/9 and 1/9, and at town 17 both are full.
    sliderRight.SetValue(share(town / 2 + 1, RAILROAD_STATIONS / 2));
    sliderLeft.SetValue(share((town + 1) / 2, RAILROAD_STATIONS / 2));
    stationsTxt.SetText(stations(town, count()));
    percentageTxt.SetText(percentage(town, RAILROAD_STATIONS));
    for (int stop = 0; stop < count(); ++stop) {
        milestoneGoList[stop].SetSprite(
            event.Picture(byProgress(stop, town, "map/station", "map/current", "map/obstacle")));
        milestoneGoList[stop].SetScale(stop == town ? 1.33f : 1);
    }
    glow.SetOffset(event.stops.at(town));
    // The glow swings between 0.9 and 1.1 of its size with the game time, so it moves only while
    // UpdateUI is called frame by frame.
    glow.SetScale(static_cast<float>(1 + 0.1 * std::sin(10 * engine::GameTime())));
}

RiverBoatMapManager::RiverBoatMapManager(const EventData& event) : EventMap(event, "events/RiverboatMap") {
    slider.SetSprite(event.Picture("map/route"));
}

void RiverBoatMapManager::UpdateUI(int town) {
    // The present landing is included, so town 0 fills a tenth of the route and town 9 all of it.
    slider.SetValue(share(town + 1, RIVER_LANDINGS));
    stationsTxt.SetText(stations(town, count()));
    percentageTxt.SetText(percentage(town, RIVER_LANDINGS));
    for (int stop = 0; stop < count(); ++stop) {
        milestoneGoList[stop].SetSprite(
            event.Picture(byProgress(stop, town, "map/completed", "map/active", "map/awaiting")));
        milestoneGoList[stop].SetScale(stop == town ? 1.45f : 1);
    }
}

void ThemeParkMapManager::UpdateUI(int town) {
    milestoneTargetTxt.SetText(fmt::format("{}/{}", town + 1, count()));
    for (int stop = 0; stop < count(); ++stop) {
        const bool isOpen = stop <= town;
        // Each open stop has a picture of its own, chosen by its index, while all the others share
        // the same plot.
        milestoneGoList[stop].SetSprite(isOpen ? event.Picture("map/attraction", stop) : event.Picture("map/plot"));
        milestoneDotGoList[stop].SetSprite(event.Picture("map/dot"));
        milestoneDotGoList[stop].SetActive(isOpen);
    }
}

}  // namespace game
