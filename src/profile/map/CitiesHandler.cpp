/*
 * Builds the town markers of one map page from the towns' data, the settlers left in each and the
 * town the player is in. The slot worked out for the page is stored first, because it decides both
 * which marker counts as current and what a later tap does.
 */
#include "profile/map/CitiesHandler.h"

#include "core/GameProgressStatics.h"
#include "core/InfiniteNumber.h"
#include "engine/Log.h"
#include "engine/Maths.h"

namespace game {
namespace {

constexpr int CITIES_PER_MAP = GameProgressStatics::CITIES_PER_MAP;

enum CityType { Hidden, Small, Large, LastOfArea };

engine::Sprite spriteOf(int type, bool reached) {
    // An unknown type is only logged: it then falls through as a small town.
    if (type < Hidden || type > LastOfArea) engine::LogWarning("Not known city type: {}", type);
    const bool isLarge = type == Large || type == LastOfArea;
    if (!reached) return isLarge ? "map/town-locked-large" : "map/town-locked";
    return fmt::format("map/town-{}", isLarge ? type : Small);
}

// Gives -1 on pages still ahead. On an earlier page it is the first slot without a settlers entry:
// with 20 entries and 15 towns a page, page 1 gives 5, while page 0 gives 15, which matches no
// slot.
int currentSlot(int page, int currentTown, int townsWithAnEntry) {
    const int currentPage = GameProgressStatics::GetMapIndex(currentTown);
    if (page == currentPage) return GameProgressStatics::GetCityIndexInMap(currentTown);
    return page > currentPage ? -1 : std::clamp(townsWithAnEntry - page * CITIES_PER_MAP, 0, CITIES_PER_MAP);
}

}  // namespace

void CityController::UpdateCityInfo(const CityInfo& town, double settlers, bool isCurrent) {
    const bool isSettled = settlers > 0;
    SetActive(town.CityType != Hidden);
    SetOffset(town.Position);
    SetSprite(spriteOf(town.CityType, isSettled || isCurrent));
    SetInteractable(isSettled || isCurrent);
    glowImg.SetActive(isCurrent && !isSettled);
    supportersValue.SetText(isSettled ? InfiniteNumber(settlers).ToStringMinimal("n1") : "0");
    cityNameValue.SetLiteral(town.CityName);
}

void CitiesHandler::ShowCitiesPosition(int page, const GameDataHandler::Page& towns, int currentTown,
                                       const std::vector<double>& settlers) {
    currentCityIndex = currentSlot(page, currentTown, static_cast<int>(settlers.size()));
    cities.DestroyChildren();
    for (int slot = 0; slot < CITIES_PER_MAP; ++slot) {
        const int town = page * CITIES_PER_MAP + slot;
        CityController& marker = cities.Append();
        marker.SetAction([this, slot] { onClicked(slot); });
        // The settlers list may be shorter than the map, so towns past its end count as empty.
        marker.UpdateCityInfo(towns[slot], engine::HasIndex(settlers, town) ? settlers[town] : 0,
                              slot == currentCityIndex);
        // Compared by town and not by slot, since an earlier page can have a current slot without
        // the player being there.
        marker.wagon.SetActive(town == currentTown);
    }
}

void CitiesHandler::ShowClouds(bool east, bool west) {
    eastCloud.SetActive(east);
    westCloud.SetActive(west);
}

void CitiesHandler::onClicked(int slot) {
    if (slot == currentCityIndex) return HideWindowEvent.Raise();
    // Showing one bubble hides the others on the page.
    for (int i = 0; i < cities.Count(); ++i) cities[i].supportersBg.SetActive(i == slot);
}

}  // namespace game
