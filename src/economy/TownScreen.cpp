/*
 * Opens the statistics and the map, and keeps the place label in step with the player's town.
 */
#include "economy/TownScreen.h"

#include "core/GameProgressStatics.h"
#include "economy/businesses/BusinessStatsHandler.h"
#include "economy/pioneers/PioneersManager.h"
#include "ui/widgets/MenuButton.h"

namespace game {

TownScreen::TownScreen() {
    Present("economy/Town", engine::Layer::Scene);
    Add<engine::Button>("Stats", [] { BusinessStatsHandler::Instance().Show(); });
    // Raises the click event of the pioneers' own button, so both buttons lead to the same
    // handling.
    placeBtn.SetAction([] { PioneersManager::Instance().openBtn.ClickEvent.Raise(); });
}

void TownScreen::OnLateUpdate() {
    const int town = PioneersManager::Instance().currentData.CityIndex;
    // The label is rewritten only when the town changes. `shownTown` starts at -1, which no valid
    // index equals, so the first update fills it in.
    if (std::exchange(shownTown, town) == town) return;
    placeBtn.label.SetKey("town_place", {std::to_string(GameProgressStatics::GetAreaIndex(town) + 1),
                                         std::to_string(GameProgressStatics::GetCityIndexInArea(town) + 1),
                                         std::to_string(GameProgressStatics::CITIES_PER_AREA)});
}

}  // namespace game
