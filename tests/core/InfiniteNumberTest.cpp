/*
 * Checks how large amounts are shown, and what becomes of one that outgrows a double.
 */
#include "core/InfiniteNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace game {

TEST(InfiniteNumber, CutsItsMantissaAndPicksItsSuffix) {
    // 999,999 is rounded without moving up to the next suffix, so it reads 1,000.00 k. 1e90 and
    // 1e93 show az giving way to ba.
    const std::pair<double, const char*> cases[] = {
        {0, "0.00"},           {999.5, "999.50"},
        {1000, "1.00 k"},      {999'999, "1,000.00 k"},
        {1'234'999, "1.23 m"}, {1'235'000, "1.24 m"},
        {1.2e16, "12.00 aa"},  {1e90, "1.00 az"},
        {1e93, "1.00 ba"},     {9.999999999999999e23, "1.00 ad"},
    };
    for (const auto& [amount, text] : cases) EXPECT_EQ(InfiniteNumber(amount).ToStringMinimal("n2", false, 3), text);
    // These calls cut the fraction instead of rounding it: 987.654 k gives 987 k.
    EXPECT_EQ(InfiniteNumber(987'654).ToStringMinimal("", true, 3), "987 k");
    EXPECT_EQ(InfiniteNumber(12.9).ToStringMinimal("", true, 3), "12");
}

TEST(InfiniteNumber, AnOverflowStaysUntilItIsHandled) {
    InfiniteNumber number(1e308);
    number.AddAmount(1e308);
    EXPECT_EQ(number.Amount(), std::numeric_limits<double>::infinity());
    // Puts the largest finite double, about 1.7977e308, in the place of infinity.
    number.HandleInfinity();
    EXPECT_EQ(number.ToStringMinimal(), "179.77 dt");
}

}  // namespace game
