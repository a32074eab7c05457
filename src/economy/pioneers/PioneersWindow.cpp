/*
 * Builds the pioneers' window, keeps its reset button locked until certain businesses are open,
 * and writes the banner that names the area and town. The lock listens to level-ups of the
 * businesses' rows and looks at all its rows again after each one.
 */
#include "economy/pioneers/PioneersWindow.h"

#include "core/GameProgressStatics.h"
#include "core/moves/TownMoves.h"
#include "economy/businesses/BusinessesManager.h"
#include "engine/Log.h"
#include "profile/help/HelpButtonHandler.h"
#include "profile/map/MapScrollViewHandler.h"
#include "ui/text/RightToLeft.h"

namespace game {

void ResetButtonHandler::OnCreate() {
    for (const int slot : collectorsToUnlock) {
        BusinessesManager::Instance().Row(slot).LevelUpEvent.Subscribe(
            *this, [this](BusinessHandler&, int, double) { check(); });
    }
}

void ResetButtonHandler::check() {
    const auto isOpen = [](int slot) { return BusinessesManager::Instance().Row(slot).Unlocked(); };
    // Every listed row must be open, and an empty list would leave the button enabled.
    resetBtn.SetInteractable(std::ranges::all_of(collectorsToUnlock, isOpen));
}

PioneersWindow::PioneersWindow() : ObjectWindowHandler("economy/PioneersWindow") {
    Add<MapScrollViewHandler>("Map", *this);
    Add<Label>("PioneersName", "upgrades_pioneers_generic");
    Add<Label>("SettlersName", "settlers_generic");
    Add<Label>("ClaimName", "map_claim");
    Add<HelpButtonHandler>("Help", HelpIds::Profit_Multipliers);
    // The button waits for the row in slot 1 alone.
    Add<ResetButtonHandler>("ResetLock", resetBtn, std::vector{1});
    resetBtn.SetAction([] { TownMoves::Instance().CheckSoftReset(); });
}

void PioneersWindow::ShowTown(int cityIndex) {
    // Indices count from 0 and the banner from 1, so the first town of the second area shows area
    // 2 and town 1.
    const std::string area = fmt::format(" {} ", GameProgressStatics::GetAreaIndex(cityIndex) + 1);
    const std::string town = fmt::format(" {}/{}", GameProgressStatics::GetCityIndexInArea(cityIndex) + 1,
                                         GameProgressStatics::CITIES_PER_AREA);
    areaTownTxt.SetText(JoinTexts({GetText("reset_map_banner_area"), area, GetText("reset_map_banner_town"), town}));
}

}  // namespace game
