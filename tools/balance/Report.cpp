/*
 * Prints the results on the standard output and counts the misses, from which the caller derives
 * its exit code.
 */
#include "balance/Report.h"

#include <fmt/format.h>

namespace balance {

std::string FormatSpan(double seconds) {
    if (seconds < 2 * MINUTE) return fmt::format("{:.0f} s", seconds);
    if (seconds < 10 * MINUTE) return fmt::format("{:.2g} min", seconds / MINUTE);
    if (seconds < 2 * HOUR) return fmt::format("{:.0f} min", seconds / MINUTE);
    // Rounding to tenths comes first, as three significant digits alone would print 3.46 h where
    // 3.5 h is wanted.
    return seconds < 2 * DAY ? fmt::format("{:.3g} h", std::round(10 * seconds / HOUR) / 10)
                             : fmt::format("{:.3g} d", std::round(10 * seconds / DAY) / 10);
}

void Report::Heading(std::string_view text) const {
    fmt::print("\n== {} ==\n", text);
}

void Report::Towns(const Run& run) const {
    constexpr std::size_t PER_LINE = 12;
    for (std::size_t index = 0; index < run.stays.size(); ++index) {
        const Stay& stay = run.stays[index];
        if (inDetail) {
            fmt::print("{:<10}{:>4} {:>9.0f} s  profits {:<10.2e} claim {:.2e}\n", run.habits.name, stay.town + 1,
                       stay.seconds, stay.profits, stay.claim);
            continue;
        }
        // A row opens with the number of its first town, so the others follow by counting. The
        // last row is ended even when it is not full.
        if (index % PER_LINE == 0) fmt::print("{:<10}{:>4}:", run.habits.name, stay.town + 1);
        fmt::print("{:>8}", FormatSpan(stay.seconds));
        if ((index + 1) % PER_LINE == 0 || index + 1 == run.stays.size()) fmt::print("\n");
    }
}

void Report::Verdict(bool holds, std::string_view text) {
    fmt::print("{}  {}\n", holds ? "ok  " : "MISS", text);
    // The bool counts as 0 or 1, so only a verdict that does not hold adds to the misses.
    misses += !holds;
}

}  // namespace balance
