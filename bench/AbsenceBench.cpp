/*
 * Times the working out of offline profit for an absence of a year, in a town where each row
 * stands at level 1000 with its manager unlocked.
 */
#include "core/offline/Absences.h"
#include "economy/businesses/BusinessesManager.h"
#include "script/Playground.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

void OfflineProfitForAYear(benchmark::State& state) {
    script::Playground player;
    player.Wait(2);
    BusinessesManager& town = BusinessesManager::Instance();
    town.SetBusinessesLevels(std::vector(MAX_BUSINESS_ROWS, 1000));
    for (int slot = 0; slot < MAX_BUSINESS_ROWS; ++slot) town.ManagerUnlocked(slot);
    player.Away(1);

    const Absences::Absence absence = Absences::Instance().AbsenceInRecord();
    // The clock moves once, before the loop, so the iterations all price the same absence.
    player.Clock().Advance(365 * engine::TICKS_PER_DAY);
    for (auto _ : state) {
        if (!Absences::Instance().showOfflineProfits(absence, false)) state.SkipWithError("Nothing was earned");
    }
}
BENCHMARK(OfflineProfitForAYear)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game
