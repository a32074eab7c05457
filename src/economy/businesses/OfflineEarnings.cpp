/*
 * Pays an absence in two parts: all completed cycles at the plain profit, and then, for each
 * stretch, the extra that its boost gives to the cycles ending in it. The constructor builds the
 * stretches once, and Of applies them to any row.
 */
#include "economy/businesses/OfflineEarnings.h"

#include "economy/businesses/BusinessHandler.h"
#include "engine/Maths.h"

#include <span>

namespace game {
namespace {

/// Sources multiply, and each counts once, at its best.
double getTotalBoost(std::span<const TimestampBonus> running) {
    std::map<std::string_view, float> best;
    for (const TimestampBonus& bonus : running) {
        // A source not met before starts at 0, so its first positive multiplier is taken.
        best[bonus.Identifier] = std::max(best[bonus.Identifier], bonus.Multiplier);
    }
    double boost = 1;
    for (const auto& [source, multiplier] : best) boost *= multiplier;
    return boost;
}

}  // namespace

OfflineEarnings::OfflineEarnings(engine::Ticks duration, engine::Ticks savedAt, std::vector<TimestampBonus> bonuses,
                                 std::map<std::string, float> activeBonuses)
    : duration(duration), savedAt(savedAt), activeBonuses(std::move(activeBonuses)) {
    // Once sorted by expiry, the bonuses from one position onward are those that run until that
    // one ends. Two with the same expiry make a stretch of no length, which adds nothing.
    std::ranges::sort(bonuses, {}, &TimestampBonus::ExpirationTs);
    for (std::span running(bonuses); !running.empty(); running = running.subspan(1)) {
        stretches.push_back({running.front().ExpirationTs - savedAt, getTotalBoost(running)});
    }
}

double OfflineEarnings::Of(const BusinessHandler& row, engine::Ticks cycleEnd) const {
    if (cycleEnd <= 0 || cycleEnd == savedAt) return 0;
    const double secondsLeft = engine::ToSeconds(cycleEnd - savedAt);
    const double cycles = row.GetCyclesCompleted(secondsLeft, duration);
    if (cycles <= 0) return 0;

    double plainProfit = row.GetProfitPerCycle();
    for (const auto& [source, multiplier] : activeBonuses) plainProfit /= multiplier;

    double sum = cycles * plainProfit;
    double cyclesBefore = 0;
    for (const Stretch& stretch : stretches) {
        const double cyclesByEnd = row.GetCyclesCompleted(secondsLeft, stretch.end);
        // Only the part above 1 is added, as the plain profit is already in the sum. With 10
        // cycles of 5 and a boost of 3 over the first 4, that is 50 + 4 * 5 * 2 = 90.
        sum += engine::Finite((cyclesByEnd - cyclesBefore) * plainProfit * (stretch.boost - 1));
        cyclesBefore = cyclesByEnd;
    }
    return sum;
}

}  // namespace game
