#pragma once

#include "engine/Instances.h"

#include <vector>

namespace game {

/// The lie of the land. Towns are numbered in one row from the east; fifteen make a page of the
/// map and four pages an area, and each area has its own ten businesses.
class GameProgressStatics : public engine::Service<GameProgressStatics> {
public:
    static constexpr int CITIES_PER_MAP = 15;
    static constexpr int MAPS_PER_AREA = 4;
    static constexpr int CITIES_PER_AREA = CITIES_PER_MAP * MAPS_PER_AREA;
    static constexpr int LAST_CITY_INDEX = 599;

    static constexpr int GetMapIndex(int cityIndex) { return cityIndex / CITIES_PER_MAP; }
    static constexpr int GetCityIndexInMap(int cityIndex) { return cityIndex % CITIES_PER_MAP; }
    static constexpr int GetAreaIndex(int cityIndex) { return cityIndex / CITIES_PER_AREA; }
    static constexpr int GetCityIndexInArea(int cityIndex) { return cityIndex % CITIES_PER_AREA; }
    /// The price of keeping the run on a move to that town.
    static int GetGoldCostOfReset(int targetCityIndex);

    void ChangeAreaData(int newArea, std::vector<int> newActiveBusinessIds);
    /// Ascending.
    std::vector<int> GetAreasOfABusiness(int businessId) const;

    int CurrentArea = 0;
    /// The business in each row of the current area.
    std::vector<int> ActiveBusinessIds;
    /// Each area's business ids.
    std::vector<std::vector<int>> AllAreaBusinesses;
    /// Which variant of the upgrade lists is played.
    int UpgradeTypeIndex = 0;
};

}  // namespace game
