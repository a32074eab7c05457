/*
 * Converts between tick counts, calendar dates and their text. Writing goes from ticks to a
 * DateTime and then to text; reading goes back the same way, and checks the ranges before it calls
 * ToTicks, which checks nothing itself. Fractions of a second are dropped on the way to a
 * DateTime.
 */
#include "wire/Ticks.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>

namespace wire {
namespace {

std::chrono::year_month_day calendarDay(const DateTime& date) {
    return std::chrono::year(date.year) / date.month / date.day;
}

/// Takes a number of exactly `digits` digits, and then one of `separators` unless the text ends.
bool takeField(std::string_view& text, std::size_t digits, std::string_view separators, int& field) {
    // from_chars would take a minus sign as part of an int, so "-123" would pass for a four-digit
    // year.
    if (text.size() < digits || text.front() == '-') return false;
    if (std::from_chars(text.data(), text.data() + digits, field).ptr != text.data() + digits) return false;
    text.remove_prefix(digits);
    // Text that ends early passes here; the next field then fails on its length, as "2026" does
    // for want of a month.
    if (text.empty()) return true;
    if (separators.find(text.front()) == std::string_view::npos) return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

Ticks ToTicks(const DateTime& date) {
    // Days before 1970 are negative: 0001-01-01 gives -719162, which the epoch's ticks bring to 0.
    const Ticks days = std::chrono::sys_days(calendarDay(date)).time_since_epoch().count();
    return UNIX_EPOCH_TICKS + days * TICKS_PER_DAY + date.hour * TICKS_PER_HOUR + date.minute * TICKS_PER_MINUTE +
           date.second * TICKS_PER_SECOND;
}

DateTime ToDateTime(Ticks moment) {
    moment = std::clamp<Ticks>(moment, 0, MAX_DATE_TICKS);
    const std::chrono::days sinceEpoch((StartOfDay(moment) - UNIX_EPOCH_TICKS) / TICKS_PER_DAY);
    const std::chrono::year_month_day day{std::chrono::sys_days(sinceEpoch)};
    // For 16:20:00 this is 58800, which splits into 16, 980 % 60 = 20 and 0.
    const auto seconds = static_cast<int>(moment % TICKS_PER_DAY / TICKS_PER_SECOND);
    return {.year = static_cast<int>(day.year()),
            .month = static_cast<int>(static_cast<unsigned>(day.month())),
            .day = static_cast<int>(static_cast<unsigned>(day.day())),
            .hour = seconds / 3600,
            .minute = seconds / 60 % 60,
            .second = seconds % 60};
}

std::string FormatDateTime(Ticks moment) {
    const DateTime date = ToDateTime(moment);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.year, date.month, date.day, date.hour, date.minute,
                       date.second);
}

std::optional<Ticks> ParseDateTime(std::string_view text) {
    DateTime date;
    if (!takeField(text, 4, "-", date.year) || !takeField(text, 2, "-", date.month) ||
        !takeField(text, 2, " T", date.day)) {
        return std::nullopt;
    }
    if (!text.empty() && (!takeField(text, 2, ":", date.hour) || !takeField(text, 2, ":", date.minute) ||
                          !takeField(text, 2, "Z", date.second) || !text.empty())) {
        return std::nullopt;
    }
    // ok() refuses days such as 2026-02-30 but accepts the year 0, which therefore has a test of
    // its own.
    if (date.year < 1 || !calendarDay(date).ok() || date.hour > 23 || date.minute > 59 || date.second > 59) {
        return std::nullopt;
    }
    return ToTicks(date);
}

}  // namespace wire
