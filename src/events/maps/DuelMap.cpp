/*
 * Draws the duel as a row of cards, one for each milestone, and a bar with level titles. The
 * constructor builds the cards and titles from the event data, and UpdateUI then passes the
 * current town to each card, slides the row and fills the bar. Titles are matched to the event's
 * levels by index, so that list must keep its order and length while the map exists.
 */
#include "events/maps/DuelMap.h"

#include "economy/pioneers/PioneersManager.h"
#include "engine/Maths.h"
#include "events/EventData.h"

#include <algorithm>

namespace game {
namespace {

// The same share places the titles and fills the bar, so the two must change together. A title at
// milestone 9 lies at 9 * 0.0555 * 440, about 220, and town 8 fills 9 * 0.0555, about half of the
// bar, which just reaches it.
constexpr float LEVEL_SHARE = 0.0555f;
constexpr float LEVEL_BAR_WIDTH = 440;
constexpr double CARDS_IN_SIGHT = 3.55;
constexpr double CARDS_BEFORE_CENTRE = 1.2;
constexpr engine::Color FADED_INK{0.36f, 0.33f, 0.31f};

// A beaten milestone shows the settlers stored for it, and at() throws if none were stored. The
// present and later ones show their target on the event's curve instead.
double numberOnCard(int milestone, int town) {
    const PioneersManager& pioneers = PioneersManager::Instance();
    if (milestone < town) return pioneers.currentData.CitiesSettlers.at(milestone);
    return pioneers.eventCurve.Target(milestone, static_cast<int>(pioneers.cityPioneerData.Cities.size()));
}

}  // namespace

DuelMapCityHandler::DuelMapCityHandler(const EventData& event, int milestone) : event(event), milestone(milestone) {
    nameTxt.SetKey(event.MilestoneNames.at(milestone));
    defeatedGo.SetSprite(event.Picture("map/defeated"));
    // The last milestone has no next one to move on to, so its card carries no number or icon.
    const bool canBeBeaten = engine::HasIndex(event.MilestoneNames, milestone + 1);
    settlerPopulationImg.SetActive(canBeBeaten);
    settlerPopulationTxt.SetActive(canBeBeaten);
}

void DuelMapCityHandler::UpdateUI(int town) {
    const bool isAhead = milestone > town;
    const bool isBeaten = milestone < town;
    bgImg.SetSprite(event.Picture(isAhead ? "map/card-disabled" : "map/card-enabled"));
    rivalImg.SetSprite(event.Picture(isAhead ? "map/rival-disabled" : "map/rival", milestone));
    defeatedGo.SetActive(isBeaten);
    settlerPopulationImg.SetSprite(event.Picture(isBeaten ? "map/settler" : "map/population"));
    settlerPopulationTxt.SetText(InfiniteNumber(numberOnCard(milestone, town)).ToStringMinimal("0"));
    for (Label* text : {&nameTxt, &settlerPopulationTxt}) {
        text->SetColor(isAhead ? std::optional(FADED_INK) : std::nullopt);
    }
}

DuelMapManager::DuelMapManager(const EventData& event) : EventMap(event, "events/DuelMap") {
    for (int milestone = 0; milestone < count(); ++milestone) duelMapCityHandlers.Append(event, milestone);
    levelSlider.SetSprite(event.Picture("map/level-fill"));
    for (const EventData::Level& design : event.levels) {
        DuelLevel& level = levels.Append();
        level.SetOffset({static_cast<float>(design.milestone) * LEVEL_SHARE * LEVEL_BAR_WIDTH, 0});
        level.crown.SetSprite(event.Picture("map/crown"));
        level.title.SetKey(design.titleKey);
    }
}

void DuelMapManager::UpdateUI(int town) {
    for (DuelMapCityHandler& rival : duelMapCityHandlers) rival.UpdateUI(town);
    // Keeps the row from sliding past either end. With 18 cards, town 0 gives 0, town 5 gives 3.8,
    // and town 17 gives 14.45 instead of 15.8.
    focus.SetNumber("first", std::min(count() - CARDS_IN_SIGHT, std::max(0.0, town - CARDS_BEFORE_CENTRE)));

    levelSlider.SetValue(static_cast<float>(town + 1) * LEVEL_SHARE);
    for (int index = 0; index < levels.Count(); ++index) {
        // Towns count from zero and level milestones from one, so a level at milestone 5 is earned
        // at town 4.
        const bool isEarned = town + 1 >= event.levels[index].milestone;
        levels[index].title.SetActive(isEarned);
        levels[index].crown.SetActive(!isEarned);
    }
}

}  // namespace game
