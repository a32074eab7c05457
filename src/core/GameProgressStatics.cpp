/*
 * Prices a move that keeps the run, and looks up which areas a business belongs to.
 */
#include "core/GameProgressStatics.h"

#include <algorithm>
#include <cmath>

namespace game {

int GameProgressStatics::GetGoldCostOfReset(int targetCityIndex) {
    // Grows with the logarithm, in steps of 100: town 0 costs nothing, town 1 costs 1400 and town
    // 599 costs 5200.
    return 100 * static_cast<int>(std::lround(6 * std::log(10.0 * targetCityIndex + 1)));
}

void GameProgressStatics::ChangeAreaData(int newArea, std::vector<int> newActiveBusinessIds) {
    CurrentArea = newArea;
    ActiveBusinessIds = std::move(newActiveBusinessIds);
}

std::vector<int> GameProgressStatics::GetAreasOfABusiness(int businessId) const {
    std::vector<int> areas;
    for (int area = 0; area < std::ssize(AllAreaBusinesses); ++area) {
        if (std::ranges::count(AllAreaBusinesses[area], businessId) > 0) areas.push_back(area);
    }
    return areas;
}

}  // namespace game
