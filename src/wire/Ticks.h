#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wire {

/// A moment, counted in 100 ns steps since 0001-01-01 UTC, or a span of such steps.
using Ticks = std::int64_t;

inline constexpr Ticks TICKS_PER_SECOND = 10'000'000;
inline constexpr Ticks TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
inline constexpr Ticks TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
inline constexpr Ticks TICKS_PER_DAY = 24 * TICKS_PER_HOUR;
inline constexpr Ticks UNIX_EPOCH_TICKS = 719'162 * TICKS_PER_DAY;
/// The last moment of the year 9999. Nothing later is a date.
inline constexpr Ticks MAX_DATE_TICKS = 3'652'059 * TICKS_PER_DAY - 1;

/// A moment on the calendar. Months and days count from 1.
struct DateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const DateTime&) const = default;
};

Ticks ToTicks(const DateTime& date);
DateTime ToDateTime(Ticks moment);

constexpr Ticks StartOfDay(Ticks moment) {
    return moment - moment % TICKS_PER_DAY;
}

/// "2026-12-26 16:20:00", the form in which dates travel to and from the server.
std::string FormatDateTime(Ticks moment);
/// Reads that form. The time may be left out, or follow a "T" and end in "Z".
std::optional<Ticks> ParseDateTime(std::string_view text);

}  // namespace wire
