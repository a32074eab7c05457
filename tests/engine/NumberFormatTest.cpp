/*
 * Holds FormatNumber to exact strings for doubles, floats and integers, so a change in rounding,
 * grouping or digits kept fails on the value that shows it.
 */
#include "engine/NumberFormat.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {

// Rounding goes by the decimal digits: 1.005 is stored slightly below that value, yet "n2" must
// give 1.01. Halves go away from zero, and a negative that rounds to nothing loses its sign.
TEST(NumberFormat, Doubles) {
    const struct {
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {1234567.891, "n0", "1,234,568"},
        {999.995, "N2", "1,000.00"},
        {1.005, "n2", "1.01"},
        {0.25, "n1", "0.3"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {-0.004, "n2", "0.00"},
        {0, "0.0", "0.0"},
        {0.5, "0", "1"},
        {0.04, "0", "0"},
        {12.5, "0.##", "12.5"},
        {11.999, "0.##", "12"},
        {0.012345678, ".#####", ".01235"},
        {0, ".#####", ""},
        {7, "000", "007"},
        {0.5, ".00", ".50"},
        {1.2345678901234567e18, "n0", "1,234,567,890,123,460,000"},
        {0, "", "0"},
        {0.1 + 0.2, "", "0.3"},
        {0.0001, "", "0.0001"},
        {0.00001, "", "1E-05"},
        {123456789012345, "", "123456789012345"},
        {1.5e15, "", "1.5E+15"},
        {std::numeric_limits<double>::infinity(), "n2", "Infinity"},
    };
    for (const auto& [value, format, text] : cases) EXPECT_EQ(FormatNumber(value, format), text) << format;
}

TEST(NumberFormat, FloatsKeepSevenDigitsAndIntegersAll) {
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    EXPECT_EQ(FormatNumber(1.005f, "n2"), "1.01");
    // Seven digits of 16777216 are 1677721 and a dropped 6, which rounds up to 1677722 and leaves
    // a zero in the last place.
    EXPECT_EQ(FormatNumber(16777216.0f, "n0"), "16,777,220");
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "n0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(FormatNumber(0, "n0"), "0");
}

}  // namespace engine
