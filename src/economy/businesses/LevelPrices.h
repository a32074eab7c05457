#pragma once

#include <cstdint>
#include <vector>

namespace game {

/// What a row's next levels cost. It remembers the running sums for as long as the terms stand,
/// because two of the buy sets ask every frame, and may be asking for thousands of levels.
class LevelPrices {
public:
    struct Terms {
        double baseCost = 1;
        double growth = 2;
        double cardDiscount = 1;
        float outlawFactor = 1;
        std::int64_t areaFactor = 1;
        int paidLevels = 0;

        bool operator==(const Terms&) const = default;
    };

    void SetTerms(const Terms& newTerms);
    /// Of at least one level. It may be infinite.
    double PriceOf(int levels);
    int MostLevelsFor(double cash);

private:
    void addLevel();

    Terms terms;
    /// The price of one level, of two, and so on.
    std::vector<double> sums;
};

}  // namespace game
