/*
 * Checks that dates survive conversion to ticks and back, and that malformed or impossible ones
 * are refused.
 */
#include "wire/Ticks.h"

#include <gtest/gtest.h>

namespace wire {

TEST(Ticks, DatesSurviveTheRoundTrip) {
    // A tick is 100 nanoseconds, counted from the start of year 1: 730,119 days of 864,000,000,000
    // ticks.
    EXPECT_EQ(ToTicks({2000, 1, 1}), 630'822'816'000'000'000);
    for (const char* text : {"0001-01-01 00:00:00", "2024-02-29 23:59:59", "9999-12-31 23:59:59"}) {
        EXPECT_EQ(FormatDateTime(ParseDateTime(text).value()), text);
    }
    EXPECT_EQ(ParseDateTime("2026-03-04T05:06:07Z"), ToTicks({2026, 3, 4, 5, 6, 7}));
    EXPECT_EQ(ParseDateTime("2026-03-04"), ToTicks({2026, 3, 4}));
}

TEST(Ticks, WhatIsNoDateIsRefused) {
    for (const char* text : {"", "2026", "2025-02-29", "2026-01-01 24:00:00", "2026-01-01 10:00", "2026-1-1", "soon"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}

}  // namespace wire
