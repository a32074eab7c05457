/*
 * Prices purchases from a list of running sums that grows on demand, so only levels not yet priced
 * cost any work.
 */
#include "economy/businesses/LevelPrices.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

void LevelPrices::SetTerms(const Terms& newTerms) {
    if (terms == newTerms) return;
    terms = newTerms;
    // Each sum builds on those before it, so none survives a change of terms.
    sums.clear();
}

double LevelPrices::PriceOf(int levels) {
    while (std::ssize(sums) < levels) addLevel();
    return sums.at(levels - 1);
}

int LevelPrices::MostLevelsFor(double cash) {
    while (sums.empty() || sums.back() <= cash) addLevel();
    // The loop has left a last sum above the cash. With sums 10, 30 and 70, cash of 30 buys 2
    // levels and cash of 5 buys none.
    return static_cast<int>(std::ranges::upper_bound(sums, cash) - sums.begin());
}

void LevelPrices::addLevel() {
    const auto level = static_cast<double>(terms.paidLevels + std::ssize(sums));
    const double price = terms.baseCost / terms.cardDiscount * (std::pow(terms.growth, level) * terms.outlawFactor) *
                         static_cast<double>(terms.areaFactor);
    // A price that is no price at all must not make levels free.
    const double sound = std::isfinite(price) && price >= 0 ? std::trunc(price) : std::numeric_limits<double>::max();
    sums.push_back(sums.empty() ? sound : sums.back() + sound);
}

}  // namespace game
